#include "core/storeFile.h"

#include "core/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// How long to wait for another process that has the same file open.
constexpr int busyMilliseconds = 1000;

constexpr const char* setUpSql = "PRAGMA journal_mode = WAL;"
                                 "PRAGMA synchronous = NORMAL;"
                                 "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value);";

/// Every object that the set-up makes, as SQLite keeps it: type, name, table and statement.
using SchemaRow = std::array<std::string, 4>;
const std::array<SchemaRow, 2> gameSchema{{
    {"index", "sqlite_autoindex_kv_1", "kv", ""},
    {"table", "kv", "kv", "CREATE TABLE kv(key TEXT PRIMARY KEY, value)"},
}};

/// What the checks give for a file that the game did not make: one that holds more or other than the set-up
/// makes, or that SQLite would only read. SQLite's own codes are never negative.
constexpr int foreignSchema = -1;
/// What they give for a save beside a log that the game never wrote.
constexpr int foreignLog = -2;

constexpr std::string_view besideForeignLog = "lies beside a log that the game never wrote";

/// SQLite follows links to the file, and keeps its log and index beside the file that a link leads to.
constexpr int mostLinksFollowed = 100;

/// SQLite writes a byte into an empty file on some systems, and so reads a file of one byte as empty.
constexpr std::uintmax_t mostBytesReadAsEmpty = 1;

/// The files that SQLite may open beside the save. It opens them without following links.
constexpr std::array companions{"-wal", "-shm", "-journal"};

bool meansDamage(int result)
{
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

std::string describe(int result)
{
    if (result == foreignSchema)
        return "it holds what the game never made";
    return result == foreignLog ? fmt::format("it {}", besideForeignLog) : sqlite3_errstr(result);
}

/// Why a file that the checks gave this for is set aside, or nothing for one that is left where it is.
std::optional<std::string_view> whySetAside(int result)
{
    if (result == foreignSchema)
        return "was not written by the game";
    if (result == foreignLog)
        return besideForeignLog;
    return meansDamage(result) ? std::optional<std::string_view>("is damaged") : std::nullopt;
}

/// Makes the folder of the save if need be, but never one that a link leads to.
fs::path madeFolderAndFileBehindLinks(fs::path path)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    for (int hop = 0; hop < mostLinksFollowed && fs::is_symlink(path, error); ++hop) {
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

fs::path companionOf(const fs::path& file, std::string_view companion)
{
    return file.string() + std::string(companion);
}

/// The save first, then its companions.
std::vector<fs::path> withCompanions(const fs::path& file)
{
    std::vector<fs::path> paths{file};
    for (const char* companion : companions)
        paths.push_back(companionOf(file, companion));
    return paths;
}

/// What is at the path itself: a link is a link, as SQLite sees a companion.
fs::file_status kindOf(const fs::path& path)
{
    std::error_code ignored;
    return fs::symlink_status(path, ignored);
}

/// Zero for what is missing or is no file.
std::uintmax_t bytesIn(const fs::path& path)
{
    std::error_code error;
    const std::uintmax_t bytes = fs::is_regular_file(kindOf(path)) ? fs::file_size(path, error) : 0;
    return error ? 0 : bytes;
}

bool isWritable(const fs::path& path)
{
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

/// The first of the save and its companions that is there but is no file, such as a named pipe, which would
/// hold SQLite's open or read forever.
std::optional<fs::path> firstThatIsNoFile(const fs::path& file)
{
    for (const fs::path& path : withCompanions(file)) {
        const fs::file_status kind = kindOf(path);
        if (fs::exists(kind) && !fs::is_regular_file(kind))
            return path;
    }
    return std::nullopt;
}

/// The write-ahead log that SQLite writes, and the only version of it that it reads. The lowest bit of the
/// magic number says whether the header's checksum reads the bytes as big-endian words.
constexpr std::uint32_t logMagic = 0x377f0682;
constexpr std::uint32_t logVersion = 3007000;
constexpr std::size_t logHeaderBytes = 32;
constexpr std::size_t logChecksumAt = 24;
constexpr std::uint32_t smallestPage = 512;
constexpr std::uint32_t largestPage = 65536;

struct LogHeader {
    std::uint32_t version;
    std::uint32_t pageBytes;
};

/// The header of the log where it is sound as SQLite checks it, which otherwise leaves the log unread.
std::optional<LogHeader> soundHeaderOf(const fs::path& log)
{
    std::array<unsigned char, logHeaderBytes> header{};
    std::ifstream stream(log, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(header.data()), header.size()))
        return std::nullopt;
    const auto word = [&header](std::size_t at, bool bigEndian) {
        std::uint32_t value = 0;
        for (std::size_t byte = 0; byte < 4; ++byte)
            value = value << 8 | header[bigEndian ? at + byte : at + 3 - byte];
        return value;
    };
    const std::uint32_t magic = word(0, true);
    const std::uint32_t pageBytes = word(8, true);
    if ((magic & ~1U) != logMagic || pageBytes < smallestPage || pageBytes > largestPage ||
        (pageBytes & (pageBytes - 1)) != 0)
        return std::nullopt;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    for (std::size_t at = 0; at < logChecksumAt; at += 8) {
        first += word(at, magic & 1) + second;
        second += word(at + 4, magic & 1) + first;
    }
    if (first != word(logChecksumAt, true) || second != word(logChecksumAt + 4, true))
        return std::nullopt;
    return LogHeader{word(4, true), pageBytes};
}

/// Why the save may not be opened by SQLite at all: at the first read it rolls a journal back into the file
/// and follows the path that the journal names, it drops a log beside an empty file, and it refuses a sound
/// log of another version in every session. The game keeps a log beside a save that it has begun, and no
/// journal once the save is made.
std::optional<std::string_view> foreignCompanion(const fs::path& file)
{
    if (bytesIn(companionOf(file, "-journal")) > 0)
        return "lies beside a journal, which the game never keeps";
    if (bytesIn(file) <= mostBytesReadAsEmpty && bytesIn(companionOf(file, "-wal")) > 0)
        return "is empty beside a log";
    if (const std::optional<LogHeader> log = soundHeaderOf(companionOf(file, "-wal"));
        log && log->version != logVersion)
        return besideForeignLog;
    return std::nullopt;
}

/// SQLite makes the log and its index with the permissions of the save, so a save that the player could not
/// write left them read-only after it was made writable again.
void givePermissionsOfSaveToLogs(const fs::path& file)
{
    std::error_code error;
    const fs::perms permissions = fs::status(file, error).permissions();
    if (error || !isWritable(file))
        return;
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path path = companionOf(file, companion);
        if (fs::is_regular_file(kindOf(path)) && !isWritable(path))
            fs::permissions(path, permissions, error);
    }
}

/// Names the file so that SQLite reads it without making any other beside it.
std::string immutableUri(const fs::path& path)
{
    std::string uri = "file:";
    for (const unsigned char byte : path.string())
        uri += fmt::format("%{:02x}", byte);
    return uri + "?immutable=1";
}

/// A copy of a file and of its write-ahead log in a private folder, which goes with it.
class PrivateCopy {
public:
    explicit PrivateCopy(const fs::path& file)
    {
        std::error_code error;
        std::string folder = (fs::temp_directory_path(error) / "lodestone-save-XXXXXX").string();
        if (error || !mkdtemp(folder.data()))
            return;
        folder_ = folder;
        const fs::path copy = folder_ / file.filename();
        if (!copyWritable(file, copy))
            return;
        // There is no log after a clean exit, and a link in its place is not the log.
        if (const fs::path log = companionOf(file, "-wal"); fs::is_regular_file(kindOf(log)))
            copyWritable(log, companionOf(copy, "-wal"));
        path_ = copy;
    }

    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;

    ~PrivateCopy()
    {
        std::error_code ignored;
        if (!folder_.empty())
            fs::remove_all(folder_, ignored);
    }

    /// Empty if there is no copy.
    const fs::path& path() const { return path_; }

private:
    static bool copyWritable(const fs::path& from, const fs::path& to)
    {
        std::error_code error;
        fs::copy_file(from, to, error);
        if (!error)
            fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, error);
        return !error;
    }

    fs::path folder_;
    fs::path path_;
};

template <class Bytes>
Bytes bytesOf(sqlite3_stmt* row, int column)
{
    const auto* first = static_cast<const typename Bytes::value_type*>(sqlite3_column_blob(row, column));
    return Bytes(first, first + sqlite3_column_bytes(row, column));
}

StoredValue valueOf(sqlite3_stmt* row, int column)
{
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(row, column)};
    case SQLITE_TEXT:
        return bytesOf<std::string>(row, column);
    case SQLITE_BLOB:
        return bytesOf<std::vector<std::uint8_t>>(row, column);
    default:
        return {};
    }
}

void bindValue(sqlite3_stmt* statement, int index, const StoredValue& value)
{
    if (const auto* number = std::get_if<std::int64_t>(&value))
        sqlite3_bind_int64(statement, index, *number);
    else if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    else if (const auto* blob = std::get_if<std::vector<std::uint8_t>>(&value); blob && !blob->empty())
        sqlite3_bind_blob64(statement, index, blob->data(), blob->size(), SQLITE_TRANSIENT);
    else
        sqlite3_bind_zeroblob(statement, index, 0);
}

} // namespace

StoreFile::StoreFile(fs::path path) : path_(madeFolderAndFileBehindLinks(std::move(path)))
{
    if (const std::optional<fs::path> noFile = firstThatIsNoFile(path_)) {
        // The file itself may still be read, without what is not a file beside it.
        if (*noFile != path_)
            readWhatWasSaved();
        warnOfLostWrites(fmt::format("{} is not a file", noFile->string()));
        return;
    }
    if (const std::optional<std::string_view> why = foreignCompanion(path_); why && !setAside(*why)) {
        warnOfLostWrites(fmt::format("it {}", *why));
        return;
    }

    givePermissionsOfSaveToLogs(path_);
    int result = openForWriting();
    if (const std::optional<std::string_view> why = whySetAside(result); why && setAside(*why))
        result = openForWriting();
    if (result == SQLITE_OK)
        return;

    // Another program's file says more than a file that cannot be written.
    const int read = readWhatWasSaved();
    warnOfLostWrites(describe(read == foreignSchema ? read : result));
}

const StoredValue* StoreFile::find(std::string_view key) const
{
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void StoreFile::write(std::string_view key, StoredValue value)
{
    if (insert_) {
        bindValue(insert_.get(), 1, std::string(key));
        bindValue(insert_.get(), 2, value);
        const int result = sqlite3_step(insert_.get());
        sqlite3_reset(insert_.get());
        if (result != SQLITE_DONE)
            warnOfLostWrites(sqlite3_errstr(result));
    }
    values_.insert_or_assign(std::string(key), std::move(value));
}

int StoreFile::openForWriting()
{
    std::error_code ignored;
    isNew_ = bytesIn(path_) == 0;
    int result = connect(fs::absolute(path_, ignored), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // SQLite opens a file that it cannot write for reading, and would make the log and index beside it as
    // read-only as the file.
    if (result == SQLITE_OK && sqlite3_db_readonly(database_.get(), "main") == 1)
        result = SQLITE_READONLY;
    // Before the set-up, which would change another program's file.
    if (result == SQLITE_OK)
        result = checkSchema();
    if (result == SQLITE_OK)
        result = checkLog();
    if (result == SQLITE_OK)
        result = checkIntegrity();
    // Once read, a file whose header asks for a newer writer than SQLite is only read, and no session could
    // save again. The game never makes one.
    if (result == SQLITE_OK && sqlite3_db_readonly(database_.get(), "main") == 1)
        result = foreignSchema;
    if (result == SQLITE_OK)
        result = sqlite3_exec(database_.get(), setUpSql, nullptr, nullptr, nullptr);
    if (result == SQLITE_OK)
        result = readRows();
    if (result == SQLITE_OK)
        result = prepare("INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)", insert_);
    return result;
}

int StoreFile::connect(const std::string& name, int flags)
{
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    database_.reset(database);
    if (result != SQLITE_OK)
        return result;
    // What the file holds is read, and never run.
    sqlite3_db_config(database, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(database, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    return sqlite3_busy_timeout(database, busyMilliseconds);
}

int StoreFile::prepare(const char* sql, Statement& statement)
{
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr);
    statement.reset(prepared);
    return result;
}

int StoreFile::readNumber(const char* sql, std::int64_t& number)
{
    Statement statement;
    if (const int result = prepare(sql, statement); result != SQLITE_OK)
        return result;
    if (const int result = sqlite3_step(statement.get()); result != SQLITE_ROW)
        return result;
    number = sqlite3_column_int64(statement.get(), 0);
    return SQLITE_OK;
}

/// SQLite reads and writes the save's pages in the log with the page size of the log's header: where that is
/// larger than the save's, it reads past the end of each page that it writes, and where it is smaller, it
/// reads a part of each page and leaves the rest as it was in memory. The game's own log has the pages of its
/// save.
int StoreFile::checkLog()
{
    const std::optional<LogHeader> log = soundHeaderOf(companionOf(path_, "-wal"));
    if (!log)
        return SQLITE_OK;
    // As SQLite read it: the latest first page, which may be in the log, gives the size.
    std::int64_t pageBytes = 0;
    const int result = readNumber("PRAGMA page_size", pageBytes);
    return result != SQLITE_OK || pageBytes == log->pageBytes ? result : foreignLog;
}

int StoreFile::checkIntegrity()
{
    // The check keeps a bit for each page that the save says it has, which a log can put in the billions,
    // while each page of a sound save lies in the file, whose last page SQLite counts even if it is cut, or
    // in a frame of the log.
    std::int64_t pages = 0;
    std::int64_t pageBytes = 0;
    if (const int result = readNumber("PRAGMA page_count", pages); result != SQLITE_OK)
        return result;
    if (const int result = readNumber("PRAGMA page_size", pageBytes); result != SQLITE_OK)
        return result;
    const auto size = static_cast<std::uintmax_t>(pageBytes);
    if (static_cast<std::uintmax_t>(pages) >
        (bytesIn(path_) + size - 1) / size + bytesIn(companionOf(path_, "-wal")) / size)
        return SQLITE_CORRUPT;

    Statement check;
    if (const int result = prepare("PRAGMA integrity_check(1)", check); result != SQLITE_OK)
        return result;
    if (const int result = sqlite3_step(check.get()); result != SQLITE_ROW)
        return result;
    return bytesOf<std::string>(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

/// Only the objects that the set-up makes, or none in a new file. Another program's table, a trigger or a
/// view could keep the game's values from it, run on its writes or never end. A file that SQLite reads as
/// empty is new only if it is.
int StoreFile::checkSchema()
{
    Statement objects;
    int result = prepare("SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY type, name", objects);
    if (result != SQLITE_OK)
        return result;
    std::vector<SchemaRow> found;
    while ((result = sqlite3_step(objects.get())) == SQLITE_ROW) {
        SchemaRow& row = found.emplace_back();
        for (int column = 0; column < static_cast<int>(row.size()); ++column)
            row[column] = bytesOf<std::string>(objects.get(), column);
    }
    if (result != SQLITE_DONE)
        return result;
    return (found.empty() && isNew_) || std::ranges::equal(found, gameSchema) ? SQLITE_OK : foreignSchema;
}

int StoreFile::readRows()
{
    Statement rows;
    int result = checkSchema();
    if (result == SQLITE_OK)
        result = prepare("SELECT key, value FROM kv", rows);
    if (result != SQLITE_OK)
        return result;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW)
        values_.insert_or_assign(bytesOf<std::string>(rows.get(), 0), valueOf(rows.get(), 1));
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int StoreFile::readWhatWasSaved()
{
    close();
    int result = readCopy();
    if (result != SQLITE_OK) {
        result = connect(immutableUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        if (result == SQLITE_OK)
            result = readRows();
    }
    close();
    return result;
}

/// The latest writes may still be in the write-ahead log, which SQLite cannot always read in a folder that it
/// cannot write to. So the file and its log are read from a copy.
int StoreFile::readCopy()
{
    const PrivateCopy copy(path_);
    if (copy.path().empty())
        return SQLITE_CANTOPEN;
    int result = connect(copy.path(), SQLITE_OPEN_READWRITE);
    if (result == SQLITE_OK)
        result = readRows();
    close();
    return result;
}

/// Leaves the files exactly as they are, which closing otherwise does not.
void StoreFile::close()
{
    if (database_)
        sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database_.reset();
}

bool StoreFile::setAside(std::string_view why)
{
    close();
    values_.clear();

    // A number that none of the files has, so that nothing is renamed over what is there.
    fs::path aside;
    const auto taken = [](const fs::path& path) { return fs::exists(kindOf(path)); };
    for (int number = 1; aside.empty() || std::ranges::any_of(withCompanions(aside), taken); ++number)
        aside = fmt::format("{}.damaged-{}", path_.string(), number);

    // The logs hold the latest values, so they belong with their file.
    const std::vector<fs::path> from = withCompanions(path_);
    const std::vector<fs::path> to = withCompanions(aside);
    for (std::size_t file = 0; file < from.size(); ++file) {
        std::error_code error;
        if (taken(from[file]))
            fs::rename(from[file], to[file], error);
        if (error)
            return false;
    }
    log::warning("the save file {} {}; it is kept as {} and a new one is started", path_.string(), why,
                 aside.string());
    return true;
}

void StoreFile::warnOfLostWrites(std::string_view reason)
{
    if (!std::exchange(hasWarned_, true))
        log::warning("the save file {} cannot be written ({}); progress will be lost on exit", path_.string(),
                     reason);
}

} // namespace engine
