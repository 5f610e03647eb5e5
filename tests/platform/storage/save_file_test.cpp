/*
 * Checks that preferences survive on disk whatever happens to the file, the disk or the process.
 * Constructing a SaveFile loads the folder's save into the Preferences it is given, and destroying
 * it writes pending changes, so scopes in the tests stand for one run of a program after another.
 * Some checks read the file back through DecodeSave instead, apart from the object under test.
 * Only one SaveFile may hold a folder at a time, so each must be gone before the next opens.
 */
#include "platform/storage/save_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/storage/save_format.h"

namespace hm {
namespace {

using Store = Preferences::Store;
using namespace std::chrono_literals;

// A missing key reads as 0, while a value stored as another type throws std::bad_variant_access.
int IntOf(const Preferences& preferences, const char* key) {
    const PreferenceValue* value = preferences.Find(Store::Second, key);
    return value ? std::get<int>(*value) : 0;
}

/// Makes every write beyond that many bytes of a file fail while it lives, as on a full disk.
class FileSizeLimit {
public:
    // By default SIGXFSZ ends the process; while it is ignored, an oversized write returns an
    // error instead.
    explicit FileSizeLimit(rlim_t bytes) : ignored_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops, since an unprivileged process could not raise a lowered hard
        // limit again in the destructor.
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, ignored_);
    }

private:
    rlimit before_{};
    void (*ignored_)(int);
};

class SaveFileTest : public testing::Test {
protected:
    void SaveGold(int gold) {
        SaveFile file(folder.path(), preferences);
        preferences.Set(Store::Second, "gold", gold);
    }
    /// Waits for the writer to put that much gold on disk, without asking it to.
    bool GoldReachesDisk(int gold) const {
        // 3000 tries 10 ms apart give the writer at least 30 seconds, and a file that is missing
        // or does not decode is just one more failed try.
        for (int attempt = 0; attempt < 3000; ++attempt, std::this_thread::sleep_for(10ms)) {
            const auto saved = DecodeSave(ReadWholeFile(path).value_or(""));
            if (saved && IntOf(*saved, "gold") == gold) return true;
        }
        return false;
    }

    TemporaryFolder folder;
    const std::string path = folder.path() + "/save.json";
    Preferences preferences;
};

TEST_F(SaveFileTest, KeepsEveryTypeExactlyAndTheStoresApart) {
    {
        SaveFile file(folder.path() + "/new/folder", preferences);
        preferences.Set(Store::Plain, "key", std::string("çok \"iyi\"\n"));
        preferences.Set(Store::Second, "key", INT_MIN);
        preferences.Set(Store::Second, "whole", 2.0f);
        preferences.Set(Store::Second, "third", 1.0f / 3);
        preferences.Set(Store::Second, "flag", true);
        preferences.Set(Store::Second, "broken", NAN);
    }
    Preferences loaded;
    SaveFile file(folder.path() + "/new/folder", loaded);
    // NaN is not kept, and it compares unequal even to itself, so it has to leave the expected
    // side first.
    preferences.Remove(Store::Second, "broken");
    EXPECT_TRUE(loaded == preferences);
    EXPECT_TRUE(file.TakeNotices().empty());
}

TEST_F(SaveFileTest, WritesAfterAFlushAndWithinTwoSecondsOfSteadyChanges) {
    SaveFile file(folder.path(), preferences);
    preferences.Set(Store::Second, "gold", 1);
    preferences.Flush();
    file.Update(0);
    EXPECT_TRUE(GoldReachesDisk(1));

    preferences.Set(Store::Second, "gold", 2);
    // 60 frames of 1/35 s make about 1.7 s, and the change in every frame would hold off a writer
    // that waits for a quiet moment.
    for (int frame = 0; frame < 60; ++frame) {
        preferences.Set(Store::Second, "frame", frame);
        file.Update(1.0 / 35);
    }
    EXPECT_TRUE(GoldReachesDisk(2));
}

TEST_F(SaveFileTest, SetsADamagedFileAsideAndLoadsTheLastGoodCopy) {
    SaveGold(1111);
    SaveGold(2222);
    const std::string good = *ReadWholeFile(path);
    // Searching from the end leaves equal digits earlier in the file alone. The result is still
    // well-formed, but its content has changed under an unchanged checksum.
    const std::string altered = std::string(good).replace(good.rfind("2222"), 4, "2223");
    for (const std::string& damaged : {good.substr(0, good.size() / 2), altered, std::string(), std::string("[]")}) {
        std::ofstream(path) << damaged;
        SaveFile file(folder.path(), preferences);
        EXPECT_EQ(IntOf(preferences, "gold"), 1111);
        const auto notices = file.TakeNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].kind, SaveNotice::Kind::RestoredBackup);
        EXPECT_EQ(ReadWholeFile(notices[0].detail), damaged);
    }

    std::ofstream(folder.path() + "/save.backup.json") << "nonsense";
    SaveFile file(folder.path(), preferences);
    // The preferences still held 1111 from the loop, so this also shows that a failed load empties
    // them.
    EXPECT_TRUE(preferences == Preferences());
    EXPECT_EQ(file.TakeNotices().at(0).kind, SaveNotice::Kind::StartedAfresh);
}

/// A whole save whose only value, "gold", is spelt as given, as a damaged or a foreign file may spell it.
std::string SaveWithGold(const std::string& number) {
    const nlohmann::json stores = {{"plain", nlohmann::json::object()},
                                   {"second", {{"gold", nlohmann::json::parse(number)}}}};
    std::uint32_t checksum = 2166136261u;
    // A 32-bit FNV-1a hash of the stores' compact dump. Where char is signed, a byte above 127
    // would be negative without the cast and disturb the upper bits too.
    for (const char byte : stores.dump()) checksum = (checksum ^ static_cast<unsigned char>(byte)) * 16777619u;
    return nlohmann::json{{"format", 1}, {"checksum", checksum}, {"stores", stores}}.dump();
}

// A bad number costs only its own key, and the save around it still loads. 4294967546 is 2^32 +
// 250, so cutting it to 32 bits would pass it off as 250, while 3e38 is still below the largest
// float, about 3.4e38.
TEST(SaveFormat, ANumberBeyondWhatItsTypeHoldsReadsAsMissing) {
    const struct {
        const char* stored;
        std::optional<PreferenceValue> read;
    } cases[] = {
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"4294967546", std::nullopt},
        {"-2147483649", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"3e38", 3e38f},
        {"1e39", std::nullopt},
        {"-1e39", std::nullopt},
    };
    for (const auto& [stored, read] : cases) {
        const std::optional<Preferences> save = DecodeSave(SaveWithGold(stored));
        ASSERT_TRUE(save) << stored;
        const PreferenceValue* gold = save->Find(Store::Second, "gold");
        EXPECT_EQ(gold ? std::optional(*gold) : std::nullopt, read) << stored;
    }
}

TEST_F(SaveFileTest, AFullDiskKeepsTheOldFileIsReportedOnceAndIsRetried) {
    SaveGold(1);
    SaveFile file(folder.path(), preferences);
    preferences.Set(Store::Second, "gold", 2);
    {
        const FileSizeLimit full(16);
        for (int attempt = 0; attempt < 2; ++attempt) EXPECT_FALSE(file.SaveNow());
    }
    EXPECT_TRUE(GoldReachesDisk(1));
    const auto notices = file.TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, SaveNotice::Kind::WriteFailed);

    // Nothing has changed since the failure, so what reaches the disk after these two seconds is
    // the retry.
    file.Update(2);
    EXPECT_TRUE(GoldReachesDisk(2));
}

TEST_F(SaveFileTest, RefusesASecondInstance) {
    SaveFile file(folder.path(), preferences);
    Preferences other;
    EXPECT_THROW(SaveFile(folder.path(), other), std::runtime_error);
}

/// Trades gold for walls as fast as it can, and reports each number of walls that has reached the disk.
[[noreturn]] void TradeUntilKilled(const std::string& folder, int reports) {
    Preferences preferences;
    SaveFile file(folder, preferences, {.durability = Durability::Cached});
    while (true) {
        const int walls = IntOf(preferences, "walls") + 1;
        // Each save holds gold equal to minus walls, so a state mixed from two saves gives itself
        // away.
        preferences.Set(Store::Second, "gold", -walls);
        preferences.Set(Store::Plain, "filler", std::string(static_cast<std::size_t>(walls % 50) * 400, 'x'));
        preferences.Set(Store::Second, "walls", walls);
        // The report follows the successful save, so every number in the pipe must be found on
        // disk later. _exit skips the exit handlers that the fork copied from the test process.
        if (!file.SaveNow() || write(reports, &walls, sizeof walls) < 0) _exit(1);
    }
}

TEST_F(SaveFileTest, AKillAtAnyMomentLeavesAWholeOldOrNewState) {
    std::minstd_rand random(1);
    for (int round = 0; round < 150; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) TradeUntilKilled(folder.path(), reports[1]);
        // With this end still open in the parent, the draining loop below would never see the end
        // of the pipe.
        close(reports[1]);

        int confirmed = 0;
        ASSERT_GT(read(reports[0], &confirmed, sizeof confirmed), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(reports[0], &confirmed, sizeof confirmed) > 0) continue;
        close(reports[0]);

        SaveFile file(folder.path(), preferences);
        const int walls = IntOf(preferences, "walls");
        ASSERT_TRUE(file.TakeNotices().empty());
        // The child may die after a save but before its report: with 41 confirmed, 41 or 42 may be
        // on disk, but nothing older or newer.
        ASSERT_TRUE(walls == confirmed || walls == confirmed + 1) << walls << " after " << confirmed;
        ASSERT_EQ(IntOf(preferences, "gold"), -walls);
    }
}

}  // namespace
}  // namespace hm
