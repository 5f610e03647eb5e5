/*
 * Feeds small scripts to the scenario runner and compares its whole report, then checks the parser
 * alone and the driver's reaction to a logged error. Report writes the scripts to a temporary
 * folder and strips that folder from the output, so the expected texts begin with a file number
 * and a line number.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/core/log.h"
#include "scenario/runner.h"
#include "scenario/script.h"
#include "support/game_fixture.h"

namespace hm {
namespace {

/// Runs the scripts as the files 1, 2, ... and returns the report, without their folder.
std::string Report(const std::vector<std::string>& scripts) {
    const TemporaryFolder folder;
    std::vector<std::string> files;
    for (const std::string& script : scripts) {
        files.push_back(fmt::format("{}/{}", folder.path(), files.size() + 1));
        std::ofstream(files.back()) << script;
    }
    std::FILE* output = std::fopen((folder.path() + "/report").c_str(), "w");
    const bool passed = RunScenarios(files, folder.path(), output);
    // Closing flushes the report to disk before it is read back.
    std::fclose(output);

    std::string report = *ReadWholeFile(folder.path() + "/report");
    // The leading space matters: without it "10 failed" would count as a pass.
    EXPECT_EQ(passed, report.ends_with(" 0 failed\n"));
    for (std::size_t at; (at = report.find(folder.path())) != std::string::npos;) {
        // The extra character is the slash, which leaves "1:5: ..." of the full path.
        report.erase(at, folder.path().size() + 1);
    }
    return report;
}

TEST(ScenarioRunner, AWrongExpectationFailsWithItsLineAndTheNextFileStartsAfresh) {
    EXPECT_EQ(Report({"set toplamAltin 20\n\n# rich\nstart\nexpect key toplamAltin 21\nnonsense\n",
                      "expect key toplamAltin 250"}),
              "1:5: toplamAltin is 20, expected 21\n1 passed, 1 failed\n");
}

TEST(ScenarioRunner, NothingUnknownOrOutOfPlacePasses) {
    const std::pair<const char*, const char*> cases[] = {
        {"# nothing", "1: the file has no steps"},
        {"dance", "1: unknown step: dance"},
        {"wait", "1: usage: wait SECONDS"},
        {"wait 1", "1: the game is not running"},
        {"set gold 1", "1: there is no key gold"},
        {"set toplamAltin 1.5", "1: 1.5 is not of the type that the key toplamAltin holds"},
        {"clock 2026-02-30 12:00:00", "1: 2026-02-30 12:00:00 is not a date and time"},
        {"type \"open", "1: the closing quote is missing"},
        {"repeat 2\nconsent", "1: this repeat has no end"},
        {"repeat 2\nlaunch\nend", "2: the game is already running"},
        {"expect key toplamAltin 1 249", "1: toplamAltin is 250, expected 1 to 249"},
        {"launch\nset toplamAltin 1", "2: this step needs the game to be closed"},
        {"launch\ndo Dance", "2: there is no action Dance"},
        {"launch\ntap Dance 2", "2: there is no object or action Dance 2"},
        {"launch\nexpect hidden pnlNowhere", "2: there is no object pnlNowhere"},
        {"launch\nuntil hidden pnlNowhere 1", "2: there is no object pnlNowhere"},
        {"launch\nuntil shown pnlNowhere 0.1", "2: there is no object pnlNowhere"},
    };
    for (const auto& [script, failure] : cases) {
        EXPECT_EQ(Report({script}), fmt::format("1:{}\n0 passed, 1 failed\n", failure));
    }
}

TEST(ScenarioRunner, ReadsQuotedTextsAndComments) {
    // A # inside quotes is text, while one right after a closing quote starts a comment, which
    // also swallows the carriage return. The pair of quotes yields an empty word.
    const auto lines = ParseScript("  expect text a \"x # \\\"y\\\"\\nz\" \"\"# rest\r\n");
    EXPECT_EQ(lines.at(0).words, (std::vector<std::string>{"expect", "text", "a", "x # \"y\"\nz", ""}));
}

using GameDriverTest = GameFixture;

TEST_F(GameDriverTest, ALoggedErrorStopsThePlay) {
    if (std::getenv("HEARTHMARK_ALLOW_ERRORS")) GTEST_SKIP();
    game.Launch();
    Log::Error("unknown model");
    // The error is only recorded when logged; the next step is what throws.
    EXPECT_THROW(game.Step(), DriverError);
}

}  // namespace
}  // namespace hm
