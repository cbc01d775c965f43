/*
 * Plays the game's music and effects through the engine's audio, keeping the current music's name
 * in the common data so that a repeated request doesn't restart it.
 */
#include "foundation/sounds.h"

#include "audio/audio.h"
#include "foundation/commonData.h"

void startMusic(std::string_view file)
{
    LongText& playing = commonData().musicPlaying;
    if (playing == file)
        return;
    playing = file;
    engine::audio().playMusic(file);
}

void startTitleMusic()
{
    startMusic("bgm/start.mp3");
}

void playOkSound()
{
    engine::audio().playEffect("se/ok_select.mp3");
}

void playMoveSound()
{
    engine::audio().playEffect("se/move_select.mp3");
}
