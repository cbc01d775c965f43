#pragma once

#include "render/texture.h"

#include <deque>
#include <functional>

/// Loads pictures and sheets one after another in the background. The pending load keeps it alive.
class TextureChain final : public engine::Counted {
public:
    struct Entry {
        std::string file;
        engine::PixelFormat format;
    };

    /// `done` always comes, on a later frame, with the default pixel format back at RGBA8888. A file that
    /// fails on every attempt is logged and left out.
    static void load(std::deque<Entry> entries, std::function<void()> done, int attempts = 1);
    static void load(const std::vector<std::string>& files, engine::PixelFormat format,
                     std::function<void()> done, int attempts = 1);

private:
    void requestFirst();
    void loadNextTexture(engine::Texture* loaded);

    std::deque<Entry> entries_;
    std::function<void()> done_;
    int attempts_ = 1;
    int failures_ = 0;
};
