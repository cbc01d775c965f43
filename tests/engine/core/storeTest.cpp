/*
 * Exercises the save store on real SQLite files: plain values, killed writers, damaged or foreign
 * saves, logs and journals beside them, and places that cannot be written. Raw SQL, rewritten
 * bytes and child processes killed with the save open prepare the folder. Then a new Store is
 * opened on it, and the tests look at its values, at the messages logged and at the files left
 * behind. Openings that could block or never end run in a process of their own with a time limit.
 */
#include "core/store.h"

#include "support/headlessHost.h"
#include "support/ownProcess.h"
#include "support/sqliteFiles.h"
#include "support/unwritable.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>

using namespace engine;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

class Saving : public testing::Test {
protected:
    // Each call opens the save anew. A temporary, as in open().setInt(...), is closed at the end
    // of its statement, so the next open() has to find the value on disk.
    Store open() const { return Store(folder.path()); }

    void runSql(const char* sql) const
    {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        // Closing the last connection folds the log into the file, so contentOf(file) then shows
        // the whole change.
        sqlite3_close(database);
    }

    /// Leaves the last writes in the log, as a game killed before it can fold the log into the file does.
    static void killedWithSaveOpen(const fs::path& saves, const std::function<void(Store&)>& writes)
    {
        // Declared outside the function that the child runs, so that the Store is still open when
        // the child is killed. A local inside it would be closed on return, and its log folded
        // into the file. The parent's copy stays empty.
        std::optional<Store> saved;
        killedAfter([&] { writes(saved.emplace(saves)); });
    }

    void killedAfterSql(const char* sql) const
    {
        // The connection is left open, as closing it would fold the log away.
        killedAfter([this, sql] {
            sqlite3* database = nullptr;
            sqlite3_open(file.c_str(), &database);
            sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
        });
    }

    /// Runs what opens the save in a process that is killed with it open.
    static void killedAfter(const std::function<void()>& opening)
    {
        const pid_t writer = fork();
        if (writer == 0) {
            opening();
            // This signal lets no destructor or exit handler run, so the files stay just as the
            // last write left them.
            kill(getpid(), SIGKILL);
        }
        waitpid(writer, nullptr, 0);
    }

    static std::string contentOf(const fs::path& path)
    {
        // A file that does not exist reads as empty, which the read-only test relies on when there
        // is no log.
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    support::LogRecorder log;
    support::TemporaryFolder folder;
    // Built from the folder's path, so it must be declared after the folder.
    const fs::path file = folder.path() / "save.db";
};

/// Says how two contents differ in one line, instead of showing their bytes.
testing::AssertionResult sameBytes(std::string_view expected, std::string_view actual)
{
    if (expected == actual)
        return testing::AssertionSuccess();
    const auto digest = [](std::string_view bytes) { return std::hash<std::string_view>{}(bytes); };
    // Where one content is the beginning of the other, this is the length of the shorter: 4096 for
    // 8192 bytes expected and their first 4096 found.
    const auto firstDifference = std::ranges::mismatch(expected, actual).in1 - expected.begin();
    return testing::AssertionFailure() << fmt::format(
               "{} bytes (digest {:016x}) where {} (digest {:016x}) were expected, differing from offset {}",
               actual.size(), digest(actual), expected.size(), digest(expected), firstDifference);
}

TEST_F(Saving, ValuesOutliveTheStoreInAFolderThatItMakes)
{
    // Neither folder exists yet. "?" and "%" have a meaning in SQLite's file URIs and must be
    // taken here as plain characters.
    const std::string nested = folder.path() / "new?" / "100%";
    // The length is given because of the zero byte inside: 5 bytes, the zero, a space and two
    // characters of 3 bytes each make 13.
    const std::string awkward("it's \0 磁石", 13);
    const std::vector<std::uint8_t> bytes{0, 255, 0};
    {
        Store saved(nested);
        saved.setInt("points", 1);
        saved.setInt("points", -7);
        saved.setBool("seen", false);
        // A key with a quote in it would end the statement early if it were pasted into the SQL.
        saved.setString("'); DROP TABLE kv; --", awkward);
        saved.setBlob("flags", bytes);
        saved.setBlob("none", {});
        saved.setString("blank", {});
    }

    const Store saved(nested);
    EXPECT_EQ(saved.getInt("points"), -7);
    EXPECT_EQ(saved.getInt("absent", 3), 3);
    EXPECT_FALSE(saved.getBool("seen", true));
    EXPECT_EQ(saved.getString("'); DROP TABLE kv; --"), awkward);
    EXPECT_EQ(saved.getBlob("flags"), bytes);
    EXPECT_THAT(saved.getBlob("none"), IsEmpty());
    EXPECT_EQ(saved.getString("blank"), "");
    EXPECT_THAT(log.problems(), IsEmpty());
}

TEST_F(Saving, AValueOfTheWrongTypeOrRangeIsNamedAndLeftAsItIs)
{
    // Makes the table that the SQL below fills.
    open();
    // The values keep the types they are written with, so '12' stays a text and is no integer. 1
    // << 40 is an integer, but too large for an int. The row without a key must not disturb the
    // reading of the others.
    runSql("INSERT INTO kv VALUES('text', '12'), ('real', 1.5), ('null', NULL), ('huge', 1 << 40), "
           "('blob', x'07'), ('seven', 7), (NULL, 1)");

    const Store saved = open();
    for (const char* key : {"text", "real", "null", "huge", "blob"}) {
        EXPECT_EQ(saved.getInt(key, -1), -1) << key;
        EXPECT_TRUE(log.contains(fmt::format("\"{}\"", key))) << key;
    }
    EXPECT_FALSE(saved.getBool("seven"));
    EXPECT_EQ(saved.getString("seven"), "");
    EXPECT_THAT(saved.getBlob("text"), IsEmpty());
    EXPECT_EQ(saved.getString("text"), "12");
}

TEST_F(Saving, AKilledWriterLosesNoFinishedWrite)
{
    // The longer runs go past the point where the log is folded into the file.
    for (const int writesBeforeKill : {1, 40, 700, 1500}) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(channel[0]);
            Store saved = open();
            // Goes on from the count that the run before left, so the save grows over the four
            // runs.
            for (int count = saved.getInt("count") + 1;; ++count) {
                saved.setInt("count", count);
                // Sent after setInt has returned, so a count that the parent hears belongs to a
                // finished write.
                if (write(channel[1], &count, sizeof count) < 0)
                    _exit(1);
            }
        }

        // With this end closed, read returns 0 once the writer is dead, and the loop below ends.
        close(channel[1]);
        int finished = 0;
        // The loop reads on after the kill, to take in the counts that were sent before the writer
        // died.
        for (int heard = 1; read(channel[0], &finished, sizeof finished) > 0; ++heard) {
            if (heard == writesBeforeKill)
                kill(writer, SIGKILL);
        }
        close(channel[0]);
        waitpid(writer, nullptr, 0);

        EXPECT_GE(finished, writesBeforeKill);
        // The writer may die after a write and before it reports it, so the save may be one ahead
        // of the last count heard, but never behind it.
        EXPECT_THAT(open().getInt("count"), testing::AnyOf(finished, finished + 1));
    }
    EXPECT_THAT(log.problems(), IsEmpty());
}

TEST_F(Saving, EachDamagedFileIsKeptAsideAndTheGameStartsAfresh)
{
    // Long enough to take several pages, so that half of the file, or the bytes from 4096 to 8191,
    // are a real part of the save.
    open().setString("long", std::string(20'000, 'x'));
    const std::string whole = contentOf(file);
    // SQLite reads a file of one byte as an empty database.
    const std::string damagedFiles[] = {
        "x", "This was never a database, and it is long enough to tell.", whole.substr(0, whole.size() / 2),
        std::string(whole).replace(4096, 4096, 4096, '\xff'),
        // A header that asks for a newer writer, after which nothing is written.
        std::string(whole).replace(18, 1, 1, '\x03')};

    int number = 0;
    for (const std::string& damaged : damagedFiles) {
        folder.write("save.db", damaged);
        open().setInt("points", ++number);

        // Files set aside earlier stay in the folder, so the number goes up by one with each
        // damaged file.
        const std::string aside = fmt::format("{}.damaged-{}", file.string(), number);
        EXPECT_TRUE(sameBytes(damaged, contentOf(aside)));
        EXPECT_TRUE(log.contains(aside));
        EXPECT_EQ(open().getInt("points"), number);
        // The save is a new one, and nothing of the damaged one is carried over.
        EXPECT_EQ(open().getString("long"), "");
    }
}

TEST_F(Saving, ASaveReachedThroughALinkIsReadWithTheLogBesideWhatItLeadsTo)
{
    const support::TemporaryFolder elsewhere;
    const fs::path progress = elsewhere.path() / "progress.db";
    fs::create_symlink(progress, file);
    // This first write is folded into the file when the Store closes. The 6 below is then in the
    // log alone.
    open().setInt("points", 5);
    killedWithSaveOpen(folder.path(), [](Store& saved) { saved.setInt("points", 6); });
    ASSERT_TRUE(fs::exists(progress.string() + "-wal"));
    // Without its index the log cannot be read in place, and a copy of both is read.
    fs::remove(progress.string() + "-shm");

    // Neither the link's folder nor the file's can be written, so no new index can be made beside
    // the log.
    const support::Unwritable unwritable{folder.path(), elsewhere.path()};
    EXPECT_EQ(open().getInt("points"), 6);
}

TEST_F(Saving, ALinkIntoAMissingFolderMakesNoFolderThere)
{
    // Such as a drive that is not mounted now.
    const fs::path missing = folder.path() / "unmounted";
    fs::create_symlink(missing / "save.db", file);
    Store saved = open();
    saved.setInt("points", 5);

    EXPECT_EQ(saved.getInt("points"), 5);
    EXPECT_FALSE(fs::exists(missing));
    // The failed opening and the write after it give one message together.
    EXPECT_EQ(log.count("cannot be written"), 1);
}

TEST_F(Saving, AFileThatTheGameDidNotWriteIsKeptAsideWhole)
{
    struct Case {
        const char* name;
        /// Run on a save that holds one point.
        const char* sql;
    };
    for (const Case& foreign :
         {Case{"another program's table", "DROP TABLE kv; CREATE TABLE scores(name, best); "
                                          "INSERT INTO scores VALUES('Kestra', 12)"},
          {"a renamed table", "ALTER TABLE kv RENAME TO old"},
          {"a column more", "ALTER TABLE kv ADD COLUMN owner"},
          {"no primary key",
           "CREATE TABLE copy AS SELECT * FROM kv; DROP TABLE kv; ALTER TABLE copy RENAME TO kv"},
          {"a trigger that empties it", "CREATE TRIGGER wipe AFTER INSERT ON kv BEGIN DELETE FROM kv; END"},
          {"another index", "CREATE INDEX byValue ON kv(value)"},
          {"a view beside it", "CREATE VIEW everything AS SELECT * FROM kv"}}) {
        SCOPED_TRACE(foreign.name);
        open().setInt("points", 1);
        runSql(foreign.sql);
        // Taken after the SQL, since the foreign save must be kept as it was found, changes
        // included.
        const std::string before = contentOf(file);

        open().setInt("points", 2);
        // A second opening must take the fresh save for the game's own. If it did not, it would
        // set that aside too, and there would be a second message.
        open().setInt("cars", 3);

        const std::string aside = file.string() + ".damaged-1";
        EXPECT_TRUE(sameBytes(before, contentOf(aside)));
        EXPECT_EQ(log.count(aside), 1);
        EXPECT_THAT(log.problems(), ElementsAre(HasSubstr("was not written by the game")));
        const Store saved = open();
        EXPECT_EQ(saved.getInt("points"), 2);
        EXPECT_EQ(saved.getInt("cars"), 3);

        log.clear();
        // Empties the folder, so that the next case starts from a new save and its file is again
        // given the number 1.
        for (const auto& entry : fs::directory_iterator(folder.path()))
            fs::remove(entry.path());
    }
}

TEST_F(Saving, AFileThatTheGameDidNotWriteIsNotReadWhereItCannotBeKeptAside)
{
    // The view bears the name and the columns of the game's table, so a plain read of "points"
    // would run it.
    runSql("CREATE VIEW kv AS WITH RECURSIVE counted(number) AS (SELECT 1 UNION ALL SELECT number + 1 FROM "
           "counted) SELECT 'points' AS key, number AS value FROM counted");
    const auto playOn = [this] {
        // The save can be neither moved nor replaced, which leaves the choice between reading it
        // and playing without it. The default of -1 shows that it was not read.
        const support::Unwritable unwritable{folder.path()};
        Store saved = open();
        EXPECT_EQ(saved.getInt("points", -1), -1);
        EXPECT_THAT(log.problems(),
                    ElementsAre(HasSubstr("cannot be written (it holds what the game never made)")));
    };
    // A view that never ends would be read forever.
    EXPECT_TRUE(support::inOwnProcess(playOn, std::chrono::seconds(20)));
    // Or the folder could not go with the test.
    fs::permissions(folder.path(), fs::perms::owner_all);
}

TEST_F(Saving, SomethingThatIsNoFileInPlaceOfTheSaveIsNamedAndNeverOpened)
{
    const auto makePipe = [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); };
    const auto makeFolder = [](const fs::path& path) { fs::create_directory(path); };
    // A log of another save, whose last write is 7 points, which SQLite would not open through a link.
    const support::TemporaryFolder elsewhere;
    killedWithSaveOpen(elsewhere.path(), [](Store& saved) { saved.setInt("points", 7); });
    const auto makeLink = [&elsewhere](const fs::path& path) {
        fs::create_symlink(elsewhere.path() / "save.db-wal", path);
    };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* companion;
    };
    for (const Case& odd : {Case{"a pipe", makePipe, ""},
                            {"a folder", makeFolder, ""},
                            {"a pipe for the log", makePipe, "-wal"},
                            {"a pipe for the index", makePipe, "-shm"},
                            {"a pipe for the journal", makePipe, "-journal"},
                            {"a link for the log", makeLink, "-wal"}}) {
        SCOPED_TRACE(odd.name);
        open().setInt("points", 1);
        const std::string before = contentOf(file);
        const fs::path noFile = file.string() + odd.companion;
        // For a pipe or a folder in place of the save, this takes the save itself away. A
        // companion that is not there is no error.
        fs::remove(noFile);
        odd.make(noFile);
        // Looks at the link itself and not at what it leads to.
        const fs::file_type kind = fs::symlink_status(noFile).type();

        const auto playOn = [this, &noFile, &odd] {
            Store saved = open();
            // The file itself is read where it is a file.
            EXPECT_EQ(saved.getInt("points"), *odd.companion ? 1 : 0);
            saved.setInt("points", 2);
            EXPECT_EQ(saved.getInt("points"), 2);
            EXPECT_THAT(log.problems(), ElementsAre(AllOf(HasSubstr(noFile.string() + " is not a file"),
                                                          HasSubstr("cannot be written"))));
        };
        // A blocked open would never end.
        EXPECT_TRUE(support::inOwnProcess(playOn, std::chrono::seconds(20)));
        // What stood in the way is still there, and nothing has taken its place.
        EXPECT_EQ(fs::symlink_status(noFile).type(), kind);
        if (*odd.companion) {
            // The 2 points lasted for that process alone, and the save on disk still has its 1.
            EXPECT_TRUE(sameBytes(before, contentOf(file)));
        }
        // A link is removed here without what it leads to, so the log elsewhere serves another
        // case.
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
    }
}

TEST_F(Saving, AFolderThatCannotBeMadeWarnsOnceAndValuesLastForTheProcess)
{
    // A file stands where a folder would have to be, so no folder can be made below it.
    folder.write("taken", "by a file");
    Store saved(folder.path() / "taken" / "saves");
    saved.setInt("points", 5);
    saved.setInt("points", 6);

    EXPECT_EQ(saved.getInt("points"), 6);
    EXPECT_EQ(log.count("cannot be written"), 1);
}

TEST_F(Saving, AReadOnlyFolderStillGivesEveryFinishedWrite)
{
    const std::string writeAheadLog = file.string() + "-wal";
    open().setInt("points", 5);
    // The copies that are read from go with the reading.
    const support::TemporaryFolder copies;
    fs::permissions(copies.path(), fs::perms::all);
    const char* temporaryFolder = std::getenv("TMPDIR");
    // Copied now, since the text that getenv points to may change with setenv.
    const std::optional<std::string> earlierTemporaryFolder =
        temporaryFolder ? std::optional<std::string>(temporaryFolder) : std::nullopt;
    // Temporary copies go to a folder of the test's own, where one left behind would be seen.
    setenv("TMPDIR", copies.path().c_str(), 1);

    // First with the file folded up, then with the last write in the log alone, and then with the log but
    // without the index that SQLite keeps beside it.
    for (const int round : {1, 2, 3}) {
        SCOPED_TRACE(round);
        if (round > 1) {
            // Each round after the first adds a point: 5, then 6, then 7, which is 4 + round.
            killedWithSaveOpen(folder.path(),
                               [](Store& saved) { saved.setInt("points", saved.getInt("points") + 1); });
            ASSERT_TRUE(fs::exists(writeAheadLog));
        }
        if (round == 3)
            fs::remove(file.string() + "-shm");

        const std::string before = contentOf(file) + contentOf(writeAheadLog);
        {
            // Locals end in reverse order, so the Store is closed while the folder still cannot be
            // written.
            const support::Unwritable unwritable{folder.path()};
            Store saved = open();
            EXPECT_EQ(saved.getInt("points"), 4 + round);
            saved.setInt("points", 100);
            EXPECT_EQ(saved.getInt("points"), 100);
        }
        // The 100 points must have reached neither the file nor the log.
        EXPECT_TRUE(sameBytes(before, contentOf(file) + contentOf(writeAheadLog)));
        EXPECT_TRUE(fs::is_empty(copies.path()));
    }
    if (earlierTemporaryFolder)
        setenv("TMPDIR", earlierTemporaryFolder->c_str(), 1);
    else
        unsetenv("TMPDIR");
    // One message for each of the three rounds, though the save is both read and written in them.
    EXPECT_EQ(log.count("cannot be written"), 3);
    EXPECT_THAT(log.problems(), Each(HasSubstr("cannot be written")));
}

TEST_F(Saving, ASaveBesideAJournalIsSetAsideWholeWithItAndNeverRolledBack)
{
    const support::TemporaryFolder elsewhere;
    const fs::path playersFile = elsewhere.path() / "letter.txt";
    const fs::path pipe = elsewhere.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    struct Case {
        const char* name;
        std::string journal;
    };
    // Each names fewer pages than the save has, which a roll-back would cut it to.
    for (const Case& beside :
         {Case{"one that names a file of the player's", support::sqliteJournal(3, playersFile.string())},
          {"one that names a pipe", support::sqliteJournal(3, pipe.string())},
          {"one of two pages", support::sqliteJournal(2)}}) {
        SCOPED_TRACE(beside.name);
        // Written again for each case, so that the check at the end does not depend on the case
        // before.
        elsewhere.write("letter.txt", "Dear Kestra");
        // At SQLite's usual 4,096 bytes a page this takes at least 8 pages, more than the 2 or 3
        // that the journals name.
        open().setString("long", std::string(30'000, 'x'));
        const std::string before = contentOf(file);
        folder.write("save.db-journal", beside.journal);

        const auto playOn = [this] {
            open().setInt("points", 2);
            // Read from a second opening, so the value comes from the fresh save on disk.
            EXPECT_EQ(open().getInt("points"), 2);
        };
        // An open of the pipe would never end.
        EXPECT_TRUE(support::inOwnProcess(playOn, std::chrono::seconds(20)));

        const std::string aside = file.string() + ".damaged-1";
        EXPECT_TRUE(sameBytes(before, contentOf(aside)));
        EXPECT_TRUE(sameBytes(beside.journal, contentOf(aside + "-journal")));
        // SQLite opens the file that a journal names when it rolls back, and may delete it.
        EXPECT_EQ(contentOf(playersFile), "Dear Kestra");
        EXPECT_FALSE(fs::exists(file.string() + "-journal"));
        for (const auto& entry : fs::directory_iterator(folder.path()))
            fs::remove(entry.path());
    }
}

TEST_F(Saving, ASetAsideTakesANumberThatNoneOfItsFilesHasAndKeepsItsLog)
{
    open().setInt("points", 1);
    // The index makes the save a foreign one, which is what has it set aside.
    runSql("CREATE INDEX byValue ON kv(value)");
    killedAfterSql("INSERT INTO kv VALUES('cars', 3)");
    const std::string before = contentOf(file);
    // This hides the fixture's recorder of the same name, which is reached as this->log below.
    const std::string log = contentOf(file.string() + "-wal");
    ASSERT_FALSE(log.empty());
    // Number 1 is taken by a log alone. A save set aside under it would have this log beside it as
    // if it were its own.
    folder.write("save.db.damaged-1-wal", "a log that lost its file");

    open().setInt("points", 2);

    const std::string aside = file.string() + ".damaged-2";
    EXPECT_TRUE(sameBytes(before, contentOf(aside)));
    // The cars were written to the log and not to the file, so this log is the one place that
    // holds them.
    EXPECT_TRUE(sameBytes(log, contentOf(aside + "-wal")));
    EXPECT_EQ(contentOf(file.string() + ".damaged-1-wal"), "a log that lost its file");
    EXPECT_EQ(open().getInt("points"), 2);
    EXPECT_THAT(this->log.problems(), ElementsAre(HasSubstr(aside)));
}

TEST_F(Saving, AnEmptyFileIsANewGameUnlessALogLiesBesideIt)
{
    folder.write("save.db", "");
    open().setInt("points", 1);
    EXPECT_EQ(open().getInt("points"), 1);
    EXPECT_THAT(log.problems(), IsEmpty());

    // SQLite would delete the log of a file that has lost its pages, and it reads one byte as none.
    int number = 0;
    for (const std::uintmax_t bytesLeft : {0, 1}) {
        killedWithSaveOpen(folder.path(), [](Store& saved) { saved.setInt("points", 2); });
        const std::string lastWrites = contentOf(file.string() + "-wal");
        ASSERT_FALSE(lastWrites.empty());
        // Cuts the file to nothing, or to one byte, while the log beside it keeps the last writes.
        fs::resize_file(file, bytesLeft);
        log.clear();
        open().setInt("points", 3);

        const std::string aside = fmt::format("{}.damaged-{}", file.string(), ++number);
        EXPECT_TRUE(sameBytes(lastWrites, contentOf(aside + "-wal")));
        EXPECT_EQ(open().getInt("points"), 3);
        EXPECT_THAT(log.problems(), ElementsAre(HasSubstr(aside)));
    }
}

TEST_F(Saving, ASaveBesideALogThatTheGameNeverWroteIsSetAsideWithIt)
{
    struct Case {
        const char* name;
        std::function<void(support::LogHeader&)> change;
    };
    // SQLite refuses to open a save beside a log of another version, so that nothing would ever be written
    // again. It reads and writes the pages in a log by the log's page size, past the end of each of the
    // save's smaller pages, or into a part of each larger one.
    for (const Case& foreign :
         {Case{"another version", [](support::LogHeader& header) { header.version += 1; }},
          {"larger pages", [](support::LogHeader& header) { header.pageBytes = 65536; }},
          {"smaller pages", [](support::LogHeader& header) { header.pageBytes = 1024; }}}) {
        SCOPED_TRACE(foreign.name);
        open().setInt("points", 1);
        killedWithSaveOpen(folder.path(), [](Store& saved) { saved.setInt("points", 2); });
        // The log is taken apart, its header is changed, and it is put together again with the
        // frames that the killed game wrote.
        auto [header, frames] = support::partsOfLog(contentOf(file.string() + "-wal"));
        // Without frames there would be no pages for the changed header to apply to.
        ASSERT_FALSE(frames.empty());
        foreign.change(header);
        const std::string log = support::sqliteLog(header, frames);
        folder.write("save.db-wal", log);
        const std::string before = contentOf(file);

        open().setInt("points", 3);

        EXPECT_TRUE(sameBytes(before, contentOf(file.string() + ".damaged-1")));
        EXPECT_TRUE(sameBytes(log, contentOf(file.string() + ".damaged-1-wal")));
        EXPECT_EQ(open().getInt("points"), 3);
        // The save itself is sound in these cases, so the message must name the log as the reason.
        EXPECT_THAT(this->log.problems(), ElementsAre(HasSubstr("a log that the game never wrote")));

        this->log.clear();
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
    }
}

TEST_F(Saving, ALogThatGivesTheSaveMorePagesThanBothHoldIsDamage)
{
    // SQLite's check of the save would keep a bit for each of them, half a gigabyte, where the game may spend
    // 200 MB in all.
    constexpr std::uint32_t mostPages = 0xffffffff;
    // 16 << 20 is 16 MiB, far below the 512 MiB that a bit for each of 2 to the power of 32 pages
    // takes.
    constexpr sqlite3_int64 fewMegabytes = 16 << 20;
    open().setInt("points", 1);
    killedWithSaveOpen(folder.path(), [](Store& saved) { saved.setInt("points", 2); });
    auto [header, frames] = support::partsOfLog(contentOf(file.string() + "-wal"));
    ASSERT_FALSE(frames.empty());
    // The last frame is the one that completes the write, and SQLite takes the size of the save
    // from it.
    frames.back().pagesAfterCommit = mostPages;
    const std::string log = support::sqliteLog(header, frames);
    folder.write("save.db-wal", log);
    // Where the save's header gives no count, as writers before the log was made left it, the log's is taken.
    constexpr std::size_t pageCountAt = 28;
    folder.write("save.db", std::string(contentOf(file)).replace(pageCountAt, 4, 4, '\0'));

    // Sets the mark back to what is in use now, so that the check below measures this opening
    // alone.
    sqlite3_memory_highwater(1);
    open().setInt("points", 3);

    EXPECT_LT(sqlite3_memory_highwater(0), fewMegabytes);
    EXPECT_TRUE(sameBytes(log, contentOf(file.string() + ".damaged-1-wal")));
    EXPECT_EQ(open().getInt("points"), 3);
    EXPECT_THAT(this->log.problems(), ElementsAre(HasSubstr("is damaged")));
}

/// Root writes past a file's permissions, so where they must hold, the part runs as nobody, who is given the
/// folder.
void asOwnerOf(const fs::path& folder, const std::function<void()>& part)
{
    EXPECT_TRUE(support::inOwnProcess([&folder, &part] {
        constexpr uid_t nobody = 65534;
        // Any other user is already bound by the permissions, and the part runs as it is.
        if (geteuid() == 0) {
            // lchown changes a link itself and leaves what it leads to alone.
            for (const auto& entry : fs::recursive_directory_iterator(folder))
                ASSERT_EQ(lchown(entry.path().c_str(), nobody, nobody), 0);
            ASSERT_EQ(chown(folder.c_str(), nobody, nobody), 0);
            // The group goes first, because after setuid the process may no longer change it.
            ASSERT_EQ(setgid(nobody), 0);
            ASSERT_EQ(setuid(nobody), 0);
        }
        part();
    }));
}

TEST_F(Saving, ASaveThatThePlayerCannotWriteIsSaidAtStartUpAndWrittenOnceItCan)
{
    for (const bool readBefore : {false, true}) {
        SCOPED_TRACE(readBefore ? "with the log and index that an earlier game made for it" : "alone");
        open().setInt("points", 1);
        asOwnerOf(folder.path(), [this, readBefore] {
            fs::permissions(file, fs::perms::owner_read);
            if (readBefore) {
                // As the game did before it said so at start-up: the log and index are made read-only too.
                sqlite3* database = nullptr;
                sqlite3_open(file.c_str(), &database);
                EXPECT_EQ(sqlite3_exec(database, "SELECT * FROM kv", nullptr, nullptr, nullptr), SQLITE_OK);
                sqlite3_close(database);
            } else {
                Store saved = open();
                EXPECT_THAT(log.problems(),
                            ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("cannot be written"))));
                // The save can still be read, though not written.
                EXPECT_EQ(saved.getInt("points"), 1);
            }

            // This is done for the save alone. A log or index left read-only beside it keeps its
            // permissions, and the next write must succeed all the same.
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
            log.clear();
            open().setInt("points", 3);
            EXPECT_EQ(open().getInt("points"), 3);
            EXPECT_THAT(log.problems(), IsEmpty());
        });
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
    }
}

TEST_F(Saving, WhatTheFileHoldsIsNeverRun)
{
    // The schema check refuses first whatever would be run, so the game's connection itself is asked.
    static sqlite3* lastOpened = nullptr;
    // SQLite calls this for each connection that it opens, and the last one is remembered. The
    // function captures nothing, as it must become a plain pointer, so it can reach lastOpened
    // only because that is static.
    const auto entryPoint =
        reinterpret_cast<void (*)()>(+[](sqlite3* database, const char**, const sqlite3_api_routines*) {
            lastOpened = database;
            return SQLITE_OK;
        });
    sqlite3_auto_extension(entryPoint);
    // Must stay open until the settings have been asked for, since closing it would leave
    // lastOpened pointing at a connection that is gone.
    const Store saved = open();
    // Otherwise connections opened by later tests would be caught as well.
    sqlite3_cancel_auto_extension(entryPoint);

    // Both start at the opposite of what is expected, so a call that filled in nothing would fail
    // the test. The -1 below asks for a setting without changing it.
    int defensive = 0;
    int trustsSchema = 1;
    sqlite3_db_config(lastOpened, SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive);
    sqlite3_db_config(lastOpened, SQLITE_DBCONFIG_TRUSTED_SCHEMA, -1, &trustsSchema);
    EXPECT_EQ(defensive, 1);
    EXPECT_EQ(trustsSchema, 0);
}

} // namespace
