#include "support/sqliteFiles.h"

namespace support {
namespace {

constexpr std::string_view journalMagic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
constexpr std::uint32_t sectorBytes = 512;
constexpr std::uint32_t pageBytes = 4096;

/// The page that holds SQLite's lock bytes, which no journal record can name: the super-journal's marker.
constexpr std::uint32_t lockPage = 0x40000000 / pageBytes + 1;

void appendBigEndian(std::string& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>(value >> shift);
}

} // namespace

std::string sqliteJournal(std::uint32_t pagesBefore, std::string_view superJournal)
{
    constexpr std::uint32_t records = 0;
    constexpr std::uint32_t checksumSeed = 0;
    std::string bytes(journalMagic);
    for (const std::uint32_t field : {records, checksumSeed, pagesBefore, sectorBytes, pageBytes})
        appendBigEndian(bytes, field);
    bytes.resize(sectorBytes, '\0');
    if (superJournal.empty())
        return bytes;

    std::uint32_t checksum = 0;
    for (const char byte : superJournal)
        checksum += static_cast<std::uint32_t>(static_cast<signed char>(byte));
    appendBigEndian(bytes, lockPage);
    bytes += superJournal;
    appendBigEndian(bytes, static_cast<std::uint32_t>(superJournal.size()));
    appendBigEndian(bytes, checksum);
    return bytes += journalMagic;
}

} // namespace support
