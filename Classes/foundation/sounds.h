#pragma once

#include <string_view>

/// Starts looping music, unless it is playing already.
void startMusic(std::string_view file);
void startTitleMusic();

/// For confirmations.
void playOkSound();

/// For paging and choices.
void playMoveSound();
