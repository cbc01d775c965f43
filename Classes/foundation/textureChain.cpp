/*
 * Works through a queue of pictures and sheets, one request at a time. requestFirst asks for the
 * front entry; loadNextTexture takes the answer, keeps the entry for another try or removes it,
 * and calls requestFirst again, until the queue is empty and done_ runs.
 */
#include "foundation/textureChain.h"

#include "core/log.h"
#include "core/worker.h"
#include "foundation/textFormats.h"
#include "render/spriteFrameCache.h"
#include "render/textureCache.h"

using namespace engine;

namespace {

std::string pictureFile(const std::string& file)
{
    return isSheet(file) ? SpriteFrameCache::pictureOf(file) : file;
}

} // namespace

void TextureChain::load(std::deque<Entry> entries, std::function<void()> done, int attempts)
{
    const Ref<TextureChain> chain = makeRef<TextureChain>();
    chain->entries_ = std::move(entries);
    chain->done_ = std::move(done);
    chain->attempts_ = attempts;
    // With nothing to load, a direct call would run done before load returns.
    if (chain->entries_.empty())
        worker().runOnMainThread([chain] { chain->requestFirst(); });
    else
        chain->requestFirst();
}

void TextureChain::load(const std::vector<std::string>& files, PixelFormat format, std::function<void()> done,
                        int attempts)
{
    std::deque<Entry> entries;
    for (const std::string& file : files)
        entries.push_back({file, format});
    load(std::move(entries), std::move(done), attempts);
}

void TextureChain::requestFirst()
{
    if (entries_.empty()) {
        textures().setDefaultFormat(PixelFormat::Rgba8888);
        done_();
        return;
    }
    const auto& [file, format] = entries_.front();
    log::debug("{}", file);
    textures().setDefaultFormat(format);
    textures().loadAsync(pictureFile(file),
                         [chain = Ref(this)](Texture* loaded) { chain->loadNextTexture(loaded); });
}

void TextureChain::loadNextTexture(Texture* loaded)
{
    // A copy, since the erasing below destroys the entry that it comes from.
    const std::string file = entries_.front().file;
    // With 3 attempts, the first and second failure lead to another request and the third gives
    // up.
    if (!loaded && ++failures_ < attempts_) {
        log::warning("load pic failed, try again");
        // The cache would answer with the failure it keeps instead of reading the file again.
        textures().forgetFailure(pictureFile(file));
    } else {
        if (!loaded)
            log::warning("going on without {}", file);
        else if (isSheet(file))
            spriteFrames().addSheet(file, loaded);
        // Failures are counted per file. Entries are matched by file alone, so when one file is
        // queued with two formats, only the first takes effect.
        failures_ = 0;
        // Each request costs a frame, and many enemies share one sheet.
        std::erase_if(entries_, [&file](const Entry& entry) { return entry.file == file; });
    }
    requestFirst();
}
