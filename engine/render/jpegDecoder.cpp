#include "render/jpegDecoder.h"

#include "core/log.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace engine {
namespace {

/// The decoder's error manager, with the way back out of it and the first complaint.
struct Complaints {
    jpeg_error_mgr manager{};
    std::jmp_buf escape{};
    std::array<char, JMSG_LENGTH_MAX> message{};
};

/// Ends the decoding at the first error or warning. Nothing here owns anything that the jump would skip.
[[noreturn]] void stop(j_common_ptr decoder)
{
    // The manager is the first member, so the two share their address.
    auto* complaints = reinterpret_cast<Complaints*>(decoder->err);
    complaints->manager.format_message(decoder, complaints->message.data());
    std::longjmp(complaints->escape, 1);
}

/// A level below zero is a warning; the others are traces, which are not wanted.
void emit(j_common_ptr decoder, int level)
{
    if (level < 0)
        stop(decoder);
}

enum class Outcome { Decoded, Damaged, TooLarge };

/// The decoder jumps back into this function when it stops, so it must not own anything itself: the picture
/// and the decoder belong to the caller, which frees the decoder however this ends.
Outcome read(jpeg_decompress_struct& decoder, Complaints& complaints, std::string_view bytes, Image& image)
{
    if (setjmp(complaints.escape) != 0)
        return Outcome::Damaged;
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&decoder, TRUE);
    // A progressive decoder makes room for the whole picture as it starts.
    image.width = static_cast<int>(decoder.image_width);
    image.height = static_cast<int>(decoder.image_height);
    if (!Image::takes(decoder.image_width, decoder.image_height))
        return Outcome::TooLarge;

    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    // Rows are taken up as they come, so that a header which claims more than the data holds costs no more
    // memory than twice the rows that the data does hold.
    const std::size_t width = decoder.output_width;
    while (decoder.output_scanline < decoder.output_height) {
        growPixels(image.pixels, image.pixels.size() + width, width * decoder.output_height);
        auto* row =
            reinterpret_cast<JSAMPROW>(image.pixels.data() + std::size_t{decoder.output_scanline} * width);
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    // Reads on to the end, which is where a cut or an appendage shows.
    jpeg_finish_decompress(&decoder);
    return Outcome::Decoded;
}

} // namespace

std::optional<Image> decodeJpeg(std::string_view bytes, std::string_view file)
{
    Complaints complaints;
    jpeg_decompress_struct decoder{};
    decoder.err = jpeg_std_error(&complaints.manager);
    complaints.manager.error_exit = stop;
    complaints.manager.emit_message = emit;
    Image image;
    const Outcome outcome = read(decoder, complaints, bytes, image);
    // Also after a failed start, which leaves nothing to free.
    jpeg_destroy_decompress(&decoder);
    if (outcome == Outcome::TooLarge)
        log::warning("The picture {} is too large: {} x {}", file, image.width, image.height);
    else if (outcome == Outcome::Damaged)
        log::warning("The picture {} is damaged: {}", file, complaints.message.data());
    if (outcome != Outcome::Decoded)
        return std::nullopt;
    return image;
}

} // namespace engine
