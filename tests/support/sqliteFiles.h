#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace support {

/// The header of what SQLite leaves beside a database during a transaction in its rollback mode.
struct JournalHeader {
    std::uint32_t records = 0;
    std::uint32_t checksumSeed = 0;
    /// The size of the file before the transaction, which a roll-back cuts it back to.
    std::uint32_t pagesBefore = 0;
    std::uint32_t sectorBytes = 512;
    std::uint32_t pageBytes = 4096;
};

/// A page as it was before the transaction, which a roll-back writes back.
struct JournalRecord {
    std::uint32_t page = 1;
    /// Cut or filled to the header's page size.
    std::string bytes;
};

/// A journal with its records' checksums, and, if named, the super-journal of a transaction over several
/// files, which SQLite opens, reads and deletes when it rolls the journal back.
std::string sqliteJournal(const JournalHeader& header, const std::vector<JournalRecord>& records,
                          std::string_view superJournal);

/// A journal with no records, for a file of the given number of pages.
std::string sqliteJournal(std::uint32_t pagesBefore, std::string_view superJournal = {});

/// The header of a write-ahead log.
struct LogHeader {
    /// Its lowest bit says whether the checksums read the bytes as big-endian words.
    std::uint32_t magic = 0x377f0682;
    std::uint32_t version = 3007000;
    std::uint32_t pageBytes = 4096;
    std::uint32_t checkpoint = 0;
    std::uint32_t salts[2] = {0x12345678, 0x9abcdef0};
};

/// A page written after the last checkpoint.
struct LogFrame {
    std::uint32_t page = 1;
    /// The pages of the file after the transaction that this frame ends, or 0 within a transaction.
    std::uint32_t pagesAfterCommit = 0;
    /// Cut or filled to the header's page size.
    std::string bytes;
};

/// A log with the checksums that SQLite checks before it reads a frame.
std::string sqliteLog(const LogHeader& header, const std::vector<LogFrame>& frames);

/// The header and the frames of a log, as sqliteLog takes them; none where the header is damaged.
std::pair<LogHeader, std::vector<LogFrame>> partsOfLog(std::string_view log);

} // namespace support
