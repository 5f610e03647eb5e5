/*
 * Drives the account buttons of a complete game against its cloud services and checks what reaches
 * the panels, the saves and the database. Requests finish later than the click that starts them,
 * so the tests let time pass before they look at a result.
 */
#include "state/account/accounts.h"

#include <filesystem>

#include "app/application.h"
#include "platform/scene/scene.h"
#include "platform/ui/text_input.h"
#include "state/account/cloud_upload.h"
#include "state/account/user_data_model.h"
#include "support/game_fixture.h"

namespace hm {
namespace {

class AccountsTest : public GameFixture {
protected:
    CloudServices& cloud() { return game.application().platform().cloud; }

    // Both the register and the login form get the same address and password, so either button
    // finds its fields filled.
    void FillForms() {
        const AccountPanel& panel = gm().accounts->panel;
        for (auto* email : {panel.inputFieldEmail, panel.inputFieldEmailLogin}) email->SetText("ada@example.org");
        for (auto* password :
             {panel.inputFieldPassword, panel.inputFieldPasswordVerify, panel.inputFieldPasswordLogin}) {
            password->SetText("secret-one");
        }
    }

    // Returns the raw text stored for the current user, so somebody must be signed in. Poll has to
    // run between the request and value(), as it delivers the answer. A user without a record
    // reads as "null".
    std::string Record() {
        const ServiceCall read = cloud().database().Read(UserDataModel::NodeOf(cloud().auth().currentUser()->id));
        cloud().Poll();
        return read.value();
    }
};

TEST_F(AccountsTest, WithoutServicesTheGameStartsAndNoHandlerActs) {
    // A directory standing where the accounts file belongs keeps the services from loading. It
    // must be there before Start.
    std::filesystem::create_directory(game.dataFolder() + "/accounts.db");
    game.saves().Set(keys::toplamAltin, 999);
    game.Start();
    EXPECT_EQ(game.saves().Get(keys::isFirebaseSDKLoadedCorrectly), 0);
    FillForms();
    for (const char* action :
         {"btnAccount_OnClick", "btnRegister_OnClick", "btnLogin_OnClick", "btnLoginAnonim_OnClick",
          "btnForgotPassword_OnClick", "btnLogout_OnClick", "GosterUyariHesaptanCik", "KapatUyariHesaptanCik"}) {
        game.Do(action);
    }
    gm().cloudUpload->SaveUserDataToCloud();
    game.Wait(1);
    EXPECT_TRUE(game.IsShown("TxtDestekIcinMailAtinPrefab"));
    EXPECT_FALSE(game.IsShown("pnlAccountManagement"));
    EXPECT_EQ(game.saves().Get(keys::toplamAltin), 999);
}

TEST_F(AccountsTest, APlayerWhoStartedOfflineIsAskedBeforeALoginAndCanRegisterLater) {
    game.SetNetwork(false);
    game.Start();
    FillForms();
    game.Do("btnLogin_OnClick");
    // The login has to stop at this question first, while registering offline below ends in a
    // notice about the connection.
    EXPECT_TRUE(game.IsShown("pnlAnonimProgressSilinecekEminMisin"));
    game.Do("btnRegister_OnClick");
    game.Wait(0.5);
    EXPECT_TRUE(game.IsShown("TxtInternetiKontrolEtYenidenBaslatPrefab"));

    game.SetNetwork(true);
    game.Do("btnRegister_OnClick");
    game.Wait(0.5);
    EXPECT_EQ(cloud().auth().currentUser().value().email, "ada@example.org");
    EXPECT_NE(Record(), "null");
}

TEST_F(AccountsTest, TheUploadTimerRunsOnGameTime) {
    game.Start();
    game.scene().SetTimeScale(3);
    // At time scale 3, 98 seconds of waiting make 294 of game time, and 3 more make 303. The first
    // upload must fall between the two; a timer on unscaled time would still be far from it.
    game.Wait(98);
    EXPECT_EQ(Record(), "null");
    game.Wait(3);
    EXPECT_TRUE(UserDataModel::Parse(Record()));
}

TEST_F(AccountsTest, NothingOfTheOldKingdomOutlivesASignOut) {
    game.Start();
    // Kept now because the sign-out empties currentUser.
    const std::string oldId = cloud().auth().currentUser()->id;
    game.Do("btnLogout_OnClick");
    ASSERT_TRUE(game.WaitUntil([this] { return !cloud().auth().currentUser(); }, 1));
    // A late upload and a late change to the saves are two ways the old progress could leak into
    // the next user. After the restart the gold is back at its default of 250 and the new user has
    // no record.
    gm().cloudUpload->SaveUserDataToCloud();
    game.saves().Set(keys::toplamAltin, 999);
    game.Restart();
    EXPECT_EQ(game.saves().Get(keys::toplamAltin), 250);
    EXPECT_NE(cloud().auth().currentUser().value().id, oldId);
    EXPECT_EQ(Record(), "null");
}

TEST_F(AccountsTest, DeletingTheUserSignsOutOnlyOnceTheServiceHasDoneIt) {
    game.saves().Set(keys::toplamAltin, 999);
    game.Start();
    // Offline comes first: the deletion fails and the 999 gold stays. The online pass then resets
    // it to 250, so the reverse order would leave nothing to prove.
    for (const bool online : {false, true}) {
        game.SetNetwork(online);
        gm().accounts->StartRoutine(gm().accounts->DeleteUser());
        game.Wait(2);
        EXPECT_EQ(game.saves().Get(keys::toplamAltin), online ? 250 : 999);
    }
}

}  // namespace
}  // namespace hm
