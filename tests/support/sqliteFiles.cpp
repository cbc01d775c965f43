/*
 * Writes SQLite's rollback journal and write-ahead log as strings from plain field values, and
 * takes a log apart again. Header fields are written as given, even if SQLite would not accept
 * them, and the checksums are computed to match the content. The parts read from a log can be
 * changed and handed back to the writer, which then computes its checksums anew.
 */
#include "support/sqliteFiles.h"

namespace support {
namespace {

constexpr std::string_view journalMagic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);

/// Beyond this, the header's sizes are written as they are but the file is laid out as for the defaults.
constexpr std::uint32_t largestPage = 65536;

/// The page that holds SQLite's lock bytes, which no journal record can name: the super-journal's marker.
constexpr std::uint32_t lockPage(std::uint32_t pageBytes)
{
    // Pages are counted from 1, hence the addition: with pages of 4096 bytes this is page 262145.
    // The size must not be zero.
    return 0x40000000 / pageBytes + 1;
}

/// A journal record's checksum takes one byte in 200.
constexpr std::uint32_t checksumStride = 200;

constexpr std::size_t logHeaderBytes = 32;
constexpr std::size_t frameHeaderBytes = 24;

void appendBigEndian(std::string& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>(value >> shift);
}

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    // Without the cast to unsigned, a byte of 0x80 or more could be sign-extended and spoil the
    // bytes above it. The caller makes sure that four bytes are there.
    for (std::size_t byte = at; byte < at + 4; ++byte)
        value = value << 8 | static_cast<unsigned char>(bytes[byte]);
    return value;
}

std::uint32_t littleEndianAt(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    // The test compares before it decrements, so the loop runs from at + 3 down to `at` and takes
    // the highest byte first.
    for (std::size_t byte = at + 4; byte-- > at;)
        value = value << 8 | static_cast<unsigned char>(bytes[byte]);
    return value;
}

bool isPageSize(std::uint32_t bytes)
{
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1000 & 999 is
    // not. Sector sizes are held to the same rule.
    return bytes >= 512 && bytes <= largestPage && (bytes & (bytes - 1)) == 0;
}

std::string page(std::string bytes, std::uint32_t size)
{
    // Short content is filled up with zeros and long content is cut, so each page takes up exactly
    // its size.
    bytes.resize(size, '\0');
    return bytes;
}

/// The log's running checksum over words of four bytes, two at a time.
class LogChecksum {
public:
    explicit LogChecksum(bool bigEndian) : bigEndian_(bigEndian) {}

    void add(std::string_view bytes)
    {
        // A rest of less than eight bytes would be left out, but the pieces added in this file are
        // 24 bytes, 8 bytes or whole pages. The sums carry over from call to call, so the order of
        // calls matters.
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            // The second sum uses the first one just updated. From zero, the words 1 and 2 give 1
            // and 3, and the same words again give 5 and 10. Overflow wraps, as the format
            // expects.
            first_ += word(bytes, at) + second_;
            second_ += word(bytes, at + 4) + first_;
        }
    }

    void appendTo(std::string& bytes) const
    {
        // The sums are stored with the high byte first, whichever way the words were read.
        appendBigEndian(bytes, first_);
        appendBigEndian(bytes, second_);
    }

private:
    std::uint32_t word(std::string_view bytes, std::size_t at) const
    {
        return bigEndian_ ? bigEndianAt(bytes, at) : littleEndianAt(bytes, at);
    }

    bool bigEndian_;
    std::uint32_t first_ = 0;
    std::uint32_t second_ = 0;
};

} // namespace

std::string sqliteJournal(const JournalHeader& header, const std::vector<JournalRecord>& records,
                          std::string_view superJournal)
{
    std::string bytes(journalMagic);
    for (const std::uint32_t field :
         {header.records, header.checksumSeed, header.pagesBefore, header.sectorBytes, header.pageBytes})
        appendBigEndian(bytes, field);
    // One bad size sends both back to the defaults: a page size of 1000 with sectors of 1024 is
    // laid out as 4096 and 512, though the header still says 1000 and 1024.
    const bool laidOut = isPageSize(header.pageBytes) && isPageSize(header.sectorBytes);
    const std::uint32_t pageBytes = laidOut ? header.pageBytes : 4096;
    // The header fills a whole sector, and the first record starts right after it.
    bytes.resize(laidOut ? header.sectorBytes : 512, '\0');

    for (const JournalRecord& record : records) {
        appendBigEndian(bytes, record.page);
        const std::string content = page(record.bytes, pageBytes);
        bytes += content;
        std::uint32_t checksum = header.checksumSeed;
        // For a page of 4096 bytes this takes the bytes at 3896, 3696 and so on down to 96. The
        // next subtraction wraps round to a huge number, which the upper bound catches.
        for (std::uint32_t at = pageBytes - checksumStride; at > 0 && at < pageBytes; at -= checksumStride)
            checksum += static_cast<unsigned char>(content[at]);
        appendBigEndian(bytes, checksum);
    }
    if (superJournal.empty())
        return bytes;

    std::uint32_t checksum = 0;
    // Bytes count as signed, whatever plain char is on the platform: 0xC3 takes 61 away from the
    // sum.
    for (const char byte : superJournal)
        checksum += static_cast<std::uint32_t>(static_cast<signed char>(byte));
    appendBigEndian(bytes, lockPage(pageBytes));
    bytes += superJournal;
    // The length, the checksum and the magic make up the last 16 bytes, so a reader can start at
    // the end and step back over the name.
    appendBigEndian(bytes, static_cast<std::uint32_t>(superJournal.size()));
    appendBigEndian(bytes, checksum);
    return bytes += journalMagic;
}

std::string sqliteJournal(std::uint32_t pagesBefore, std::string_view superJournal)
{
    return sqliteJournal({.pagesBefore = pagesBefore}, {}, superJournal);
}

std::string sqliteLog(const LogHeader& header, const std::vector<LogFrame>& frames)
{
    std::string bytes;
    for (const std::uint32_t field : {header.magic, header.version, header.pageBytes, header.checkpoint,
                                      header.salts[0], header.salts[1]})
        appendBigEndian(bytes, field);
    // The lowest bit of the magic says how the checksum reads its words: an odd one means high
    // byte first.
    LogChecksum checksum(header.magic & 1);
    // Covers the six fields, 24 bytes, and the two sums that follow fill the header up to 32.
    checksum.add(bytes);
    checksum.appendTo(bytes);

    const std::uint32_t pageBytes = isPageSize(header.pageBytes) ? header.pageBytes : 4096;
    for (const LogFrame& frame : frames) {
        std::string start;
        appendBigEndian(start, frame.page);
        appendBigEndian(start, frame.pagesAfterCommit);
        const std::string content = page(frame.bytes, pageBytes);
        // The sums run on from the header through the frames, so a change in one frame alters the
        // checksums of all later ones. The salts are not part of them, which is why `start` is
        // kept apart.
        checksum.add(start);
        checksum.add(content);
        bytes += start;
        appendBigEndian(bytes, header.salts[0]);
        appendBigEndian(bytes, header.salts[1]);
        checksum.appendTo(bytes);
        bytes += content;
    }
    return bytes;
}

std::pair<LogHeader, std::vector<LogFrame>> partsOfLog(std::string_view log)
{
    if (log.size() < logHeaderBytes)
        return {};
    // The stored checksums are neither read nor compared, so a log with wrong ones is still taken
    // apart.
    LogHeader header{bigEndianAt(log, 0),
                     bigEndianAt(log, 4),
                     bigEndianAt(log, 8),
                     bigEndianAt(log, 12),
                     {bigEndianAt(log, 16), bigEndianAt(log, 20)}};
    // Without a usable page size there is no telling where a frame ends, so the result is empty.
    if (!isPageSize(header.pageBytes))
        return {};
    std::vector<LogFrame> frames;
    const std::size_t frameBytes = frameHeaderBytes + header.pageBytes;
    // An unfinished frame at the end is dropped: with pages of 4096 bytes a frame takes 4120, and
    // a log of 4252 bytes gives one frame.
    for (std::size_t at = logHeaderBytes; at + frameBytes <= log.size(); at += frameBytes)
        frames.push_back({bigEndianAt(log, at), bigEndianAt(log, at + 4),
                          std::string(log.substr(at + frameHeaderBytes, header.pageBytes))});
    return {header, frames};
}

} // namespace support
