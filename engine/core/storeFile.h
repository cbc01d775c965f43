#pragma once

#include "core/handle.h"
#include "core/stringMap.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// What a row holds. The empty state stands for the types that nothing here writes.
using StoredValue = std::variant<std::monostate, std::int64_t, std::string, std::vector<std::uint8_t>>;

/// The SQLite file behind a Database. It is read whole when it is opened, and only written from then on.
class StoreFile {
public:
    /// Makes the file and its folder if need be, and sets aside a damaged file or one that the game did not
    /// write, with what lies beside it. Something there that is not a file is left alone and never opened.
    explicit StoreFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

    /// Null for a key that was never written.
    const StoredValue* find(std::string_view key) const;

    /// The value is kept for the process even if the file cannot take it.
    void write(std::string_view key, StoredValue value);

private:
    using Statement = Handle<sqlite3_stmt, sqlite3_finalize>;

    // These return SQLite's result code, or what the schema check gives.
    int openForWriting();
    int connect(const std::string& name, int flags);
    int prepare(const char* sql, Statement& statement);
    /// The first column of the first row that the statement gives.
    int readNumber(const char* sql, std::int64_t& number);
    int checkSchema();
    int checkLog();
    int checkIntegrity();
    int readRows();

    /// What was saved earlier, as far as it can be read without writing anything.
    int readWhatWasSaved();

    /// Reads the rows from a copy of the file and its log.
    int readCopy();

    void close();
    /// Whether the file and its companions were all renamed, under a number that none of them had.
    bool setAside(std::string_view why);
    void warnOfLostWrites(std::string_view reason);

    std::filesystem::path path_;
    StringMap<StoredValue> values_;
    Handle<sqlite3, sqlite3_close> database_;
    Statement insert_;
    bool hasWarned_ = false;

    /// Whether the file was missing or empty when it was opened for writing.
    bool isNew_ = false;
};

} // namespace engine
