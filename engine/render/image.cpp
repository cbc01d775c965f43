#include "render/image.h"

#include "core/files.h"
#include "core/handle.h"
#include "core/log.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// The decoder would fill in what is missing with grey, and report nothing.
bool isTruncatedJpeg(std::string_view bytes)
{
    return bytes.starts_with("\xFF\xD8") && bytes.rfind("\xFF\xD9") == std::string_view::npos;
}

Surface decode(std::string_view bytes)
{
    // Left to itself the library sets its decoders up on first use, which is not safe between threads.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

Image toImage(SDL_Surface& surface)
{
    Image image = Image::blank(surface.w, surface.h);
    const auto premultiply = [](Colour pixel) { return pixel.premultiplied(); };
    if (surface.format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(&surface)) {
        // Most pictures decode as eight bits a channel already: their rows are premultiplied on the way.
        auto out = image.pixels.begin();
        for (int y = 0; y < surface.h; ++y) {
            const auto* row = reinterpret_cast<const Colour*>(static_cast<const std::byte*>(surface.pixels) +
                                                              std::ptrdiff_t{y} * surface.pitch);
            out = std::transform(row, row + surface.w, out, premultiply);
        }
        return image;
    }
    const int pitch = image.width * static_cast<int>(sizeof(Colour));
    const Surface target(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height,
                                                            32, pitch, SDL_PIXELFORMAT_RGBA32));
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, target.get(), nullptr);
    std::ranges::transform(image.pixels, image.pixels.begin(), premultiply);
    return image;
}

} // namespace

std::optional<Image> Image::load(std::string_view file)
{
    const auto bytes = files().read(file);
    if (!bytes)
        return std::nullopt;

    const Surface surface = decode(*bytes);
    if (!surface || isTruncatedJpeg(*bytes)) {
        log::warning("The picture {} is damaged: {}", file, surface ? "its end is missing" : IMG_GetError());
        return std::nullopt;
    }
    if (std::max(surface->w, surface->h) > longestSide) {
        log::warning("The picture {} is too large: {} x {}", file, surface->w, surface->h);
        return std::nullopt;
    }
    return toImage(*surface);
}

Image Image::blank(int width, int height)
{
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, Colour{0, 0, 0, 0})};
}

bool Image::isOpaque() const
{
    return std::ranges::all_of(pixels, [](Colour pixel) { return pixel.a == 255; });
}

void Image::turnUpsideDown()
{
    const auto row = [this](std::ptrdiff_t y) { return pixels.begin() + y * width; };
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
}

} // namespace engine
