/*
 * Checks that scheduled reminders carry over from one run to the next, and that queued programs
 * run in order. Open builds a new Notifications on the same folder, which stands for a later run:
 * what it knows of earlier reminders comes from there. The desktop's commands land in a list whose
 * arguments the tests read.
 */
#include <gmock/gmock.h>

#include "platform/services/desktop_notifier.h"
#include "platform/services/programs.h"
#include "platform/storage/files.h"

namespace hm {
namespace {

using testing::Contains, testing::IsEmpty;

/// The desktop's commands are only written down.
class NotificationsTest : public testing::Test {
protected:
    Notifications Open() {
        Notifications notifications(folder.path(), &desktop);
        notifications.RegisterChannel({.id = "news"});
        return notifications;
    }

    TemporaryFolder folder;
    std::vector<std::vector<std::string>> commands;
    // Declared after the folder and the list, because it takes the path when it is built and its
    // callback writes to the list.
    DesktopNotifier desktop{folder.path(), [this](auto command) { commands.push_back(command); }};
    const Notification reminder{
        .channel = "news", .title = "Title", .body = "-5 $HOME", .fireTime = {2026, 3, 9, 7, 5, 0}};
};

TEST_F(NotificationsTest, ALaterRunStopsTheTimerOfAnEarlierOne) {
    const int id = Open().Send(reminder);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_THAT(commands[0], Contains("--on-calendar=2026-03-09 07:05:00"));
    // systemd reads $$ as a plain dollar sign, so the variable's name is shown and not its value.
    EXPECT_EQ(commands[0].back(), "-5 $$HOME");

    Notifications later = Open();
    later.CancelAll();
    later.Cancel(id);
    // Cancel finds nothing left to stop after CancelAll, so the two calls add a single command.
    ASSERT_EQ(commands.size(), 2u);
    const std::string timer = commands[1].back();
    EXPECT_THAT(commands[0], Contains("--unit=" + timer.substr(0, timer.rfind(".timer"))));
    EXPECT_NE(Open().Send(reminder), id);
}

TEST_F(NotificationsTest, ADamagedScheduleStartsAfresh) {
    // In turn: text cut off in the middle, a root of the wrong kind, and an id that is not a
    // number.
    for (const char* text : {"{\"last", "[]", R"({"lastId": 3, "scheduled": [{"id": "x"}]})"}) {
        ReplaceFile(folder.path() + "/notifications.json", text, Durability::Cached);
        EXPECT_THAT(Open().scheduled(), IsEmpty());
        Open().Send(reminder);
        EXPECT_EQ(Open().scheduled().size(), 1u);
    }
}

TEST(ProgramQueueTest, RunsInOrderWithoutAShellAndPastAMissingProgram) {
    const TemporaryFolder folder;
    const std::string first = folder.path() + "/a b; $(c)";
    const std::string second = folder.path() + "/moved";
    {
        ProgramQueue programs;
        programs.Run({"touch", first});
        programs.Run({"no-such-program"});
        // mv can succeed only once touch has made the file, which proves the order. The result is
        // looked for after the block has destroyed the queue.
        programs.Run({"mv", first, second});
    }
    EXPECT_TRUE(ReadWholeFile(second));
}

}  // namespace
}  // namespace hm
