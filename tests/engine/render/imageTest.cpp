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

/// Where the segment that the marker begins starts, found by walking from segment to segment as a decoder
/// does, so that a marker's bytes inside a table are not taken for it.
std::size_t segmentOf(std::string_view jpeg, char marker)
{
    for (std::size_t at = 2; at + 4 <= jpeg.size();) {
        if (jpeg[at + 1] == marker)
            return at;
        at += 2 + (static_cast<std::uint8_t>(jpeg[at + 2]) << 8 | static_cast<std::uint8_t>(jpeg[at + 3]));
    }
    return std::string_view::npos;
}

} // namespace

// Rows of the baked sheets use all five filters and every degree of transparency; a picture without alpha
// takes another way through the decoder.
TEST(Pictures, ReadAsTheGeneralDecoderReadsThemWhateverTheirLayout)
{
    const support::TemporaryFolder assets;
    const support::HeadlessHost host({.assetFolder = assets.path()});
    for (const char* sheet : {"cars/bolvane.png", "charaAndScene/select.png", "manga/P1_1.jpg"}) {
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

    for (const char* file : {"bolvane.png", "select.png", "P1_1.jpg", "rgb.png", "rgb.jpg", "longest.png"}) {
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

// The decoder paints whatever a JPEG lacks grey, and says so only in a warning: a page cut after the bytes of
// an end marker in a comment, a header that claims more than the data holds, bytes between segments or
// before the end.
TEST(Pictures, ThatTheJpegDecoderWarnsOfAreRefusedByName)
{
    const support::TemporaryFolder assets;
    support::HeadlessHost host({.assetFolder = assets.path()});
    const std::filesystem::path page = std::filesystem::path(LODESTONE_ASSETS) / "manga/P1_1.jpg";
    std::filesystem::copy_file(page, assets.path() / "page.jpg");
    const std::string whole = *files().read("page.jpg");
    const std::size_t frame = segmentOf(whole, '\xC0');
    const std::size_t scan = segmentOf(whole, '\xDA');
    ASSERT_NE(frame, std::string::npos);
    ASSERT_NE(scan, std::string::npos);

    const auto commentedAndCut = [&] {
        const std::string comment("\xFF\xFE\x00\x06\xFF\xD9\xFF\xD9", 8);
        return (whole.substr(0, 2) + comment + whole.substr(2)).substr(0, whole.size() / 2);
    };
    const auto claiming = [&](std::uint16_t side) {
        std::string bytes = whole;
        for (std::size_t at : {frame + 5, frame + 7}) {
            bytes[at] = static_cast<char>(side >> 8);
            bytes[at + 1] = static_cast<char>(side & 0xFF);
        }
        return bytes;
    };
    const std::pair<const char*, std::string> pictures[] = {
        {"cut after a comment's end marker", commentedAndCut()},
        {"without its end marker", whole.substr(0, whole.size() - 2)},
        {"claiming the longest side", claiming(Image::longestSide)},
        {"with bytes before its scan", whole.substr(0, scan) + "ABC" + whole.substr(scan)},
        {"with bytes before its end", whole.substr(0, whole.size() - 2) + std::string(16, 'A') + "\xFF\xD9"},
    };
    for (const auto& [damage, bytes] : pictures) {
        host.log.clear();
        assets.write("damaged.jpg", bytes);
        EXPECT_EQ(Image::load("damaged.jpg"), std::nullopt) << damage;
        EXPECT_EQ(host.log.count("damaged.jpg is damaged"), 1) << damage;
        EXPECT_EQ(host.log.problems().size(), 1U) << damage;
    }
}
