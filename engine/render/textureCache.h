#pragma once

#include "core/service.h"
#include "core/stringMap.h"
#include "render/texture.h"

#include <functional>

namespace engine {

/// Textures by file name. Emptying it takes nothing from the sprites and frames that use them.
class TextureCache : public Service<TextureCache> {
public:
    /// Null, with a logged warning the first time, when the file is missing or damaged.
    Ref<Texture> load(std::string_view file);

    /// Decodes in the background, unless the file was asked for before. `done` always comes, on a later
    /// frame, with null on failure. The texture gets the default format of the moment of this call.
    void loadAsync(std::string_view file, std::function<void(Texture*)> done);

    /// Also forgets the files that failed.
    void clear();

    /// The next load of this file reads it again if it failed.
    void forgetFailure(std::string_view file);

    /// Textures made from this file from now on come with their mipmaps.
    void mipmapWhenMade(std::string_view file) { mipmapped_.emplace(file, true); }

    PixelFormat defaultFormat() const { return defaultFormat_; }
    void setDefaultFormat(PixelFormat format) { defaultFormat_ = format; }

private:
    /// Null for a file not asked for yet; a null texture for one that failed.
    const Ref<Texture>* find(std::string_view file) const;
    Texture* add(std::string_view file, std::optional<Image>&& image, PixelFormat format);

    StringMap<Ref<Texture>> textures_;
    StringMap<bool> mipmapped_;
    PixelFormat defaultFormat_ = PixelFormat::Rgba8888;
};

inline TextureCache& textures()
{
    return TextureCache::instance();
}

} // namespace engine
