// Reads pictures that are real ones changed piece by piece. A PNG's chunks get lengths that run past the end,
// other types, another order, wrong checksums, other header fields, image data split otherwise, or rows
// inflated, changed and packed again; a JPEG's segments get other lengths, frame sizes, kinds and scans, and
// its coded data other bytes and markers. Now and then a new picture of another kind is made from nothing.
// Whatever the bytes are, the picture is read, or refused and named in one warning; and a PNG that both its
// readers read is read alike by both.

#include "core/log.h"
#include "render/image.h"
#include "render/pngDecoder.h"
#include "support/pictureHeaders.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <jpeglib.h>
#include <libdeflate.h>
#include <png.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Supplied by libFuzzer at link time. It changes the bytes in place and returns their new size,
// which is at most maxSize.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::string_view pictureName = "fuzzed-picture";
constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
// Two bytes are enough to count as a JPEG here, so data that merely begins like one is also taken
// apart as segments.
constexpr std::string_view jpegStart = "\xFF\xD8";

/// Sizes that the header may claim: none, the smallest, odd ones, the largest read and beyond.
constexpr std::array<std::uint32_t, 12> sides{0, 1, 2, 7, 16, 33, 255, 4096, 8192, 8193, 65535, 0x7FFFFFFF};

/// Chunk lengths that lie, besides those near the truth.
constexpr std::array<std::uint32_t, 5> lyingLengths{0, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 8'000'001};

// The last two are unregistered. The case of the first letter tells a reader what to do with a
// type it doesn't know: lower case may be skipped, upper case must not be.
constexpr std::array<std::string_view, 22> chunkTypes{
    "IHDR", "PLTE", "IDAT", "IEND", "tRNS", "gAMA", "cHRM", "sRGB", "iCCP", "sBIT", "bKGD",
    "hIST", "pHYs", "sPLT", "tIME", "tEXt", "zTXt", "iTXt", "eXIf", "oFFs", "lOwR", "UPPR"};

/// The JPEG markers of segments, and those of frames alone.
constexpr std::array<std::uint8_t, 16> segmentMarkers{0xC0, 0xC2, 0xC4, 0xDB, 0xDA, 0xDD, 0xE0, 0xE1,
                                                      0xEE, 0xFE, 0xDC, 0xC1, 0xC9, 0xCC, 0xF0, 0xDF};
// The range 0xC0 to 0xCF without 0xC4, 0xC8 and 0xCC, which are Huffman tables, a reserved marker
// and arithmetic conditioning, not frames.
constexpr std::array<std::uint8_t, 13> frameMarkers{0xC0, 0xC1, 0xC2, 0xC3, 0xC5, 0xC6, 0xC7,
                                                    0xC9, 0xCA, 0xCB, 0xCD, 0xCE, 0xCF};

using Random = FuzzedDataProvider;

// Writes the lowest `bytes` bytes, highest first, and drops the bits above them: 8193 in two bytes
// is 20 01, and 0x7FFFFFFF in two bytes becomes FF FF.
std::string bigEndian(std::uint32_t number, int bytes)
{
    std::string text;
    for (int byte = bytes - 1; byte >= 0; --byte)
        text += static_cast<char>(number >> (8 * byte) & 0xFF);
    return text;
}

// The caller must have checked that `length` bytes exist at `at`. The cast to unsigned matters: a
// negative char such as 0xFF would otherwise set all the higher bits of the number.
std::uint32_t numberAt(std::string_view bytes, std::size_t at, int length)
{
    std::uint32_t number = 0;
    for (int byte = 0; byte < length; ++byte)
        number = number << 8 | static_cast<std::uint8_t>(bytes[at + byte]);
    return number;
}

// Once the provider has used up its bytes it returns the low end of a range, so late picks fall on
// the first choice.
template <class T, std::size_t N>
T pick(Random& random, const std::array<T, N>& choices)
{
    return choices[random.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
}

/// A piece of the bytes changed as libFuzzer changes bytes, at most `most` long.
std::string mutated(std::string bytes, std::size_t most)
{
    // The string is grown first because the mutator works in place and needs room for the longest
    // result; afterwards it is cut to the size returned. Callers pass a limit above the current
    // size, so even an empty string leaves the mutator some room.
    const std::size_t size = bytes.size();
    bytes.resize(std::max(most, size));
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
    return bytes;
}

/// Moves, copies or drops one of the pieces.
template <class Piece>
void reorder(Random& random, std::vector<Piece>& pieces)
{
    if (pieces.empty())
        return;
    // Reads the size at the time of the call, so an index drawn after an erase fits the shortened
    // list.
    const auto index = [&] { return random.ConsumeIntegralInRange<std::size_t>(0, pieces.size() - 1); };
    const std::size_t from = index();
    switch (random.ConsumeIntegralInRange(0, 2)) {
    case 0: {
        // Copied out before the erase, which destroys the original.
        Piece piece = pieces[from];
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(from));
        // A list of one piece is empty by now, and drawing an index would wrap 0 - 1 to a huge
        // number.
        pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(pieces.empty() ? 0 : index()), piece);
        break;
    }
    case 1:
        // Inserting an element of the vector into the same vector is allowed, even if the storage
        // has to grow.
        pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(index()), pieces[from]);
        break;
    default:
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(from));
    }
}

// Gives null for an empty list, which callers test. The pointer holds only until the vector is
// next changed.
template <class Piece>
Piece* anyOf(Random& random, std::vector<Piece>& pieces)
{
    return pieces.empty() ? nullptr
                          : &pieces[random.ConsumeIntegralInRange<std::size_t>(0, pieces.size() - 1)];
}

/// Puts the piece in at any place among the others.
template <class Piece>
void insertAnywhere(Random& random, std::vector<Piece>& pieces, const Piece& piece)
{
    // The range includes size() itself, so the piece can also go last.
    pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(
                                       random.ConsumeIntegralInRange<std::size_t>(0, pieces.size())),
                  piece);
}

// Makes a zlib stream at a libdeflate level from 0 to 12; outside that range no compressor is
// allocated. The buffer has the library's worst-case size, so the packing can't run out of room,
// and is then cut to what was written.
std::string zlibPacked(std::string_view bytes, int level)
{
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> packer(
        libdeflate_alloc_compressor(level), libdeflate_free_compressor);
    std::string packed(libdeflate_zlib_compress_bound(packer.get(), bytes.size()), '\0');
    packed.resize(
        libdeflate_zlib_compress(packer.get(), bytes.data(), bytes.size(), packed.data(), packed.size()));
    return packed;
}

/// Inflates data of at most a few megabytes, or gives nothing.
std::optional<std::string> zlibUnpacked(std::string_view bytes)
{
    // Data that inflates to more than 4,194,304 bytes fails just as broken data does, which bounds
    // the memory and time spent on one input.
    constexpr std::size_t largest = 4 << 20;
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    std::string unpacked(largest, '\0');
    std::size_t size = 0;
    if (libdeflate_zlib_decompress(inflater.get(), bytes.data(), bytes.size(), unpacked.data(), largest,
                                   &size) != LIBDEFLATE_SUCCESS)
        return std::nullopt;
    unpacked.resize(size);
    return unpacked;
}

/// A PNG as its chunks, and whatever follows the last whole one.
struct Png {
    // Length and checksum are kept apart from the data so that they can disagree with it. Nothing
    // recomputes them except seal(), and bytes() writes them as they stand.
    struct Chunk {
        std::uint32_t length = 0;
        std::string type;
        std::string data;
        std::uint32_t checksum = 0;

        // Makes the chunk truthful again. The checksum covers the type and the data but not the
        // length, as PNG defines it.
        void seal()
        {
            length = static_cast<std::uint32_t>(data.size());
            const std::string body = type + data;
            checksum = static_cast<std::uint32_t>(libdeflate_crc32(0, body.data(), body.size()));
        }
    };

    std::vector<Chunk> chunks;
    std::string rest;

    // Needs bytes that begin with the signature; with fewer, the subtractions below would wrap.
    explicit Png(std::string_view bytes)
    {
        std::size_t at = pngSignature.size();
        // The 12 bytes are length, type and checksum. The claimed length is compared with what
        // remains instead of being added to `at`, so a huge claim can't overflow. A 13-byte header
        // chunk at 8 moves `at` to 33. The first chunk that doesn't fit ends the loop and goes to
        // `rest` with all that follows.
        while (bytes.size() - at >= 12 && numberAt(bytes, at, 4) <= bytes.size() - at - 12) {
            Chunk chunk{numberAt(bytes, at, 4), std::string(bytes.substr(at + 4, 4)), {}, 0};
            chunk.data = bytes.substr(at + 8, chunk.length);
            // Kept as found, right or wrong, so that an unchanged picture is written back byte for
            // byte.
            chunk.checksum = numberAt(bytes, at + 8 + chunk.length, 4);
            chunks.push_back(std::move(chunk));
            at += 12 + chunks.back().length;
        }
        rest = bytes.substr(std::min(at, bytes.size()));
    }

    std::string bytes() const
    {
        std::string out(pngSignature);
        for (const Chunk& chunk : chunks)
            out += bigEndian(chunk.length, 4) + chunk.type + chunk.data + bigEndian(chunk.checksum, 4);
        return out + rest;
    }

    Chunk* find(std::string_view type)
    {
        const auto found = std::ranges::find(chunks, type, &Chunk::type);
        return found == chunks.end() ? nullptr : &*found;
    }

    /// The image data as one, taken out of its chunks, which are replaced by the pieces given later.
    std::string takeImageData(std::size_t& where)
    {
        // Without any image data the result is empty and `where` is the end of the list.
        std::string data;
        where = chunks.size();
        // Walking backwards keeps the indices still to be visited valid after each erase, and
        // inserting at the front restores the order. From header, A, B, end it returns AB, with
        // `where` left at 1, the place of the first piece.
        for (std::size_t index = chunks.size(); index-- > 0;)
            if (chunks[index].type == "IDAT") {
                data.insert(0, chunks[index].data);
                chunks.erase(chunks.begin() + static_cast<std::ptrdiff_t>(index));
                where = index;
            }
        return data;
    }

    void putImageData(Random& random, std::string_view data, std::size_t where)
    {
        std::vector<Chunk> pieces;
        // The last piece takes whatever remains, so no byte is lost; earlier ones may be empty.
        // With 100 bytes and three pieces, draws of 30 and 0 give 30, 0 and 70.
        const int count = random.ConsumeIntegralInRange(1, 5);
        for (int piece = 0; piece < count; ++piece) {
            const std::size_t size =
                piece + 1 == count ? data.size() : random.ConsumeIntegralInRange<std::size_t>(0, data.size());
            pieces.push_back({0, "IDAT", std::string(data.substr(0, size)), 0});
            pieces.back().seal();
            data.remove_prefix(size);
        }
        // The pieces go in together at the old place, clamped to the end of the list.
        chunks.insert(chunks.begin() + static_cast<std::ptrdiff_t>(std::min(where, chunks.size())),
                      pieces.begin(), pieces.end());
    }

    void change(Random& random)
    {
        // `count` is no change of its own but the number of them, which bounds the draw. Its case
        // is there only so that the switch names every enumerator.
        enum class Change { Length, Type, Checksum, Order, Header, Split, Rows, NewChunk, Data, Rest, count };
        switch (static_cast<Change>(random.ConsumeIntegralInRange(0, static_cast<int>(Change::count) - 1))) {
        case Change::Length:
            // The data stays whole and only the claim changes, so a reader that trusts it loses
            // its place. A 13-byte chunk claiming 18 swallows its own checksum and one byte of the
            // next chunk.
            if (Chunk* chunk = anyOf(random, chunks))
                chunk->length = random.ConsumeBool()
                                    ? pick(random, lyingLengths)
                                    : chunk->length + random.ConsumeIntegralInRange<std::uint32_t>(1, 100);
            break;
        case Change::Type:
            if (Chunk* chunk = anyOf(random, chunks)) {
                chunk->type = random.ConsumeBool() ? std::string(pick(random, chunkTypes))
                                                   : random.ConsumeBytesAsString(4);
                // The provider may return fewer than four bytes when it runs low; a shorter type
                // would shift everything after it.
                chunk->type.resize(4, 'x');
                // Sealed, the new type gets past the checksum test to the code that handles it;
                // unsealed, it meets that test.
                if (random.ConsumeBool())
                    chunk->seal();
            }
            break;
        case Change::Checksum:
            // XOR with a number other than zero is sure to alter the checksum.
            if (Chunk* chunk = anyOf(random, chunks))
                chunk->checksum ^= random.ConsumeIntegralInRange<std::uint32_t>(1, 0xFFFFFFFF);
            break;
        case Change::Order:
            reorder(random, chunks);
            break;
        case Change::Header:
            if (Chunk* header = find("IHDR"); header && header->data.size() == 13) {
                // Fields 0 and 1 are width and height, four bytes each at 0 and 4. Fields 2 to 6
                // are the single bytes at 8 to 12: depth, colour type, compression, filter and
                // interlace. Values up to 17 take in each legal one and some just beyond.
                const int field = random.ConsumeIntegralInRange(0, 6);
                if (field < 2)
                    header->data.replace(field * 4, 4, bigEndian(pick(random, sides), 4));
                else
                    header->data[6 + field] = static_cast<char>(random.ConsumeIntegralInRange(0, 17));
                // Without a right checksum the readers could refuse the header before looking at
                // its fields.
                header->seal();
            }
            break;
        case Change::Split: {
            std::size_t where = 0;
            // The compressed stream stays the same and only its chunk borders move, so this tests
            // how a reader joins the pieces.
            const std::string data = takeImageData(where);
            putImageData(random, data, where);
            break;
        }
        case Change::Rows: {
            std::size_t where = 0;
            std::string data = takeImageData(where);
            // Changing the rows before packing them again keeps the zlib stream valid, so the
            // changes reach the filter bytes and samples instead of failing in the inflater. Data
            // that doesn't inflate goes back as it was, only split anew.
            if (std::optional<std::string> rows = zlibUnpacked(data))
                data = zlibPacked(mutated(*rows, rows->size() + 64), random.ConsumeIntegralInRange(0, 12));
            putImageData(random, data, where);
            break;
        }
        case Change::NewChunk: {
            Chunk chunk{0, std::string(pick(random, chunkTypes)), random.ConsumeRandomLengthString(64), 0};
            // Both types hold a name, a zero byte, a compression method of zero and then a zlib
            // stream. With that layout in place a reader gets as far as inflating the contents.
            if (chunk.type == "zTXt" || chunk.type == "iCCP")
                chunk.data = "a" + std::string(2, '\0') + zlibPacked(chunk.data, 6);
            chunk.seal();
            insertAnywhere(random, chunks, chunk);
            break;
        }
        case Change::Data:
            if (Chunk* chunk = anyOf(random, chunks)) {
                chunk->data = mutated(chunk->data, chunk->data.size() + 16);
                // Left unsealed, the old length stands too, so data that grew or shrank also
                // displaces the chunks behind it.
                if (random.ConsumeBool())
                    chunk->seal();
            }
            break;
        case Change::Rest:
        case Change::count:
            // After an intact picture `rest` is empty, so this mostly adds up to 16 stray bytes at
            // the end.
            rest = mutated(rest, rest.size() + 16);
            break;
        }
    }
};

/// A JPEG as its segments, each with the coded data that follows a scan, and whatever could not be told
/// apart.
struct Jpeg {
    struct Segment {
        std::uint8_t marker = 0;
        std::uint32_t length = 0;
        std::string payload;
        std::string coded;

        // These markers (0x01, the restarts, start and end of image) are followed by neither a
        // length nor a payload.
        bool standsAlone() const { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9); }
        // A segment's length counts its own two bytes but not the marker: 17 bytes of payload give
        // 19.
        void seal() { length = static_cast<std::uint32_t>(payload.size() + 2); }
    };

    std::vector<Segment> segments;
    std::string rest;

    // Needs bytes that begin with the start marker. Splitting ends at the first place that holds
    // no marker or whose segment doesn't fit, and the remainder is kept unread in `rest`, so an
    // unchanged picture is written back as it was.
    explicit Jpeg(std::string_view bytes)
    {
        std::size_t at = jpegStart.size();
        while (at + 2 <= bytes.size() && bytes[at] == '\xFF') {
            Segment segment{static_cast<std::uint8_t>(bytes[at + 1]), 0, {}, {}};
            at += 2;
            if (!segment.standsAlone()) {
                // A length below 2 can't even cover itself, and subtracting 2 from it below would
                // wrap.
                if (at + 2 > bytes.size() || numberAt(bytes, at, 2) < 2 ||
                    at + numberAt(bytes, at, 2) > bytes.size()) {
                    // Steps back over the marker so that `rest` begins with it; otherwise those
                    // two bytes would vanish from the output.
                    at -= 2;
                    break;
                }
                segment.length = numberAt(bytes, at, 2);
                segment.payload = bytes.substr(at + 2, segment.length - 2);
                at += segment.length;
            }
            if (segment.marker == 0xDA) {
                std::size_t end = at;
                // Coded data ends at 0xFF followed by a real marker. FF 00 is an escaped data byte
                // and FF D0 to FF D7 are restarts inside the scan, so 12 FF 00 34 FF D3 56 FF D9
                // is cut before FF D9.
                while (end + 1 < bytes.size() && !(bytes[end] == '\xFF' && bytes[end + 1] != '\0' &&
                                                   !(static_cast<std::uint8_t>(bytes[end + 1]) >= 0xD0 &&
                                                     static_cast<std::uint8_t>(bytes[end + 1]) <= 0xD7)))
                    ++end;
                // The loop stops one byte short when no marker follows, so the last byte is taken
                // in here.
                if (end + 1 >= bytes.size())
                    end = bytes.size();
                segment.coded = bytes.substr(at, end - at);
                at = end;
            }
            segments.push_back(std::move(segment));
        }
        rest = bytes.substr(std::min(at, bytes.size()));
    }

    std::string bytes() const
    {
        std::string out(jpegStart);
        for (const Segment& segment : segments) {
            out += "\xFF" + std::string(1, static_cast<char>(segment.marker));
            // For a marker that stands alone, changes to length or payload have no effect on the
            // output.
            if (!segment.standsAlone())
                out += bigEndian(segment.length, 2) + segment.payload;
            out += segment.coded;
        }
        return out + rest;
    }

    // Takes a plain function so that isFrame and isScan can be passed as they are. Only the first
    // match is found, so later scans of a progressive picture are reached just by the changes that
    // choose any segment.
    Segment* find(bool (*wanted)(std::uint8_t))
    {
        const auto found =
            std::ranges::find_if(segments, [&](const Segment& segment) { return wanted(segment.marker); });
        return found == segments.end() ? nullptr : &*found;
    }

    static bool isFrame(std::uint8_t marker)
    {
        return std::ranges::find(frameMarkers, marker) != frameMarkers.end();
    }
    static bool isScan(std::uint8_t marker) { return marker == 0xDA; }

    void change(Random& random)
    {
        enum class Change {
            Length,
            FrameSize,
            FrameField,
            FrameKind,
            Order,
            Scan,
            Coded,
            NewSegment,
            Tables,
            Rest,
            count
        };
        switch (static_cast<Change>(random.ConsumeIntegralInRange(0, static_cast<int>(Change::count) - 1))) {
        case Change::Length:
            // Half the lengths are 0 to 3, around the smallest legal value of 2; the others cover
            // all that two bytes can say.
            if (Segment* segment = anyOf(random, segments))
                segment->length = random.ConsumeBool()
                                      ? random.ConsumeIntegralInRange<std::uint32_t>(0, 3)
                                      : random.ConsumeIntegralInRange<std::uint32_t>(0, 0xFFFF);
            break;
        case Change::FrameSize:
            // A frame's payload is the precision, then two bytes each of height at 1 and width at
            // 3, hence at least five bytes.
            if (Segment* frame = find(isFrame); frame && frame->payload.size() >= 5)
                frame->payload.replace(random.ConsumeBool() ? 1 : 3, 2, bigEndian(pick(random, sides), 2));
            break;
        case Change::FrameField:
            if (Segment* frame = find(isFrame); frame && !frame->payload.empty()) {
                // The precision, the count of components, or a component's number, sampling or table.
                const std::size_t field =
                    random.ConsumeBool()
                        ? random.ConsumeIntegralInRange<std::size_t>(0, 5)
                        : random.ConsumeIntegralInRange<std::size_t>(0, frame->payload.size() - 1);
                // Bytes 1 to 4 are the height and width, which the size change above covers.
                if (field < frame->payload.size() && (field == 0 || field >= 5))
                    frame->payload[field] = static_cast<char>(random.ConsumeIntegral<std::uint8_t>());
            }
            break;
        case Change::FrameKind:
            // Payload and coded data stay, so the frame may now claim a coding, such as
            // progressive or arithmetic, that its data doesn't have.
            if (Segment* frame = find(isFrame))
                frame->marker = pick(random, frameMarkers);
            break;
        case Change::Order:
            reorder(random, segments);
            break;
        case Change::Scan:
            if (Segment* scan = find(isScan); scan && !scan->payload.empty()) {
                // The count of components, their selectors and tables, the spectral range and approximation.
                const std::size_t field =
                    random.ConsumeIntegralInRange<std::size_t>(0, scan->payload.size() - 1);
                scan->payload[field] = static_cast<char>(random.ConsumeIntegral<std::uint8_t>());
            }
            break;
        case Change::Coded:
            if (Segment* scan = find(isScan)) {
                if (random.ConsumeBool()) {
                    scan->coded = mutated(scan->coded, scan->coded.size() + 16);
                } else {
                    // Restarts out of turn, a bare 0xFF, an early end of the picture, and a scan
                    // marker with no proper header behind it.
                    constexpr std::array<std::string_view, 5> markers{"\xFF\xD0", "\xFF\xD7", "\xFF",
                                                                      "\xFF\xD9", "\xFF\xDA"};
                    const std::size_t at = random.ConsumeIntegralInRange<std::size_t>(0, scan->coded.size());
                    scan->coded.insert(at, pick(random, markers));
                }
            }
            break;
        case Change::NewSegment: {
            Segment segment{pick(random, segmentMarkers), 0, random.ConsumeRandomLengthString(80), {}};
            // A true length lets the reader go on to the random payload and then to the segments
            // after it.
            segment.seal();
            insertAnywhere(random, segments, segment);
            break;
        }
        case Change::Tables:
            if (Segment* segment = anyOf(random, segments)) {
                segment->payload = mutated(segment->payload, segment->payload.size() + 8);
                // Tables that changed size still get a matching length, so the fault lies in their
                // contents and not in the framing.
                segment->seal();
            }
            break;
        case Change::Rest:
        case Change::count:
            rest = mutated(rest, rest.size() + 16);
            break;
        }
    }
};

/// A small PNG of any kind, made by the PNG library.
std::string newPng(Random& random)
{
    // Colour type and depth: grey, RGB, palette, grey with alpha, and RGBA. Depths 1 and 4 pack
    // several pixels into a byte, and 16 gives each sample two.
    constexpr std::array<std::pair<int, int>, 8> kinds{
        {{0, 1}, {0, 16}, {2, 8}, {2, 16}, {3, 4}, {3, 8}, {4, 8}, {6, 16}}};
    const std::pair<int, int> kind = pick(random, kinds);
    const int colourType = kind.first;
    const int depth = kind.second;
    const auto width = random.ConsumeIntegralInRange<std::uint32_t>(1, 40);
    const auto height = random.ConsumeIntegralInRange<std::uint32_t>(1, 40);
    return support::writtenByPngLibrary([&](png_structp writer, png_infop header) {
        png_set_IHDR(writer, header, width, height, depth, colourType,
                     random.ConsumeBool() ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // Sixteen entries are all that depth 4 can address. The steps fit a byte: 15 * 16 is 240
        // and 15 * 17 is 255.
        std::array<png_color, 16> palette{};
        std::array<png_byte, 16> alphas{};
        for (std::size_t entry = 0; entry < palette.size(); ++entry) {
            palette[entry] = {static_cast<png_byte>(entry * 16), static_cast<png_byte>(255 - entry), 7};
            alphas[entry] = static_cast<png_byte>(entry * 17);
        }
        if (colourType == PNG_COLOR_TYPE_PALETTE) {
            png_set_PLTE(writer, header, palette.data(), 16);
            if (random.ConsumeBool())
                png_set_tRNS(writer, header, alphas.data(), 16, nullptr);
        }
        png_set_filter(writer, 0, PNG_ALL_FILTERS);
        png_write_info(writer, header);
        // An interlaced picture takes seven passes, and each must be given every row in full; the
        // library picks out the pixels that belong to the pass.
        const int passes = png_get_interlace_type(writer, header) == PNG_INTERLACE_ADAM7
                               ? png_set_interlace_handling(writer)
                               : 1;
        // Asked of the library because pixels may share bytes: ten pixels at depth 1 take two
        // bytes.
        const std::size_t rowBytes = png_get_rowbytes(writer, header);
        std::vector<png_byte> row(rowBytes);
        for (int pass = 0; pass < passes; ++pass)
            for (std::uint32_t y = 0; y < height; ++y) {
                // At depth 8 a palette index is a whole byte, so it is masked to 15 to stay within
                // the sixteen entries.
                for (std::size_t byte = 0; byte < rowBytes; ++byte)
                    row[byte] = static_cast<png_byte>(
                        (byte * 31 + y * 7) &
                        (colourType == PNG_COLOR_TYPE_PALETTE && depth == 8 ? 15 : 0xFF));
                png_write_row(writer, row.data());
            }
    });
}

/// A small JPEG, baseline or progressive, grey or in colour, perhaps with restarts or arithmetic coding.
std::string newJpeg(Random& random)
{
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    // The standard handler ends the process on an error, so the settings below must be ones the
    // encoder accepts. It has to be in place before the encoder is created.
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    // Starting from null and zero makes the library allocate the buffer and grow it; it belongs to
    // this function, which frees it below.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &out, &size);
    encoder.image_width = random.ConsumeIntegralInRange(1, 48);
    encoder.image_height = random.ConsumeIntegralInRange(1, 48);
    const bool grey = random.ConsumeBool();
    encoder.input_components = grey ? 1 : 3;
    encoder.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // Reads the colour space set above and resets the other settings, so quality, progression,
    // restarts and sampling must come after it.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, random.ConsumeIntegralInRange(1, 100), TRUE);
    if (random.ConsumeBool())
        jpeg_simple_progression(&encoder);
    encoder.restart_interval = random.ConsumeBool() ? random.ConsumeIntegralInRange(1, 4) : 0;
    encoder.arith_code = random.ConsumeIntegralInRange(0, 3) == 0;
    // Sampling of 2 for the first component leaves the two colour components at half its
    // resolution each way; 1 keeps all three alike.
    if (!grey)
        encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor =
            random.ConsumeIntegralInRange(1, 2);
    jpeg_start_compress(&encoder, TRUE);
    std::vector<JSAMPLE> row(encoder.image_width * encoder.input_components);
    while (encoder.next_scanline < encoder.image_height) {
        for (std::size_t sample = 0; sample < row.size(); ++sample)
            row[sample] = static_cast<JSAMPLE>(sample * 13 + encoder.next_scanline * 5);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&encoder, rows, 1);
    }
    // Writes out what is still buffered and sets `out` and `size` to their final values, so the
    // copy is made only after it.
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return bytes;
}

} // namespace

// Called by libFuzzer in place of its own mutation. The buffer holds `size` bytes but has room for
// `maxSize`, and the return value is the new size. Pictures are taken apart, changed one to three
// times and put together again; other data is replaced by a new picture.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    // The choices come from the number that libFuzzer gives this change, which makes it again when asked.
    std::array<std::uint8_t, 256> choices{};
    std::uint32_t state = seed;
    for (std::uint8_t& choice : choices) {
        // A linear congruential step that wraps at 32 bits. The choice comes from bits 16 to 23,
        // because the lowest bits of such a generator repeat after a few steps.
        state = state * 1'103'515'245 + 12'345;
        choice = static_cast<std::uint8_t>(state >> 16);
    }
    Random random(choices.data(), choices.size());
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    std::string picture;
    // One in sixteen changes is libFuzzer's own, blind to the format, and another makes a new
    // picture even from a good one.
    const int way = random.ConsumeIntegralInRange(0, 15);
    if (way == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    if (way == 1 || !(bytes.starts_with(pngSignature) || bytes.starts_with(jpegStart))) {
        picture = random.ConsumeBool() ? newPng(random) : newJpeg(random);
    } else if (bytes.starts_with(pngSignature)) {
        Png png(bytes);
        for (int change = random.ConsumeIntegralInRange(1, 3); change > 0; --change)
            png.change(random);
        picture = png.bytes();
    } else {
        Jpeg jpeg(bytes);
        for (int change = random.ConsumeIntegralInRange(1, 3); change > 0; --change)
            jpeg.change(random);
        picture = jpeg.bytes();
    }
    // Now and then the picture ends early.
    if (random.ConsumeIntegralInRange(0, 15) == 0)
        picture.resize(random.ConsumeIntegralInRange<std::size_t>(0, picture.size()));
    // The result must fit the caller's buffer before it is copied there.
    if (picture.size() > maxSize)
        picture.resize(maxSize);
    std::memcpy(data, picture.data(), picture.size());
    return picture.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    // The sink refers to a local vector, so it is replaced before this function returns.
    engine::log::setSink([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    const std::optional<engine::Image> image = engine::Image::decode(bytes, pictureName);
    // Counted before the second reader runs, so that its warnings aren't charged to the first.
    const std::size_t linesOfTheReader = lines.size();
    const bool png = bytes.starts_with(pngSignature);
    // The second opinion is sought only for a PNG that was read. If this reader refuses it,
    // nothing is compared.
    const std::optional<engine::Image> general =
        image && png ? engine::decodePng(bytes, pictureName) : std::nullopt;
    engine::log::setSink({});

    if (!image) {
        // Refused and named, once.
        if (linesOfTheReader != 1 || lines.front().find(pictureName) == std::string::npos)
            std::abort();
        return 0;
    }
    // A picture that is read must come without a warning, with sides in the accepted range and
    // exactly one pixel for each place. The cast comes before the multiplication so that the
    // product isn't computed as int. Aborting makes libFuzzer report the input.
    if (linesOfTheReader != 0 || image->width <= 0 || image->height <= 0 ||
        !engine::Image::takes(image->width, image->height) ||
        image->pixels.size() != static_cast<std::size_t>(image->width) * image->height)
        std::abort();
    if (general && general->pixels != image->pixels)
        std::abort();
    return 0;
}
