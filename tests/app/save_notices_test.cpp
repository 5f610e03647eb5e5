/*
 * Brings about two save failures in one session and checks that their notices appear one after the
 * other, the damaged file first.
 */
#include <filesystem>
#include <fstream>

#include "app/application.h"
#include "support/game_fixture.h"

namespace hm {
namespace {

using SaveNoticesTest = GameFixture;

TEST_F(SaveNoticesTest, ThePlayerIsToldOfADamagedSaveAndThenOfAFailedWrite) {
    game.saves().Set(keys::toplamAltin, 77);
    game.Start();
    game.Quit();
    std::ofstream(game.dataFolder() + "/save.json") << "{";
    game.Start();
    EXPECT_EQ(game.saves().Get(keys::toplamAltin), 77);

    // A folder now has the temporary file's name, so it cannot be opened for writing, and its
    // content keeps a plain remove from clearing it.
    std::filesystem::create_directories(game.dataFolder() + "/save.json.tmp/obstacle");
    game.saves().Set(keys::toplamGem, 1);
    game.application().SetPaused(true);
    game.application().SetPaused(false);
    for (const char* words : {"was damaged", "could not be saved"}) {
        EXPECT_NE(game.Text("message").find(words), std::string::npos);
        game.Tap("CloseSaveNotice");
        game.Wait(1);
    }
    EXPECT_FALSE(game.TryFind("pnlSaveNotice"));
}

}  // namespace
}  // namespace hm
