#include "host/saveFolderLock.h"
#include "support/headlessHost.h"
#include "support/ownProcess.h"
#include "support/unwritable.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <optional>

namespace {

using desktop::SaveFolderLock;
using namespace testing;
namespace fs = std::filesystem;

TEST(SaveFolderLock, ALockInAnOddPlaceIsNamedOrStillHoldsAndNeverWaits)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        /// Whether it can still keep a second copy off, or is named in one line with this cause.
        bool holds;
        const char* cause = "";
        /// Whether the folder and what is in it are made unwritable for whoever runs the test.
        bool unwritable = false;
    };
    for (const Case& odd :
         {Case{"a link to nowhere", [](const fs::path& lock) { fs::create_symlink("gone/save.lock", lock); },
               false, "No such file or directory"},
          {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }, true},
          {"a pipe that cannot be written",
           [](const fs::path& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0444), 0); }, true, "", true},
          {"nothing, in a folder that cannot be written", [](const fs::path&) {}, false, "Permission denied",
           true}}) {
        SCOPED_TRACE(odd.name);
        const support::TemporaryFolder saves;
        const fs::path lock = saves.path() / "save.lock";
        odd.make(lock);

        const auto takeTwoLocks = [&] {
            std::optional<support::Unwritable> unwritable;
            if (odd.unwritable)
                unwritable.emplace(std::initializer_list{saves.path()});
            const support::LogRecorder log;
            const SaveFolderLock first(saves.path());
            EXPECT_FALSE(first.heldByAnother());
            EXPECT_EQ(SaveFolderLock(saves.path()).heldByAnother(), odd.holds);
            if (odd.holds)
                EXPECT_THAT(log.problems(), IsEmpty());
            else
                EXPECT_THAT(log.problems(),
                            ElementsAre(AllOf(HasSubstr(lock.string()), HasSubstr("cannot be opened"),
                                              HasSubstr(odd.cause))));
        };
        // An open that waited would never end.
        EXPECT_TRUE(support::inOwnProcess(takeTwoLocks, std::chrono::seconds(20)));
        // Or the folder could not go with the test.
        fs::permissions(saves.path(), fs::perms::owner_all);
    }
}

} // namespace
