#include "render/image.h"
#include "core/files.h"
#include "core/handle.h"
#include "support/headlessHost.h"
#include "support/pictureHeaders.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <libdeflate.h>
#include <png.h>

#include <atomic>
#include <filesystem>
#include <ranges>

using namespace engine;

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void*);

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

/// A PNG of any kind, of a pattern that uses every value of its samples, written by the PNG library itself.
struct PngKind {
    const char* file;
    int colourType;
    int depth;
    bool interlaced = false;

    /// One colour of the palette, or the first pixel's, is fully transparent; or the palette is translucent.
    enum class Transparency { None, One, Translucent } transparency = Transparency::None;
    std::uint32_t width = 13;
    std::uint32_t height = 11;
};

/// The pattern: a palette's first six colours in turn, or samples that wrap around as they grow.
int sampleOf(const PngKind& kind, std::uint32_t x, std::uint32_t y, int channel)
{
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE)
        return static_cast<int>(x + 2 * y) % std::min(1 << kind.depth, 6);
    return static_cast<int>(x * 37 + y * 91 + channel * 53) & ((1 << kind.depth) - 1);
}

std::string writtenPng(const PngKind& kind)
{
    return support::writtenByPngLibrary([&kind](png_structp writer, png_infop header) {
        png_set_IHDR(writer, header, kind.width, kind.height, kind.depth, kind.colourType,
                     kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        const bool paletted = kind.colourType == PNG_COLOR_TYPE_PALETTE;
        const int entries = paletted ? std::min(1 << kind.depth, 6) : 0;
        std::vector<png_color> palette;
        std::vector<png_byte> alphas;
        for (int entry = 0; entry < entries; ++entry) {
            palette.push_back({static_cast<png_byte>(entry * 40), static_cast<png_byte>(255 - entry * 30),
                               static_cast<png_byte>(entry * entry * 7)});
            alphas.push_back(kind.transparency == PngKind::Transparency::Translucent ? entry * 50 : 255);
        }
        const int channels = png_get_channels(writer, header);
        const auto sample = [&kind](std::uint32_t x, std::uint32_t y, int channel) {
            return sampleOf(kind, x, y, channel);
        };
        png_color_16 transparent{};
        if (kind.transparency != PngKind::Transparency::None) {
            if (paletted)
                alphas.front() = 0;
            transparent = {
                0, static_cast<png_uint_16>(sample(0, 0, 0)), static_cast<png_uint_16>(sample(0, 0, 1)),
                static_cast<png_uint_16>(sample(0, 0, 2)), static_cast<png_uint_16>(sample(0, 0, 0))};
            png_set_tRNS(writer, header, paletted ? alphas.data() : nullptr, entries, &transparent);
        }
        if (paletted)
            png_set_PLTE(writer, header, palette.data(), entries);
        png_write_info(writer, header);
        png_set_packing(writer);
        png_set_swap(writer);
        if (kind.interlaced)
            png_set_interlace_handling(writer);
        // Samples of sixteen bits are written as they are held, low byte first, since the library is told so.
        const std::size_t sampleBytes = kind.depth == 16 ? 2 : 1;
        std::vector<std::vector<png_byte>> rows(kind.height,
                                                std::vector<png_byte>(kind.width * channels * sampleBytes));
        for (std::uint32_t y = 0; y < kind.height; ++y)
            for (std::uint32_t x = 0; x < kind.width; ++x)
                for (int channel = 0; channel < channels; ++channel) {
                    const int value = sample(x, y, channel);
                    png_byte* at = &rows[y][(x * channels + channel) * sampleBytes];
                    at[0] = static_cast<png_byte>(value);
                    if (sampleBytes == 2)
                        at[1] = static_cast<png_byte>(value >> 8);
                }
        std::vector<png_bytep> pointers;
        for (auto& row : rows)
            pointers.push_back(row.data());
        png_write_image(writer, pointers.data());
    });
}

/// The most that the program holds at once while `work` runs, beyond what it held before, as the sanitizer's
/// allocator counts it: memory that is reserved is counted whether it is filled or not.
std::ptrdiff_t peakAllocation(const std::function<void()>& work)
{
    static std::atomic<bool> counting = false;
    static std::atomic<std::ptrdiff_t> held = 0;
    static std::atomic<std::ptrdiff_t> peak = 0;
    [[maybe_unused]] static const int hooks = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t size) {
            if (counting) {
                const std::ptrdiff_t now = held += static_cast<std::ptrdiff_t>(size);
                peak = std::max(peak.load(), now);
            }
        },
        [](const volatile void* block) {
            if (counting)
                held -= static_cast<std::ptrdiff_t>(__sanitizer_get_allocated_size(block));
        });
    held = 0;
    peak = 0;
    counting = true;
    work();
    counting = false;
    return peak;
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

    using enum PngKind::Transparency;
    const PngKind kinds[] = {
        {"grey1.png", PNG_COLOR_TYPE_GRAY, 1},
        {"grey4.png", PNG_COLOR_TYPE_GRAY, 4, true},
        {"grey8.png", PNG_COLOR_TYPE_GRAY, 8},
        {"grey16.png", PNG_COLOR_TYPE_GRAY, 16, true},
        {"greyAlpha8.png", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"greyAlpha16.png", PNG_COLOR_TYPE_GRAY_ALPHA, 16, true},
        {"palette2.png", PNG_COLOR_TYPE_PALETTE, 2},
        {"palette4.png", PNG_COLOR_TYPE_PALETTE, 4, true, Translucent},
        {"palette8.png", PNG_COLOR_TYPE_PALETTE, 8, false, One},
        {"rgb8.png", PNG_COLOR_TYPE_RGB, 8, false, One},
        {"rgb16.png", PNG_COLOR_TYPE_RGB, 16, true},
        {"rgba8.png", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
        {"rgba16.png", PNG_COLOR_TYPE_RGB_ALPHA, 16},
        {"dot.png", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, None, 1, 1},
        {"line.png", PNG_COLOR_TYPE_PALETTE, 8, true, One, 1, 9},
    };
    for (const PngKind& kind : kinds) {
        assets.write(kind.file, writtenPng(kind));
        const std::optional<Image> image = Image::load(kind.file);
        ASSERT_TRUE(image) << kind.file;
        EXPECT_EQ(image->width, static_cast<int>(kind.width)) << kind.file;
        EXPECT_TRUE(image->pixels == decodedBySdl(assets.path() / kind.file)) << kind.file;
    }

    // That decoder keyed a transparent value wrongly: a grey picture came out in stripes of yellow, and one
    // of 16 bits kept the value. Each is the picture without the value, clear where it has it.
    const PngKind keyedKinds[] = {
        {"greyKeyed.png", PNG_COLOR_TYPE_GRAY, 8, false, One},
        {"grey16Keyed.png", PNG_COLOR_TYPE_GRAY, 16, false, One},
        {"rgb16Keyed.png", PNG_COLOR_TYPE_RGB, 16, false, One},
    };
    for (const PngKind& keyed : keyedKinds) {
        PngKind opaque = keyed;
        opaque.file = "opaque.png";
        opaque.transparency = None;
        assets.write(keyed.file, writtenPng(keyed));
        assets.write(opaque.file, writtenPng(opaque));
        std::vector<Colour> expected = decodedBySdl(assets.path() / opaque.file);
        const int channels = keyed.colourType == PNG_COLOR_TYPE_RGB ? 3 : 1;
        for (std::uint32_t y = 0; y < keyed.height; ++y)
            for (std::uint32_t x = 0; x < keyed.width; ++x)
                if (std::ranges::all_of(std::views::iota(0, channels), [&](int channel) {
                        return sampleOf(keyed, x, y, channel) == sampleOf(keyed, 0, 0, channel);
                    }))
                    expected[y * keyed.width + x] = colours::black.withAlpha(0);
        const std::optional<Image> image = Image::load(keyed.file);
        ASSERT_TRUE(image) << keyed.file;
        EXPECT_EQ(image->pixels, expected) << keyed.file;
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
        // Sides that each may be, of more pixels than a picture may have: a few kilobytes can say so.
        {"many.png", support::pngHeader(8'192, 2'049, 6), "is too large: 8192 x 2049"},
        {"many.jpg", support::jpegHeader('\xC0', 4'097, 4'096), "is too large: 4097 x 4096"},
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
// or palette, a chunk type of other bytes than letters, image data split by another chunk. The general
// decoder refuses what it would only warn of, and a chunk or a file that ends early.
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
    // A chunk that claims more than the file holds once spun the general decoder, which was told nothing of a
    // read that came back short. Some kinds it reads whole first, some it skips.
    const auto runningPastTheEnd = [&](const char* type, std::string_view length) {
        return sheet.substr(0, signature + headerChunk) + std::string(length) + type + "0123456789";
    };
    const std::string longest("\x7F\xFF\xFF\xFF", 4);
    std::string wrongChecksum = support::pngChunk("tEXt", std::string("a\0b", 3));
    wrongChecksum.back() ^= 1;

    const std::tuple<const char*, const char*, std::string> pictures[] = {
        {"page.jpg", "cut after a comment's end marker", commentedAndCut()},
        {"page.jpg", "without its end marker", page.substr(0, page.size() - 2)},
        {"page.jpg", "claiming the most pixels", claiming(4'096)},
        {"page.jpg", "with bytes before its scan", page.substr(0, scan) + "ABC" + page.substr(scan)},
        {"page.jpg", "with bytes before its end",
         page.substr(0, page.size() - 2) + std::string(16, 'A') + "\xFF\xD9"},
        {"sheet.png", "with a second header", behindHeader(sheet.substr(signature, headerChunk))},
        {"sheet.png", "with a second palette", behindHeader(palette + palette)},
        {"sheet.png", "with a chunk whose type is not letters", behindHeader(support::pngChunk("te5t", ""))},
        {"sheet.png", "with its image data split", split()},
        {"sheet.png", "with text longer than the file", runningPastTheEnd("tEXt", longest)},
        {"sheet.png", "with packed text longer than the file", runningPastTheEnd("zTXt", longest)},
        {"sheet.png", "with a time longer than the file", runningPastTheEnd("tIME", longest)},
        {"sheet.png", "with a gamma longer than the file", runningPastTheEnd("gAMA", longest)},
        {"sheet.png", "with a pixel size longer than the file", runningPastTheEnd("pHYs", longest)},
        {"sheet.png", "with a background longer than the file", runningPastTheEnd("bKGD", longest)},
        {"sheet.png", "with a wrong checksum", behindHeader(wrongChecksum)},
    };
    for (const auto& [file, damage, bytes] : pictures) {
        host.log.clear();
        assets.write(file, bytes);
        EXPECT_EQ(Image::load(file), std::nullopt) << damage;
        EXPECT_EQ(host.log.count(fmt::format("{} is damaged", file)), 1) << damage;
        EXPECT_EQ(host.log.problems().size(), 1U) << damage;
    }

    // A PNG that ends inside a chunk, or before its end chunk, is named for that, not for what the decoder
    // would make of the bytes that it last read.
    for (const std::string& cut :
         {runningPastTheEnd("tEXt", std::string("\0\0\0d", 4)), sheet.substr(0, sheet.size() - 12)}) {
        host.log.clear();
        assets.write("cut.png", cut);
        EXPECT_EQ(Image::load("cut.png"), std::nullopt);
        EXPECT_EQ(host.log.count("cut.png is damaged: the file ends early"), 1)
            << testing::PrintToString(host.log.problems());
    }
}

// A header may claim far more than the data holds. The decoders take rows up as the data gives them, so that
// such a picture, which is refused, costs no more than the rows that it holds: here 2 or 16 of 2,048. Nor
// does a chunk cost what it claims beyond what the decoder may read.
TEST(Pictures, ThatClaimMoreThanTheirDataHoldsCostNoMoreThanTheirRows)
{
    const support::TemporaryFolder assets;
    support::HeadlessHost host({.assetFolder = assets.path()});
    constexpr std::uint32_t side = Image::longestSide;
    constexpr std::uint32_t rowsClaimed = Image::mostPixels / side;
    const auto claiming = [](char colourType, char interlace, std::size_t channels) {
        const std::string rows((side * channels + 1) * 2, '\0');
        std::string compressed(rows.size(), '\0');
        const Handle<libdeflate_compressor, libdeflate_free_compressor> compressor(
            libdeflate_alloc_compressor(9));
        compressed.resize(libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(),
                                                   compressed.data(), compressed.size()));
        std::string header = support::pngHeader(side, rowsClaimed, colourType);
        header[28] = interlace;
        const std::string ihdr = header.substr(12, 17);
        return header.substr(0, 8) + support::pngChunk("IHDR", ihdr.substr(4)) +
               support::pngChunk("IDAT", compressed) + support::pngChunk("IEND", "");
    };
    // A strip of 16 rows, which says that it has 2,048.
    const auto tallJpeg = [&] {
        const Surface strip(SDL_CreateRGBSurfaceWithFormat(0, side, 16, 24, SDL_PIXELFORMAT_RGB24));
        EXPECT_EQ(IMG_SaveJPG(strip.get(), (assets.path() / "strip.jpg").c_str(), 90), 0);
        std::string bytes = *files().read("strip.jpg");
        const std::size_t frame = segmentOf(bytes, '\xC0');
        bytes[frame + 5] = static_cast<char>(rowsClaimed >> 8);
        bytes[frame + 6] = static_cast<char>(rowsClaimed & 0xFF);
        return bytes;
    };
    const std::pair<const char*, std::string> pictures[] = {
        {"plain.png", claiming(6, 0, 4)},
        {"rgb.png", claiming(2, 0, 3)},
        {"interlaced.png", claiming(6, 1, 4)},
        {"page.jpg", tallJpeg()},
        {"text.png", support::pngHeader(1, 1, 6).substr(0, 33) + "\x7F\xFF\xFF\xFFtEXt0123456789"},
    };
    for (const auto& [file, bytes] : pictures) {
        host.log.clear();
        assets.write(file, bytes);
        std::optional<Image> image;
        const std::ptrdiff_t peak = peakAllocation([&] { image = Image::load(file); });
        EXPECT_EQ(image, std::nullopt) << file;
        EXPECT_EQ(host.log.count(fmt::format("{} is damaged", file)), 1) << file;
        EXPECT_LT(peak, std::ptrdiff_t{side} * rowsClaimed * 4 / 16) << file;
    }
}
