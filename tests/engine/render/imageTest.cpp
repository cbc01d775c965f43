#include "render/image.h"
#include "core/files.h"
#include "core/handle.h"
#include "support/headlessHost.h"
#include "support/pictureHeaders.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <filesystem>

using namespace engine;

namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// What the general decoder makes of a file, premultiplied as the game keeps pictures.
std::vector<Colour> decodedBySdl(const std::filesystem::path& path)
{
    const Surface loaded(IMG_Load(path.c_str()));
    const Surface surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    std::vector<Colour> pixels;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Colour*>(static_cast<const std::byte*>(surface->pixels) +
                                                          std::ptrdiff_t{y} * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            pixels.push_back(row[x].premultiplied());
    }
    return pixels;
}

} // namespace

// Rows of the baked sheets use all five filters and every degree of transparency; a picture without alpha
// takes another way through the decoder.
TEST(Pictures, ReadAsTheGeneralDecoderReadsThemWhateverTheirLayout)
{
    const support::TemporaryFolder assets;
    const support::HeadlessHost host({.assetFolder = assets.path()});
    for (const char* sheet : {"cars/bolvane.png", "charaAndScene/select.png"}) {
        const std::filesystem::path baked = std::filesystem::path(LODESTONE_ASSETS) / sheet;
        std::filesystem::copy_file(baked, assets.path() / baked.filename());
    }
    const Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(rgb.get(), nullptr, SDL_MapRGB(rgb->format, 10, 200, 30));
    ASSERT_EQ(IMG_SavePNG(rgb.get(), (assets.path() / "rgb.png").c_str()), 0);
    ASSERT_EQ(IMG_SaveJPG(rgb.get(), (assets.path() / "rgb.jpg").c_str(), 90), 0);
    const Surface longest(
        SDL_CreateRGBSurfaceWithFormat(0, Image::longestSide, 1, 24, SDL_PIXELFORMAT_RGB24));
    ASSERT_EQ(IMG_SavePNG(longest.get(), (assets.path() / "longest.png").c_str()), 0);

    for (const char* file : {"bolvane.png", "select.png", "rgb.png", "rgb.jpg", "longest.png"}) {
        const std::optional<Image> image = Image::load(file);
        ASSERT_TRUE(image) << file;
        EXPECT_TRUE(image->pixels == decodedBySdl(assets.path() / file)) << file;
    }
}

// A decoder makes room for the whole picture before it reads a pixel, so the size is checked from the header,
// and only kinds whose header is read that way are decoded at all. None of these holds more than its header.
TEST(Pictures, OfAnUnreadKindOrLargerThanTheirHeaderMayClaimAreRefusedByName)
{
    const support::TemporaryFolder assets;
    support::HeadlessHost host({.assetFolder = assets.path()});
    const Surface small(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24));
    ASSERT_EQ(SDL_SaveBMP(small.get(), (assets.path() / "small.bmp").c_str()), 0);

    const std::tuple<const char*, std::string, const char*> pictures[] = {
        {"rgb.png", support::pngHeader(30'000, 30'000, 2), "is too large: 30000 x 30000"},
        {"rgba.png", support::pngHeader(1, 9'000, 6), "is too large: 1 x 9000"},
        {"baseline.jpg", support::jpegHeader('\xC0', 30'000, 30'000), "is too large: 30000 x 30000"},
        {"progressive.jpg", support::jpegHeader('\xC2', 20'000, 16), "is too large: 20000 x 16"},
        {"small.bmp", *files().read("small.bmp"), "is neither a PNG nor a JPEG"},
    };
    for (const auto& [file, bytes, problem] : pictures) {
        host.log.clear();
        assets.write(file, bytes);
        EXPECT_EQ(Image::load(file), std::nullopt) << file;
        EXPECT_EQ(host.log.count(problem), 1) << file;
        EXPECT_TRUE(host.log.contains(file)) << file;
    }
}
