// Whole games, each with its own data folder, that meet at the real service program.

#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>

#include "app/application.h"
#include "cloud/processes.h"
#include "driver/game_driver.h"
#include "platform/content/asset_files.h"
#include "platform/scene/scene.h"
#include "platform/ui/text_input.h"
#include "state/account/user_data_model.h"
#include "state/scenes.h"
#include "support/game_fixture.h"

namespace hm {
namespace {

constexpr char kEmail[] = "ada@example.org";

/// One machine with the game on it.
class Machine : public GameDriver {
public:
    Machine(AssetFiles& assets, const std::string& url) : GameDriver(assets) {
        cloudUrl = url;
        GiveConsent();
        saves().Set(keys::EgitimTamamlandiMi, 1);
    }

    CloudServices& cloud() { return application().platform().cloud; }
    User user() { return cloud().auth().currentUser().value(); }
    int gold() { return saves().Get(keys::toplamAltin); }

    /// Stands for play that has been saved `saveCount` times.
    void Earn(int gold, int saveCount) {
        saves().Set(keys::toplamAltin, gold);
        saves().Add(keys::saveVersion, saveCount);
    }

    void Register() {
        Do("btnAccount_OnClick");
        Tap("btnCreateYourAccount");
        Fill("inputFieldEmail", kEmail);
        Fill("inputFieldPassword", "secret-one");
        Fill("inputFieldPasswordVerify", "secret-one");
        Tap("btnRegister");
        Wait(1);
        ASSERT_TRUE(IsShown("pnlSignedIn"));
    }

    /// Returns once the service has answered.
    void SendLogin(const std::string& password) {
        Do("btnAccount_OnClick");
        Fill("inputFieldEmailLogin", kEmail);
        Fill("inputFieldPasswordLogin", password);
        Tap("btnLogin");
        Tap("btnLoginAnonim_OnClick");
        Step();
    }

    void AwaitReload() {
        ASSERT_TRUE(WaitUntil([&] { return scene().name() == kLoadingScene; }, 2));
        ASSERT_TRUE(WaitUntil([&] { return scene().name() == kGameScene; }, 6));
        Wait(1.5);
        Tap("btnAcceptWelcome");
    }

    void Fill(const std::string& field, const std::string& text) {
        Find(field).Get<ui::TextInput>()->SetText("");
        Tap(field);
        Type(text);
    }
};

class TwoDevices : public testing::Test {
protected:
    /// Leaves the first machine signed in to an account whose record holds 5,000 gold at version 10.
    void SetUp() override {
        first.Earn(5000, 10);
        first.Start();
        first.Register();
        second.Start();
    }

    std::string Record() {
        const ServiceCall read = first.cloud().database().Read(UserDataModel::NodeOf(first.user().id));
        first.cloud().Poll();
        return read.value();
    }

    TemporaryFolder serviceFolder;
    const std::string database = serviceFolder.path() + "/db";
    MailSink mail;
    std::optional<ServiceProcess> service{std::in_place, database, mail.ServiceOptions()};
    Machine first{SharedAssets(), service->url()};
    Machine second{SharedAssets(), service->url()};
};

TEST_F(TwoDevices, AKingdomFollowsItsPlayerThereAndBack) {
    second.Earn(77, 50);
    second.SendLogin("secret-one");
    second.AwaitReload();
    EXPECT_EQ(second.gold(), 5000);
    EXPECT_EQ(second.Text("txtAccountIDValue"), first.user().id);

    // Real play there: the wall goes up, and the periodic saves and the upload follow.
    second.Tap("SwitchToCastle");
    ASSERT_TRUE(second.WaitUntil([&] { return second.IsShown("CastlePanel"); }, 3));
    second.Wait(1);
    second.Tap("UpgradeWall");
    ASSERT_EQ(second.saves().Get(keys::wallSeviyeIndeksi), 1);
    const int goldLeft = second.gold();
    EXPECT_LT(goldLeft, 5000);
    second.Wait(300);
    first.Restart();
    EXPECT_EQ(first.gold(), goldLeft);
    EXPECT_EQ(first.saves().Get(keys::wallSeviyeIndeksi), 1);

    // The first machine pulls ahead, and the second's stale upload is turned down.
    first.Earn(7000, 100);
    first.Restart();
    second.Wait(300);
    second.Restart();
    EXPECT_EQ(second.gold(), 7000);

    // What was played since the last upload goes up before a sign-out wipes it.
    second.Earn(8000, 0);
    second.Do("btnLogout_OnClick");
    second.AwaitReload();
    EXPECT_EQ(second.gold(), 250);
    EXPECT_TRUE(second.user().anonymous());
    first.Restart();
    EXPECT_EQ(first.gold(), 8000);
}

TEST_F(TwoDevices, APasswordIsResetByMailAndTheOtherDeviceLosesNothing) {
    second.SendLogin("forgotten");
    EXPECT_EQ(second.Text("txtAccountStateErrorLogin"), "The password is wrong.");
    second.Tap("btnForgotPassword");
    second.Wait(0.2);
    EXPECT_EQ(second.Text("txtAccountStateErrorLogin"), "We have sent you a link to set a new password.");

    const std::string expectedStart = kEmail + (" " + service->url());
    const std::string received = mail.NextMail();
    ASSERT_TRUE(received.starts_with(expectedStart)) << received;
    const std::string page = received.substr(expectedStart.size());
    httplib::Client browser(service->url());
    EXPECT_NE(browser.Get(page)->body.find("<form"), std::string::npos);
    EXPECT_EQ(browser.Post(page, httplib::Params{{"password", "secret two"}, {"repeat", "secret two"}})->status, 200);
    second.SendLogin("secret two");
    second.AwaitReload();
    EXPECT_EQ(second.gold(), 5000);

    // The reset has ended the first machine's session. What it earned since still reaches the account.
    first.Earn(8000, 5);
    first.Restart();
    EXPECT_TRUE(first.user().anonymous());
    first.SendLogin("secret two");
    first.Wait(5);
    EXPECT_EQ(first.gold(), 8000);
    second.Restart();
    EXPECT_EQ(second.gold(), 8000);
}

TEST_F(TwoDevices, ALoginWhoseRestoreFailsNeverOverwritesTheRecord) {
    const std::string record = Record();
    second.SendLogin("secret-one");
    const std::string address = service->address();
    service.reset();
    second.AwaitReload();
    EXPECT_EQ(second.gold(), 250);

    service.emplace(database, std::vector<std::string>{}, address);
    second.Earn(300, 50);
    second.Wait(301);
    EXPECT_EQ(Record(), record);
    second.Restart();
    EXPECT_EQ(second.gold(), 5000);
    EXPECT_EQ(Record(), record);
}

TEST_F(TwoDevices, AServiceThatHangsOrHoldsGarbageCostsNoProgress) {
    first.Earn(5100, 1);
    service->Signal(SIGSTOP);
    first.Restart();
    service->Signal(SIGCONT);
    EXPECT_EQ(first.gold(), 5100);

    const std::string garbage = R"({"saveVersion":99,"toplamAltin":1,"level":"high"})";
    // The connection that the stopped service held may still be closing: write until the garbage stands.
    for (int attempt = 0; attempt < 3 && Record() != garbage; ++attempt) {
        first.cloud().database().Write(UserDataModel::NodeOf(first.user().id), garbage);
    }
    ASSERT_EQ(Record(), garbage);
    first.Restart();
    EXPECT_EQ(first.gold(), 5100);
    EXPECT_EQ(first.saves().Get(keys::saveVersion), 12);
}

TEST_F(TwoDevices, ADeadServiceDelaysTheStartByFiveSecondsAtMost) {
    first.Quit();
    service->Signal(SIGSTOP);
    // As the real program runs it: the calls are on their own thread, and the frames go on.
    Application game(
        {first.clock, first.random, first.device, SharedAssets(), first.audio, first.dataFolder(), service->url()});
    for (int frame = 0; frame < 5 * 35; ++frame) game.Frame(1.f / 35);
    EXPECT_EQ(game.engine().scene()->name(), kGameScene);
    EXPECT_EQ(Saves(game.platform().preferences).Get(keys::toplamAltin), 5000);
}

}  // namespace
}  // namespace hm
