// The save and the session stay the user's alone, whatever an earlier run or another user left in the data folder.

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/services/session_file.h"
#include "platform/storage/save_file.h"
#include "platform/storage/save_format.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

/// The type and mode bits in octal, as `ls` would give them: "100600" is a private file.
std::string ModeOf(const fs::path& path) {
    // lstat describes a link itself, not what it points to, so a link left in place of the file
    // would not pass as a private file.
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return fmt::format("{:o}", status.st_mode);
}

class PrivateFilesTest : public testing::Test {
protected:
    // Under umask 000 every file and folder made with the default modes is open to all.
    void SetUp() override { umask_ = umask(0); }
    // The mask belongs to the whole process, so the earlier one is put back for the tests that
    // follow.
    void TearDown() override { umask(umask_); }

    TemporaryFolder root;
    // Neither folder of this path exists at first, so a test can see with which mode each is made.
    // It is built from `root`, which must stay declared before it.
    const fs::path folder = fs::path(root.path()) / "share" / "hearthmark";

private:
    mode_t umask_ = 0;
};

TEST_F(PrivateFilesTest, TheSaveAndTheSessionAreWrittenPrivatelyOverAnyLeftover) {
    const fs::path elsewhere = fs::path(root.path()) / "elsewhere";
    const struct Leftover {
        const char* kind;
        // Puts the leftover at the given path before the writer runs.
        std::function<void(const fs::path&)> plant;
    } leftovers[] = {
        {"nothing", [](const fs::path&) {}},
        {"a file open to all",
         [](const fs::path& at) {
             // Made under the open mask and then opened fully, so a writer that reused this file
             // and its mode would fail the check for 600.
             std::ofstream(at) << "old";
             fs::permissions(at, fs::perms::all);
         }},
        {"a link to a file elsewhere", [&](const fs::path& at) { fs::create_symlink(elsewhere, at); }},
        {"a dangling link", [&](const fs::path& at) { fs::create_symlink(elsewhere.string() + "-gone", at); }},
        {"an empty folder", [](const fs::path& at) { fs::create_directory(at); }},
    };
    const struct Writer {
        const char* file;
        std::function<bool()> writeAndReadBack;
    } writers[] = {
        {"save.json",
         [&] {
             Preferences preferences;
             {
                 // The block ends the SaveFile before the file is read back, and the test counts
                 // on the save being on disk by then. The preferences are declared outside because
                 // the SaveFile works with them until its end.
                 SaveFile file(folder, preferences);
                 preferences.Set(Preferences::Store::Second, "gold", 7);
             }
             const auto saved = DecodeSave(ReadWholeFile(folder / "save.json").value_or(""));
             return saved && saved->Find(Preferences::Store::Second, "gold");
         }},
        {"session.json",
         [&] {
             fs::create_directories(folder);
             const SessionFile session(folder / "session.json", "https://records.example", Durability::Cached);
             session.Store(UserSession{{"ab12", ""}, "cd34"});
             // Reading the session back shows that a private mode does not come at the cost of a
             // broken file.
             return session.Load().has_value();
         }},
    };

    for (const Writer& writer : writers) {
        for (const Leftover& leftover : leftovers) {
            SCOPED_TRACE(std::string(writer.file) + " over " + leftover.kind);
            // Each of the ten pairs starts from a new folder and a new file elsewhere, so no pair
            // sees what an earlier one wrote.
            fs::remove_all(folder);
            fs::remove(elsewhere);
            std::ofstream(elsewhere) << "not the game's";
            fs::create_directories(folder);
            // The leftover takes the name of the target with .tmp added. The test depends on the
            // writers using that name for their temporary file; if it changes there, it must
            // change here too.
            leftover.plant(folder / (std::string(writer.file) + ".tmp"));

            ASSERT_TRUE(writer.writeAndReadBack());
            EXPECT_EQ(ModeOf(folder / writer.file), "100600");
            // Writing through the planted link would have replaced this text.
            EXPECT_EQ(ReadWholeFile(elsewhere), "not the game's");
            // symlink_status does not follow links. A plain exists would report a dangling link as
            // absent and miss one that was left behind.
            EXPECT_FALSE(fs::exists(fs::symlink_status(folder / (std::string(writer.file) + ".tmp"))));
        }
    }
}

TEST_F(PrivateFilesTest, AFolderThatTheGameMakesIsPrivateAndOneInTheWayIsReported) {
    Preferences preferences;
    { SaveFile file(folder, preferences); }
    // 40 marks a folder and 700 gives access to its owner alone. The parent was missing too, so it
    // must be made just as private.
    EXPECT_EQ(ModeOf(folder), "40700");
    EXPECT_EQ(ModeOf(folder.parent_path()), "40700");
    // The lock file stays behind after the first SaveFile. Opened to all here, it must be narrowed
    // to 600 by the next one, though it already exists.
    fs::permissions(folder / "lock", fs::perms::all);
    { SaveFile file(folder, preferences); }
    EXPECT_EQ(ModeOf(folder / "lock"), "100600");
    // A folder that the player made keeps the mode they gave it.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    { SaveFile file(folder, preferences); }
    EXPECT_EQ(ModeOf(folder), "40750");

    std::ofstream(fs::path(root.path()) / "file") << "";
    // A plain file stands where a parent folder is needed, so the folder cannot be made and the
    // constructor must throw instead of going on without a save.
    EXPECT_THROW(SaveFile(root.path() + "/file/hearthmark", preferences), std::system_error);
}

}  // namespace
}  // namespace hm
