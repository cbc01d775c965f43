#pragma once

#include "render/texture.h"

#include <vector>

namespace engine {

/// One picture of a sheet, with its transparent margins trimmed off. The sheet keeps it a clear pixel or
/// more away from its neighbours.
struct SpriteFrame final : Counted {
    Ref<Texture> texture;

    /// The trimmed pixels, from the texture's top left.
    Rect area;

    /// Where the bottom left corner of the trimmed pixels lies in the untrimmed picture, y up.
    Vec2 offset;
    Size untrimmedSize;
};

/// Frames shown one after another. It may have none.
struct Animation final : Counted {
    Animation(std::vector<Ref<SpriteFrame>> list, float seconds) : frames(std::move(list)), delay(seconds) {}

    SpriteFrame* firstFrame() const { return frames.empty() ? nullptr : frames.front().get(); }

    std::vector<Ref<SpriteFrame>> frames;
    float delay;
};

} // namespace engine
