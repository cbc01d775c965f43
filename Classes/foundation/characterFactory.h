#pragma once

#include "scene/sprite.h"

#include <array>

/// The sign on a portrait. Any other value shows none.
enum class Emote { None = 0, Laugh = 1, Star = 2, Think = 3, Worry = 4, Puke = 5 };

/// Builds portraits from the two character sheets, which it loads on first use.
class CharacterFactory {
public:
    static constexpr std::array<const char*, 2> sheets{"charaAndScene/Character.plist",
                                                       "charaAndScene/expression.plist"};

    /// Never null: an unknown name gives an empty sprite.
    engine::Sprite* makeChara(std::string_view name, int face, Emote emote = Emote::None);

    /// Loads the sheets in the background instead. `done` must keep the factory's owner alive.
    void loadCharaAsync(std::function<void()> done);

    /// The portraits' sheet gets its mipmaps as its texture is made, wherever it is loaded, so that the
    /// driver makes room for every level at once instead of moving the sheet into a larger store later.
    static void mipmapPortraits();

private:
    void finishLoading();

    bool loaded_ = false;
};
