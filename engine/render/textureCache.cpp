#include "render/textureCache.h"

#include "core/worker.h"

namespace engine {

Ref<Texture> TextureCache::load(std::string_view file)
{
    const Ref<Texture>* known = find(file);
    return known ? *known : add(file, Image::load(file), defaultFormat_);
}

void TextureCache::loadAsync(std::string_view file, std::function<void(Texture*)> done)
{
    // A cached texture queues like the others, so that the answers come in the order of the calls.
    if (const Ref<Texture>* known = find(file)) {
        worker().run([] {}, [cached = *known, done = std::move(done)] { done(cached.get()); });
        return;
    }

    const auto image = std::make_shared<std::optional<Image>>();
    worker().run([image, name = std::string(file)] { *image = Image::load(name); },
                 [this, image, name = std::string(file), format = defaultFormat_, done = std::move(done)] {
                     const Ref<Texture>* knownMeanwhile = find(name);
                     const Ref<Texture> texture =
                         knownMeanwhile ? *knownMeanwhile : add(name, std::move(*image), format);
                     image->reset(); // The callback may well build a whole screen.
                     done(texture.get());
                 });
}

void TextureCache::clear()
{
    textures_.clear();
}

void TextureCache::forgetFailure(std::string_view file)
{
    if (const auto found = textures_.find(file); found != textures_.end() && !found->second)
        textures_.erase(found);
}

const Ref<Texture>* TextureCache::find(std::string_view file) const
{
    const auto found = textures_.find(file);
    return found == textures_.end() ? nullptr : &found->second;
}

Texture* TextureCache::add(std::string_view file, std::optional<Image>&& image, PixelFormat format)
{
    // A picture that cannot be decoded is kept as null, so that it is neither read nor named again.
    Ref<Texture> texture =
        image ? makeRef<Texture>(std::move(*image), format, mipmapped_.contains(file)) : nullptr;
    return textures_.emplace(file, std::move(texture)).first->second.get();
}

} // namespace engine
