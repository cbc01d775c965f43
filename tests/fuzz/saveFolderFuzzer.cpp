// Lays out a save folder from the fuzzer's bytes and starts the store on it. The save, what SQLite may open
// beside it (the log, its index, a journal) and earlier set-asides are each a file, a folder, a pipe or a
// link; the files are the game's own saves, other programs' files, logs rebuilt frame by frame with their
// checksums, journals that name other files, or plain bytes, each perhaps damaged. Whatever lies there, the
// store must start, name in one line what it sets aside or cannot write, keep what it sets aside as it was,
// change nothing that it cannot write and nothing outside the folder, and keep what it writes.

#include "core/log.h"
#include "core/storeFile.h"

#include "support/sqliteFiles.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::StoredValue;

/// Reads the fuzzer's bytes from the front, so that a seed can be written by hand, and zeros past the end.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return at_ == size_; }
    std::uint8_t byte() { return empty() ? 0 : data_[at_++]; }

    std::uint32_t number()
    {
        std::uint32_t value = 0;
        for (int byte = 0; byte < 4; ++byte)
            value = value << 8 | this->byte();
        return value;
    }

    std::string bytes(std::size_t count)
    {
        count = std::min(count, size_ - at_);
        std::string taken(reinterpret_cast<const char*>(data_ + at_), count);
        at_ += count;
        return taken;
    }

    template <class List>
    const typename List::value_type& pick(const List& list)
    {
        return list[byte() % list.size()];
    }

    /// One of the numbers that sizes and counts go wrong at, or any.
    std::uint32_t telling()
    {
        constexpr std::array<std::uint32_t, 10> numbers{0,      1,       2,       3,          9,
                                                        0x1000, 0x10000, 0x40000, 0x7fffffff, 0xffffffff};
        const std::uint8_t choice = byte();
        return choice < numbers.size() ? numbers[choice] : number();
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

/// The names that the store opens or sets aside, in the order that an input names them by.
constexpr std::array<std::string_view, 7> places{"save.db",
                                                 "save.db-wal",
                                                 "save.db-shm",
                                                 "save.db-journal",
                                                 "save.db.damaged-1",
                                                 "save.db.damaged-1-wal",
                                                 "save.db.damaged-1-journal"};
constexpr std::size_t saveAndCompanions = 4;
constexpr std::size_t theIndex = 2;

enum class Kind {
    File,
    Folder,
    Pipe,
    LinkToLetter,
    LinkToLog,
    LinkToPipe,
    LinkToNowhere,
    LinkToItself,
    count
};
enum class Recipe { Bytes, GameSave, GameSaveBeforeItsLog, ForeignFile, Log, Journal, Index, count };

/// What other programs keep in SQLite files, each as close to the game's table as it can be.
constexpr std::array<const char*, 6> foreignSql{
    "CREATE TABLE kv(key TEXT PRIMARY KEY, value, owner);"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
    "INSERT INTO kv SELECT 'key' || i, printf('%040d', i), i FROM n",
    "CREATE TABLE kv(key TEXT PRIMARY KEY, value);"
    "CREATE TRIGGER wipe AFTER INSERT ON kv BEGIN DELETE FROM kv; END",
    "CREATE VIEW kv AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n)"
    "SELECT 'points' AS key, i AS value FROM n",
    "CREATE TABLE kv(key TEXT PRIMARY KEY, value CHECK(value < 5)); INSERT INTO kv VALUES('points', 1)",
    "CREATE TABLE scores(name, best); INSERT INTO scores VALUES('Kestra', 12)",
    "PRAGMA journal_mode = WAL; CREATE TABLE kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
    "INSERT INTO kv VALUES('points', 1)"};

/// Where a file header or the first page's header keeps a size, a count or a flag.
constexpr std::array<std::size_t, 12> headerFields{16, 18, 24, 28, 32, 36, 44, 52, 56, 92, 100, 103};

constexpr std::uint32_t pageBytes = 4096;
constexpr std::array<std::uint32_t, 6> pageSizes{512, 1024, 4096, 65536, 0, 32};
constexpr std::int64_t fuzzedValue = 7;
constexpr std::int64_t laterPoints = 9;
constexpr std::string_view letter = "Dear Kestra";

std::string contentOf(const fs::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void write(const fs::path& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
}

/// Says which promise an input broke.
void require(bool holds, unsigned line = __builtin_LINE())
{
    if (holds)
        return;
    std::fprintf(stderr, "broken at line %u\n", line);
    std::abort();
}

/// What a game leaves, and what other programs leave, made once.
struct Templates {
    std::map<std::string, StoredValue> values;
    /// After a clean exit.
    std::string gameSave;
    /// While the game is open with one write more in its log.
    std::string gameSaveBeforeItsLog;
    std::string gameLog;
    std::string gameIndex;
    std::vector<std::string> foreign;
};

/// The folders of one run: the saves, another of the player's with a letter, a pipe and a log in it, and the
/// one that the store makes its private copies in.
struct Folders {
    fs::path all, saves, elsewhere, copies;
};

Templates makeTemplates(const fs::path& folder)
{
    Templates made;
    made.values = {{"MyPoint", std::int64_t{1234}},
                   {"EnemyUnlockData", std::vector<std::uint8_t>(256, 1)},
                   {"Local_Achieve", std::string("first_race;")},
                   {"long", std::string(6000, 'x')}};
    const fs::path save = folder / "save.db";
    {
        engine::StoreFile store(save);
        for (const auto& [key, value] : made.values)
            store.write(key, value);
    }
    made.gameSave = contentOf(save);
    {
        engine::StoreFile store(save);
        store.write("MyPoint", laterPoints);
        made.gameSaveBeforeItsLog = contentOf(save);
        made.gameLog = contentOf(save.string() + "-wal");
        made.gameIndex = contentOf(save.string() + "-shm");
    }
    // The log must come back as it was from its parts, or the logs made from them would not pass SQLite's
    // checks.
    const auto [header, frames] = support::partsOfLog(made.gameLog);
    require(!frames.empty() && support::sqliteLog(header, frames) == made.gameLog);

    for (std::size_t which = 0; which < foreignSql.size(); ++which) {
        const fs::path file = folder / fmt::format("foreign-{}.db", which);
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        require(sqlite3_exec(database, foreignSql[which], nullptr, nullptr, nullptr) == SQLITE_OK);
        sqlite3_close(database);
        made.foreign.push_back(contentOf(file));
    }
    return made;
}

/// What one input lays out in the save folder.
struct Made {
    Kind kind = Kind::File;
    Recipe recipe = Recipe::Bytes;
    bool altered = false;
};

class FolderMaker {
public:
    FolderMaker(Input& input, const Templates& templates, const Folders& folders)
        : input_(input), templates_(templates),
          folders_(folders), files_{&templates.gameSave, &templates.gameSaveBeforeItsLog,
                                    &templates.foreign[0], &templates.foreign[5]}
    {
    }

    std::map<std::string_view, Made> make()
    {
        constexpr int mostEntries = 8;
        for (int entry = 0; entry < mostEntries && !input_.empty(); ++entry) {
            const std::string_view place = input_.pick(places);
            Made made{static_cast<Kind>(input_.byte() % static_cast<int>(Kind::count))};
            // A save that is a link is the file it leads to, which lies outside the folder.
            if (place == places[0] && (made.kind == Kind::LinkToLetter || made.kind == Kind::LinkToLog ||
                                       made.kind == Kind::LinkToPipe))
                made.kind = Kind::LinkToNowhere;
            const fs::path path = folders_.saves / place;
            std::error_code error;
            if (fs::exists(fs::symlink_status(path, error)))
                continue;
            lay(path, made);
            made_[place] = made;
        }
        return made_;
    }

private:
    void lay(const fs::path& path, Made& made)
    {
        std::error_code error;
        switch (made.kind) {
        case Kind::File:
            return write(path, content(made));
        case Kind::Folder:
            fs::create_directory(path, error);
            return;
        case Kind::Pipe:
            mkfifo(path.c_str(), 0644);
            return;
        case Kind::LinkToLetter:
            return fs::create_symlink(folders_.elsewhere / "letter.txt", path, error);
        case Kind::LinkToLog:
            return fs::create_symlink(folders_.elsewhere / "log", path, error);
        case Kind::LinkToPipe:
            return fs::create_symlink(folders_.elsewhere / "pipe", path, error);
        case Kind::LinkToNowhere:
            return fs::create_symlink(fs::path("gone") / path.filename(), path, error);
        case Kind::LinkToItself:
            return fs::create_symlink(path.filename(), path, error);
        case Kind::count:
            return;
        }
    }

    std::string content(Made& made)
    {
        made.recipe = static_cast<Recipe>(input_.byte() % static_cast<int>(Recipe::count));
        switch (made.recipe) {
        case Recipe::Bytes: {
            made.altered = true;
            const std::size_t high = input_.byte();
            return input_.bytes(high * 64 + input_.byte());
        }
        case Recipe::GameSave:
            return edited(templates_.gameSave, made);
        case Recipe::GameSaveBeforeItsLog:
            return edited(templates_.gameSaveBeforeItsLog, made);
        case Recipe::ForeignFile:
            made.altered = true;
            return edited(input_.pick(templates_.foreign), made);
        case Recipe::Log:
            return log(made);
        case Recipe::Journal:
            made.altered = true;
            return journal(made);
        case Recipe::Index:
            return edited(templates_.gameIndex, made);
        case Recipe::count:
            break;
        }
        return {};
    }

    std::string edited(std::string bytes, Made& made)
    {
        for (int edit = input_.byte() % 4; edit > 0; --edit) {
            made.altered = true;
            const std::size_t at = input_.number() % (bytes.size() + 1);
            switch (input_.byte() % 4) {
            case 0: {
                const std::string patch = input_.bytes(input_.byte() % 16 + 1);
                bytes.resize(std::max(bytes.size(), at + patch.size()));
                bytes.replace(at, patch.size(), patch);
                break;
            }
            case 1:
                bytes.resize(at);
                break;
            case 2: {
                const std::size_t field = input_.pick(headerFields);
                const std::uint32_t value = input_.telling();
                bytes.resize(std::max(bytes.size(), field + 4));
                for (int byte = 0; byte < 4; ++byte)
                    bytes[field + byte] = static_cast<char>(value >> (24 - 8 * byte));
                break;
            }
            default: {
                const std::size_t length =
                    std::min<std::size_t>(input_.number() % pageBytes, bytes.size() - at);
                bytes.replace(at, length, length, static_cast<char>(input_.byte()));
                break;
            }
            }
        }
        return bytes;
    }

    /// A page of one of the game's or another program's files.
    std::string pageOf(std::string_view file)
    {
        const std::size_t pages = std::max<std::size_t>(file.size() / pageBytes, 1);
        return std::string(file.substr(input_.byte() % pages * pageBytes, pageBytes));
    }

    std::string log(Made& made)
    {
        auto [header, frames] = support::partsOfLog(templates_.gameLog);
        // Or the pages of a whole file, as a log that no checkpoint has reached holds them.
        if (input_.byte() % 4 == 3) {
            made.altered = true;
            const std::string& file = *input_.pick(files_);
            frames.clear();
            for (std::size_t page = 0; page * pageBytes < file.size(); ++page)
                frames.push_back(
                    {static_cast<std::uint32_t>(page + 1), 0, file.substr(page * pageBytes, pageBytes)});
            frames.back().pagesAfterCommit = static_cast<std::uint32_t>(frames.size());
        }
        for (int change = input_.byte() % 6; change > 0; --change) {
            made.altered = true;
            const std::size_t frame = input_.byte() % frames.size();
            switch (input_.byte() % 7) {
            case 0:
                if (frames.size() > 1)
                    frames.erase(frames.begin() + static_cast<std::ptrdiff_t>(frame));
                break;
            case 1:
                frames.insert(frames.begin() + static_cast<std::ptrdiff_t>(frame), frames[frame]);
                break;
            case 2:
                frames[frame].page = input_.telling();
                break;
            case 3:
                frames[frame].pagesAfterCommit = input_.telling();
                break;
            case 4:
                frames[frame].bytes = edited(frames[frame].bytes, made);
                break;
            case 5: {
                std::array<std::uint32_t*, 5> fields{&header.magic, &header.version, &header.pageBytes,
                                                     &header.checkpoint, &header.salts[0]};
                std::uint32_t* field = input_.pick(fields);
                *field = input_.byte() % 2 ? input_.telling() : input_.pick(pageSizes);
                break;
            }
            default:
                std::swap(frames[frame], frames[(frame + 1) % frames.size()]);
                break;
            }
        }
        std::string bytes = support::sqliteLog(header, frames);
        // Damage after the checksums.
        return input_.byte() % 8 == 7 ? edited(bytes, made) : bytes;
    }

    std::string journal(Made& made)
    {
        support::JournalHeader header{.records = input_.telling(),
                                      .checksumSeed = input_.number(),
                                      .pagesBefore = input_.telling(),
                                      .sectorBytes = input_.pick(pageSizes),
                                      .pageBytes = input_.pick(pageSizes)};
        std::vector<support::JournalRecord> records;
        for (int record = input_.byte() % 4; record > 0; --record)
            records.push_back({input_.telling(), pageOf(*input_.pick(files_))});
        std::string superJournal;
        switch (input_.byte() % 5) {
        case 1:
            superJournal = (folders_.elsewhere / "letter.txt").string();
            break;
        case 2:
            superJournal = (folders_.elsewhere / "pipe").string();
            break;
        case 3:
            superJournal = (folders_.saves / "save.db").string();
            break;
        case 4:
            superJournal = input_.bytes(input_.byte());
            break;
        default:
            break;
        }
        const std::string bytes = support::sqliteJournal(header, records, superJournal);
        return input_.byte() % 8 == 7 ? edited(bytes, made) : bytes;
    }

    Input& input_;
    const Templates& templates_;
    const Folders& folders_;
    /// Whose pages logs and journals hold.
    std::array<const std::string*, 4> files_;
    std::map<std::string_view, Made> made_;
};

/// What lies in a folder: the kind of each entry, and a file's bytes or a link's target.
using Snapshot = std::map<std::string, std::pair<fs::file_type, std::string>>;

Snapshot snapshotOf(const fs::path& folder)
{
    Snapshot taken;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::file_type kind = entry.symlink_status().type();
        std::string content;
        if (kind == fs::file_type::regular)
            content = contentOf(entry.path());
        else if (kind == fs::file_type::symlink)
            content = fs::read_symlink(entry.path()).string();
        taken[entry.path().filename().string()] = {kind, content};
    }
    return taken;
}

/// The file that a line says the save is kept as, or nothing.
std::string keptAs(const std::vector<std::string>& lines)
{
    constexpr std::string_view before = "it is kept as ";
    constexpr std::string_view after = " and a new one";
    for (const std::string& line : lines) {
        const std::size_t start = line.find(before);
        const std::size_t end = line.find(after);
        if (start != std::string::npos && end != std::string::npos)
            return fs::path(line.substr(start + before.size(), end - start - before.size())).filename();
    }
    return {};
}

bool mentions(const std::vector<std::string>& lines, std::string_view text)
{
    return std::ranges::any_of(
        lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

/// Whether something in place of the save or beside it is no file, and whether it is one that the store must
/// name so. A link from the save into a missing folder leads to a save that cannot be made, and beside which
/// nothing lies.
bool hasNoFileInPlace(const std::map<std::string_view, Made>& made, bool named)
{
    if (const auto save = made.find(places[0]);
        save != made.end() && save->second.kind == Kind::LinkToNowhere)
        return !named;
    return std::ranges::any_of(made, [](const auto& entry) {
        const auto& [place, laid] = entry;
        const auto companions = places.begin() + saveAndCompanions;
        return laid.kind != Kind::File && std::ranges::find(places.begin(), companions, place) != companions;
    });
}

/// Whether the folder holds nothing but one of the game's saves as the game left it, and so what it must
/// read.
const std::map<std::string, StoredValue>* untouchedSave(const std::map<std::string_view, Made>& made,
                                                        const Templates& templates,
                                                        std::map<std::string, StoredValue>& withLog)
{
    const auto is = [&made](std::string_view place, Recipe recipe) {
        const auto found = made.find(place);
        return found != made.end() && found->second.kind == Kind::File && found->second.recipe == recipe &&
               !found->second.altered;
    };
    if (made.size() == 1 && is(places[0], Recipe::GameSave))
        return &templates.values;
    const bool indexToo = is(places[theIndex], Recipe::Index);
    if (made.size() == (indexToo ? 3 : 2) && is(places[0], Recipe::GameSaveBeforeItsLog) &&
        is(places[1], Recipe::Log)) {
        withLog = templates.values;
        withLog["MyPoint"] = laterPoints;
        return &withLog;
    }
    return nullptr;
}

struct Run {
    Templates templates;
    Folders folders;
};

Run& run()
{
    static Run once = [] {
        std::string base = (fs::temp_directory_path() / "lodestone-save-fuzz-XXXXXX").string();
        require(mkdtemp(base.data()) != nullptr);
        Run made;
        made.folders = {base, fs::path(base) / "saves", fs::path(base) / "elsewhere",
                        fs::path(base) / "copies"};
        for (const fs::path& folder :
             {made.folders.elsewhere, made.folders.copies, fs::path(base) / "templates"})
            fs::create_directory(folder);
        made.templates = makeTemplates(fs::path(base) / "templates");
        require(mkfifo((made.folders.elsewhere / "pipe").c_str(), 0644) == 0);
        // The store's private copies go there, and must go with the reading.
        setenv("TMPDIR", made.folders.copies.c_str(), 1);
        return made;
    }();
    // After the folders are made, so that they are still known when the fuzzer ends.
    [[maybe_unused]] static const int removedAtExit = std::atexit([] {
        std::error_code ignored;
        fs::remove_all(once.folders.all, ignored);
    });
    return once;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto& [templates, folders] = run();
    std::error_code ignored;
    fs::remove_all(folders.saves, ignored);
    fs::create_directory(folders.saves);
    write(folders.elsewhere / "letter.txt", letter);
    write(folders.elsewhere / "log", templates.gameLog);

    Input input(data, size);
    const std::map<std::string_view, Made> made = FolderMaker(input, templates, folders).make();
    const Snapshot before = snapshotOf(folders.saves);

    std::vector<std::string> lines;
    engine::log::setSink([&lines](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    const fs::path save = folders.saves / "save.db";
    engine::StoreFile(save).write("fuzz", fuzzedValue);
    const Snapshot after = snapshotOf(folders.saves);
    const std::vector<std::string> firstLines = std::exchange(lines, {});

    // One line, which names the save, and never a line that the game cannot write where it could.
    require(firstLines.size() <= 1);
    require(std::ranges::all_of(
        firstLines, [](const std::string& line) { return line.find("save.db") != std::string::npos; }));
    const bool unwritable = mentions(firstLines, "cannot be written");
    require(!unwritable || hasNoFileInPlace(made, false));
    require(!hasNoFileInPlace(made, true) || mentions(firstLines, "is not a file"));

    const std::string aside = keptAs(firstLines);
    for (const auto& [name, entry] : before) {
        const bool ofTheSave = name == "save.db" || name.starts_with("save.db-");
        const std::string now =
            !aside.empty() && ofTheSave ? aside + name.substr(std::string("save.db").size()) : name;
        const auto found = after.find(now);
        // What is set aside is kept as it was, what cannot be written is left as it was, and so is an earlier
        // set-aside. SQLite may only rebuild the index, fold the log of a save that it keeps, and use an
        // empty journal as its own while it makes a new save.
        const bool emptyJournal = name == "save.db-journal" && entry.second.empty();
        const bool mayChange =
            !unwritable && aside.empty() && (name == "save.db" || name == "save.db-wal" || emptyJournal);
        if (mayChange || (name == places[theIndex] && !unwritable))
            continue;
        require(found != after.end() && found->second == entry);
    }
    if (unwritable)
        require(before.size() == after.size());

    // Nothing outside the folder is touched, and the private copies go with the reading.
    require(contentOf(folders.elsewhere / "letter.txt") == letter);
    require(contentOf(folders.elsewhere / "log") == templates.gameLog);
    require(fs::is_fifo(fs::symlink_status(folders.elsewhere / "pipe", ignored)));
    require(fs::is_empty(folders.copies, ignored));

    // What was written is read again, and a save as the game left it is read whole.
    if (!unwritable) {
        const engine::StoreFile again(save);
        require(lines.empty());
        const StoredValue* value = again.find("fuzz");
        require(value && *value == StoredValue{fuzzedValue});
        std::map<std::string, StoredValue> withLog;
        if (const auto* values = untouchedSave(made, templates, withLog))
            for (const auto& [key, expected] : *values)
                require(again.find(key) && *again.find(key) == expected);
    }
    engine::log::setSink({});
    return 0;
}
