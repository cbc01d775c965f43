/*
 * Puts together small PNG and JPEG files in memory, with sizes and type bytes of the caller's
 * choice and no picture data unless libpng writes them. Numbers go in with the high byte first, as
 * both formats need.
 */
#include "support/pictureHeaders.h"

#include <libdeflate.h>
#include <png.h>

namespace support {
namespace {

using namespace std::string_literals;

std::string bigEndian(std::uint32_t number, int bytes)
{
    std::string text;
    // For 258 in two bytes this appends 1 and then 2. Bits above the asked width are dropped.
    for (int byte = bytes - 1; byte >= 0; --byte)
        text += static_cast<char>(number >> (8 * byte) & 0xFF);
    return text;
}

std::string jpegFrame(char frame, std::uint16_t width, std::uint16_t height)
{
    // The length counts its own two bytes, one for the sample depth, two each for height and
    // width, and four for the single component.
    constexpr std::uint32_t length = 11;
    return "\xFF"s + frame + bigEndian(length, 2) + '\x08' + bigEndian(height, 2) + bigEndian(width, 2) +
           std::string("\x01\x01\x11\x00", 4);
}

} // namespace

std::string pngChunk(std::string_view type, std::string_view data)
{
    const std::string body = std::string(type) + std::string(data);
    // The checksum covers the type and the data but not the length.
    return bigEndian(data.size(), 4) + body + bigEndian(libdeflate_crc32(0, body.data(), body.size()), 4);
}

std::string pngHeader(std::uint32_t width, std::uint32_t height, char colourType)
{
    // The colour type goes in as a raw byte, so 2 must be given as '\x02' and not as the digit.
    return "\x89PNG\r\n\x1a\n" +
           pngChunk("IHDR",
                    bigEndian(width, 4) + bigEndian(height, 4) + '\x08' + colourType + std::string(3, '\0')) +
           pngChunk("IEND", "");
}

std::string jpegHeader(char frame, std::uint16_t width, std::uint16_t height)
{
    constexpr std::uint16_t thumbnailSide = 16;
    // A reader that looks for the first frame marker without skipping segments finds 16 by 16 here
    // instead of the real size.
    const std::string thumbnail =
        "Exif"s + std::string(2, '\0') + jpegFrame('\xC0', thumbnailSide, thumbnailSide);
    // The decoder goes by the frame header once it has read the scan header of its one component.
    const std::string scan("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);
    // The thumbnail segment's length includes the length field: 19 bytes of content give 21.
    return "\xFF\xD8\xFF\xE1"s + bigEndian(thumbnail.size() + 2, 2) + thumbnail +
           jpegFrame(frame, width, height) + scan + "\xFF\xD9";
}

std::string writtenByPngLibrary(const std::function<void(png_struct_def*, png_info_def*)>& write)
{
    std::string bytes;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop header = png_create_info_struct(writer);
    // libpng hands its output over in pieces, and each is appended to `bytes`, which must outlive
    // the writer.
    png_set_write_fn(
        writer, &bytes,
        [](png_structp out, png_bytep data, std::size_t size) {
            static_cast<std::string*>(png_get_io_ptr(out))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    write(writer, header);
    png_write_end(writer, nullptr);
    png_destroy_write_struct(&writer, &header);
    return bytes;
}

} // namespace support
