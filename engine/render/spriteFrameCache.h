#pragma once

#include "core/service.h"
#include "core/stringMap.h"
#include "render/spriteFrame.h"

namespace engine {

/// The frames of every sheet that has been added, by their names.
class SpriteFrameCache : public Service<SpriteFrameCache> {
public:
    /// The picture that belongs to a sheet: its name with ".png" for ".plist".
    static std::string pictureOf(std::string_view sheet);

    /// Adds a sheet's frames, loading its picture unless one is given. A sheet that is here already is left
    /// alone; a missing or damaged one is logged.
    void addSheet(std::string_view sheet, Texture* texture = nullptr);

    /// Null, silently, when there is no such frame.
    SpriteFrame* find(std::string_view name) const;

    /// Null, with a logged warning, when there is no such frame.
    SpriteFrame* require(std::string_view name) const;

    void clear();

private:
    StringMap<Ref<SpriteFrame>> frames_;
    std::vector<std::string> sheets_;
};

inline SpriteFrameCache& spriteFrames()
{
    return SpriteFrameCache::instance();
}

} // namespace engine
