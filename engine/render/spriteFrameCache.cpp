/*
 * Turns the descriptions of sprite sheets into frames that share their sheet's texture, and finds
 * them by name across all sheets. addSheet() checks the description and the picture before it
 * stores anything, then takes the entries one by one, so a damaged entry costs just that frame.
 * The cache holds a reference to its frames; a caller that keeps one past clear() needs its own.
 */
#include "render/spriteFrameCache.h"

#include "core/files.h"
#include "core/log.h"
#include "render/textureCache.h"

#include <algorithm>

namespace engine {
namespace {

bool liesWithin(const Rect& part, Size whole)
{
    const Rect bounds{{}, whole};
    return part.size.width > 0 && part.size.height > 0 && bounds.contains(part.origin) &&
           bounds.contains({part.right(), part.top()});
}

/// Null when the entry describes no part of the texture.
Ref<SpriteFrame> readFrame(const Value& entry, Texture& texture)
{
    const Dictionary* fields = entry.dictionary();
    if (!fields)
        return nullptr;
    // A missing field counts as 0, so an entry without a width or height fails the checks below.
    const auto number = [fields](std::string_view key) {
        const auto found = fields->find(key);
        return found == fields->end() ? 0 : found->second.toFloat();
    };

    const Rect area{{number("x"), number("y")}, {number("width"), number("height")}};
    const Size untrimmed{number("sourceWidth"), number("sourceHeight")};
    // The margin is given from the top: of 100 rows with 10 above and 60 kept, 30 remain below.
    const Vec2 offset{number("left"), untrimmed.height - number("top") - area.size.height};
    if (!liesWithin(area, texture.size()) || !liesWithin({offset, area.size}, untrimmed))
        return nullptr;

    auto frame = makeRef<SpriteFrame>();
    frame->texture = &texture;
    frame->area = area;
    frame->offset = offset;
    frame->untrimmedSize = untrimmed;
    return frame;
}

} // namespace

std::string SpriteFrameCache::pictureOf(std::string_view sheet)
{
    constexpr std::string_view extension = ".plist";
    if (sheet.ends_with(extension))
        sheet.remove_suffix(extension.size());
    return std::string(sheet) + ".png";
}

void SpriteFrameCache::addSheet(std::string_view sheet, Texture* texture)
{
    if (std::ranges::find(sheets_, sheet) != sheets_.end())
        return;
    const auto description = files().readDictionary(sheet);
    if (!description)
        return;
    const auto list = description->find("frames");
    if (list == description->end() || !list->second.dictionary()) {
        log::warning("The sheet {} lists no frames", sheet);
        return;
    }
    const Ref<Texture> picture = texture ? texture : textures().load(pictureOf(sheet));
    if (!picture)
        return;

    for (const auto& [name, entry] : *list->second.dictionary()) {
        // A later sheet's frame replaces an earlier one of the same name.
        if (auto frame = readFrame(entry, *picture))
            frames_.insert_or_assign(name, std::move(frame));
        else
            log::warning("The frame {} of the sheet {} is damaged", name, sheet);
    }
    // Noted last, so that a sheet that failed as a whole can be tried again. One with some damaged
    // frames counts as added.
    sheets_.emplace_back(sheet);
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) const
{
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

SpriteFrame* SpriteFrameCache::require(std::string_view name) const
{
    SpriteFrame* frame = find(name);
    if (!frame)
        log::warning("No sheet has the frame {}", name);
    return frame;
}

void SpriteFrameCache::clear()
{
    // Both have to go together: addSheet() would skip a sheet still listed, and its frames would
    // not come back.
    frames_.clear();
    sheets_.clear();
}

} // namespace engine
