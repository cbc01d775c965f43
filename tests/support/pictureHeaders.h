#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct png_struct_def;
struct png_info_def;

namespace support {

/// A chunk of a PNG: its length, its type, the data and their checksum.
std::string pngChunk(std::string_view type, std::string_view data);

/// A PNG of eight bits a channel, in the given colour type, that ends after its header.
std::string pngHeader(std::uint32_t width, std::uint32_t height, char colourType);

/// A JPEG that ends after its frame and scan headers, of the kind that the marker gives. The header comes
/// behind a segment that holds the header of a small frame, as a thumbnail does.
std::string jpegHeader(char frame, std::uint16_t width, std::uint16_t height);

/// A PNG that the PNG library writes, once `write` has told it the header and handed it the rows.
std::string writtenByPngLibrary(const std::function<void(png_struct_def*, png_info_def*)>& write);

} // namespace support
