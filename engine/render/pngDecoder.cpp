#include "render/pngDecoder.h"

#include "core/log.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <string>

namespace engine {
namespace {

/// The bytes that the decoder has yet to read, the way back out of it, and its first complaint.
struct Decoding {
    std::string_view rest;
    std::jmp_buf escape{};
    std::string complaint;

    /// An interlaced picture's rows, pass after pass, before they are put in their places, and the row that
    /// the decoder puts each in.
    std::vector<Colour> passes;
    std::vector<Colour> row;
};

Decoding& decodingOf(png_structp decoder)
{
    return *static_cast<Decoding*>(png_get_error_ptr(decoder));
}

/// Warnings are kept, not printed: the first one refuses the picture once the decoder comes back.
void complain(png_structp decoder, png_const_charp message)
{
    Decoding& decoding = decodingOf(decoder);
    if (decoding.complaint.empty())
        decoding.complaint = message;
}

[[noreturn]] void stop(png_structp decoder, png_const_charp message)
{
    complain(decoder, message);
    std::longjmp(decodingOf(decoder).escape, 1);
}

/// A read that comes back short must stop the decoder: otherwise it takes whatever its buffer held before for
/// the next chunk, calls that chunk damaged, which it only warns of, and reads again, without end.
void readBytes(png_structp decoder, png_bytep into, std::size_t count)
{
    std::string_view& rest = decodingOf(decoder).rest;
    if (count > rest.size())
        png_error(decoder, "the file ends early");
    std::memcpy(into, rest.data(), count);
    rest.remove_prefix(count);
}

png_bytep bytesAt(std::vector<Colour>& pixels, std::size_t at)
{
    return reinterpret_cast<png_bytep>(pixels.data() + at);
}

/// An interlaced picture comes in seven passes, each a smaller picture of every so many rows and columns. The
/// decoder puts a pass's pixels in their places in a whole row; they are kept pass after pass, as they come,
/// and put in their places in the picture at the end, when all passes are known.
void readPasses(png_structp decoder, Decoding& decoding, Image& image)
{
    constexpr int passCount = 7;
    const auto width = static_cast<std::uint32_t>(image.width);
    const auto height = static_cast<std::uint32_t>(image.height);
    const std::size_t whole = std::size_t{width} * height;
    decoding.row.resize(width);
    for (int pass = 0; pass < passCount; ++pass)
        for (std::uint32_t y = 0; y < height; ++y) {
            png_read_row(decoder, bytesAt(decoding.row, 0), nullptr);
            const std::uint32_t columns = PNG_PASS_COLS(width, pass);
            if (columns == 0 || PNG_ROW_IN_INTERLACE_PASS(y, pass) == 0)
                continue;
            const std::size_t at = decoding.passes.size();
            growPixels(decoding.passes, at + columns, whole);
            for (std::uint32_t column = 0; column < columns; ++column)
                decoding.passes[at + column] = decoding.row[PNG_COL_FROM_PASS_COL(column, pass)];
        }
    image.pixels.resize(whole);
    auto next = decoding.passes.cbegin();
    for (int pass = 0; pass < passCount; ++pass)
        for (std::uint32_t row = 0; PNG_PASS_COLS(width, pass) > 0 && row < PNG_PASS_ROWS(height, pass);
             ++row)
            for (std::uint32_t column = 0; column < PNG_PASS_COLS(width, pass); ++column)
                image.pixels[std::size_t{PNG_ROW_FROM_PASS_ROW(row, pass)} * width +
                             PNG_COL_FROM_PASS_COL(column, pass)] = *next++;
}

/// The decoder jumps back into this function when it stops, so it must not own anything itself: the picture
/// and the decoder belong to the caller, which frees the decoder however this ends.
bool read(png_structp decoder, png_infop header, Decoding& decoding, Image& image)
{
    if (setjmp(decoding.escape) != 0)
        return false;
    // What the decoder would only warn of, such as a chunk longer than the file or a wrong checksum, stops
    // it.
    png_set_benign_errors(decoder, 0);
    png_set_user_limits(decoder, Image::longestSide, Image::longestSide);
    png_set_read_fn(decoder, nullptr, readBytes);
    png_read_info(decoder, header);
    if (!decoding.complaint.empty())
        return false;

    // Every kind becomes eight bits a channel with alpha, as the pictures are kept.
    png_set_expand(decoder);
    png_set_strip_16(decoder);
    png_set_gray_to_rgb(decoder);
    png_set_add_alpha(decoder, 0xFF, PNG_FILLER_AFTER);
    const bool interlaced = png_set_interlace_handling(decoder) > 1;
    png_read_update_info(decoder, header);
    image.width = static_cast<int>(png_get_image_width(decoder, header));
    image.height = static_cast<int>(png_get_image_height(decoder, header));
    const std::size_t width = png_get_image_width(decoder, header);
    if (png_get_rowbytes(decoder, header) != width * sizeof(Colour))
        png_error(decoder, "its pixels are of a kind that is not read");

    if (!interlaced)
        for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y) {
            growPixels(image.pixels, (y + 1) * width, width * image.height);
            png_read_row(decoder, bytesAt(image.pixels, y * width), nullptr);
        }
    else
        readPasses(decoder, decoding, image);
    // Reads on to the end, which is where a cut shows.
    png_read_end(decoder, nullptr);
    return decoding.complaint.empty();
}

} // namespace

std::optional<Image> decodePng(std::string_view bytes, std::string_view file)
{
    Decoding decoding{.rest = bytes};
    png_structp decoder = png_create_read_struct(PNG_LIBPNG_VER_STRING, &decoding, stop, complain);
    png_infop header = decoder ? png_create_info_struct(decoder) : nullptr;
    Image image;
    const bool decoded = header && read(decoder, header, decoding, image);
    png_destroy_read_struct(&decoder, &header, nullptr);
    if (!decoded) {
        log::warning("The picture {} is damaged: {}", file,
                     decoding.complaint.empty() ? "the decoder cannot start" : decoding.complaint);
        return std::nullopt;
    }
    std::ranges::transform(image.pixels, image.pixels.begin(),
                           [](Colour pixel) { return pixel.premultiplied(); });
    return image;
}

} // namespace engine
