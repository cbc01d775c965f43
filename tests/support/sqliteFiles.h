#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace support {

/// What SQLite leaves beside a database at the start of a transaction in its rollback mode: a journal with no
/// pages in it, for a file of the given number of pages, and, if named, the super-journal of a transaction
/// over several files, which SQLite opens, reads and deletes when it rolls the journal back.
std::string sqliteJournal(std::uint32_t pagesBefore, std::string_view superJournal = {});

} // namespace support
