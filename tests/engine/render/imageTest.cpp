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

// A JPEG decoder paints whatever a picture lacks grey and says so only in a warning: a page cut after the
// bytes of an end marker in a comment, a header that claims more than the data holds, bytes between segments
// or before the end. The fast reader of plain PNGs refuses what the general decoder refuses: a second header
// or palette, a chunk type of other bytes than letters, image data split by another chunk.
TEST(Pictures, ThatTheirDecodersCallDamagedAreRefusedByName)
{
    const support::TemporaryFolder assets;
    support::HeadlessHost host({.assetFolder = assets.path()});
    const auto shipped = [&assets](const char* file) {
        const std::filesystem::path baked = std::filesystem::path(LODESTONE_ASSETS) / file;
        std::filesystem::copy_file(baked, assets.path() / baked.filename());
        return *files().read(baked.filename().string());
    };
    const std::string page = shipped("manga/P1_1.jpg");
    const std::size_t frame = segmentOf(page, '\xC0');
    const std::size_t scan = segmentOf(page, '\xDA');
    ASSERT_NE(frame, std::string::npos);
    ASSERT_NE(scan, std::string::npos);
    const auto commentedAndCut = [&] {
        const std::string comment("\xFF\xFE\x00\x06\xFF\xD9\xFF\xD9", 8);
        return (page.substr(0, 2) + comment + page.substr(2)).substr(0, page.size() / 2);
    };
    const auto claiming = [&](std::uint16_t side) {
        std::string bytes = page;
        for (std::size_t at : {frame + 5, frame + 7}) {
            bytes[at] = static_cast<char>(side >> 8);
            bytes[at + 1] = static_cast<char>(side & 0xFF);
        }
        return bytes;
    };

    // The signature, then the header's chunk; the image data may come after other chunks.
    const std::string sheet = shipped("charaAndScene/select.png");
    constexpr std::size_t signature = 8;
    constexpr std::size_t headerChunk = 12 + 13;
    const std::size_t imageData = sheet.find("IDAT") - 4;
    ASSERT_LT(imageData, sheet.size());
    const auto split = [&] {
        std::uint32_t length = 0;
        for (std::size_t byte = 0; byte < 4; ++byte)
            length = length << 8 | static_cast<std::uint8_t>(sheet[imageData + byte]);
        const std::string data = sheet.substr(imageData + 8, length);
        return sheet.substr(0, imageData) + support::pngChunk("IDAT", data.substr(0, length / 2)) +
               support::pngChunk("tEXt", std::string("a\0b", 3)) +
               support::pngChunk("IDAT", data.substr(length / 2)) + sheet.substr(imageData + 12 + length);
    };
    const auto behindHeader = [&](const std::string& chunks) {
        const std::size_t end = signature + headerChunk;
        return sheet.substr(0, end) + chunks + sheet.substr(end);
    };
    const std::string palette = support::pngChunk("PLTE", std::string(3, '\0'));

    const std::tuple<const char*, const char*, std::string> pictures[] = {
        {"page.jpg", "cut after a comment's end marker", commentedAndCut()},
        {"page.jpg", "without its end marker", page.substr(0, page.size() - 2)},
        {"page.jpg", "claiming the longest side", claiming(Image::longestSide)},
        {"page.jpg", "with bytes before its scan", page.substr(0, scan) + "ABC" + page.substr(scan)},
        {"page.jpg", "with bytes before its end",
         page.substr(0, page.size() - 2) + std::string(16, 'A') + "\xFF\xD9"},
        {"sheet.png", "with a second header", behindHeader(sheet.substr(signature, headerChunk))},
        {"sheet.png", "with a second palette", behindHeader(palette + palette)},
        {"sheet.png", "with a chunk whose type is not letters", behindHeader(support::pngChunk("te5t", ""))},
        {"sheet.png", "with its image data split", split()},
    };
    for (const auto& [file, damage, bytes] : pictures) {
        host.log.clear();
        assets.write(file, bytes);
        EXPECT_EQ(Image::load(file), std::nullopt) << damage;
        EXPECT_EQ(host.log.count(fmt::format("{} is damaged", file)), 1) << damage;
        EXPECT_EQ(host.log.problems().size(), 1U) << damage;
    }
}
