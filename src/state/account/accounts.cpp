/*
 * Turns the account forms into service calls, shows their outcome, and decides when the kingdom
 * saved on this device is wiped. Handlers check the input at once, then start a routine that polls
 * a ServiceCall frame by frame and tests ready() again before it changes the account's state.
 * Build sets auth only if the services started; while it is null, the guarded handlers do nothing.
 * HandleAuthStateChanged keeps currentFirebaseUser in step with the service. Login and sign-out
 * end in Reload, which sets leaving_ and so shuts out handlers and new uploads.
 */
#include "state/account/accounts.h"

#include "cloud/protocol.h"
#include "economy/reminders.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/services/cloud_services.h"
#include "platform/storage/preferences.h"
#include "platform/text/utf8.h"
#include "presentation/floating_texts.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "state/account/cloud_upload.h"
#include "state/account/progress_owner.h"
#include "state/game_sounds.h"
#include "state/scenes.h"

namespace hm {
namespace {

/// Long enough to read that the game will reload.
constexpr double kSecondsBeforeReload = 0.8;

/// The numbers that tell support which step went wrong.
constexpr int kNoNetworkAtRegistration = 1;
constexpr int kAnonymousSignInFailed = 2;
constexpr int kServicesNotStarted = 3;

/// Empties the saved state once the scene's last object is gone, so that nothing of the old kingdom can be written
/// after the wipe, whether the scene is replaced or the game is closed.
class WipeAtSceneEnd : public SceneSystem {
public:
    // The preferences must outlive the scene, as the destructor still uses this reference.
    explicit WipeAtSceneEnd(Scene& scene) : preferences_(scene.platform().preferences) {}
    ~WipeAtSceneEnd() override {
        preferences_.DeleteAll();
        preferences_.Flush();
    }

private:
    Preferences& preferences_;
};

void Say(ui::Label* messageLine, std::string_view key, Color color = kit::kBadInk) {
    // An empty key clears the line instead of being looked up as a text.
    messageLine->Colored(color).SetText(key.empty() ? ui::Text() : ui::Loc(key));
}

/// The key of what is wrong with a form; empty when nothing is.
std::string_view EmailProblem(const std::string& email) {
    if (email.empty()) return "PleaseEnterEmailAddress";
    // Asks for no more than an @, so "a@" passes here and it is left to the service to refuse it.
    return email.find('@') == std::string::npos ? "PleaseEnterCorrectEmailAddress" : "";
}

std::string_view CredentialsProblem(const std::string& email, const std::string& password) {
    // The e-mail is judged first, so two empty fields report only the missing e-mail.
    if (const std::string_view problem = EmailProblem(email); !problem.empty()) return problem;
    return password.empty() ? "PleaseEnterPassword" : "";
}

/// Errors of the protocol itself mean nothing to a player.
std::string_view MessageOf(ServiceError error) {
    // Depends on the order of ServiceError: values up to SessionEnded keep their own name, and
    // later ones become Failure. The name serves as the text key.
    return cloud::ErrorName(error > ServiceError::SessionEnded ? ServiceError::Failure : error);
}

}  // namespace

void Accounts::Build() {
    panel = BuildAccountPanel(gm.hud->interfaceV(), platform().cloud.isLocal());
    // Registered before the services are checked, so that the account button can still answer when
    // auth stays null.
    RegisterActions();
    if (saves.Get(keys::isFirebaseSDKLoadedCorrectly) == 0) return;

    auth = &platform().cloud.auth();
    auth->onStateChanged = [this] { HandleAuthStateChanged(); };
    // Picks up a user who is already signed in, without waiting for a change to be reported.
    HandleAuthStateChanged();
    const bool hasAccount = currentFirebaseUser && !currentFirebaseUser->anonymous();
    // The progress has an owner but no account is signed in, so the session ended without a
    // sign-out in the game, which would have wiped the device. The progress stays, and the login
    // form says why it is back.
    if (!hasAccount && saves.Has(keys::progressOwner)) Say(panel.txtAccountStateErrorLogin, "SessionEnded");
}

void Accounts::OnDestroy() {
    // The callback captures `this`, so it must not stay behind in the service after this object is
    // gone.
    if (auth) auth->onStateChanged = nullptr;
}

void Accounts::RegisterActions() {
    const auto add = [this](std::string name, std::function<void()> handler) {
        // The guard runs at each tap and not at registration, so it also holds back taps made
        // during a reload.
        actions().Register(std::move(name), [this, handler = std::move(handler)] {
            if (!ready()) return;
            gm.sounds->OynatButonSesi();
            handler();
        });
    };
    add("btnCloseAccountManagement_OnClick", [this] { panel.pnlAccountManagement->SetActive(false); });
    add("btnCreateYourAccount_OnClick", [this] { panel.ShowSection(panel.pnlRegister); });
    add("btnAlreadyHaveAccount_OnClick", [this] { panel.ShowSection(panel.pnlLogin); });
    add("btnRegister_OnClick", [this] { btnRegister_OnClick(); });
    add("btnLogin_OnClick", [this] { btnLogin_OnClick(); });
    add("btnLoginAnonim_OnClick", [this] { btnLoginAnonim_OnClick(); });
    add("btnVazgecLoginAnonim_OnClick", [this] { panel.pnlAnonimProgressSilinecekEminMisin->SetActive(false); });
    add("btnForgotPassword_OnClick", [this] { btnForgotPassword_OnClick(); });
    add("btnLogout_OnClick", [this] { StartRoutine(btnLogout_OnClick()); });
    add("txtAccountIDValue_OnClick", [this] {
        platform().device.SetClipboard(panel.txtAccountIDValue->text());
        gm.texts->Show(Notice::CopiedToClipboard);
    });
    // These two go without the wrapper: the first must answer even without auth, and the second
    // runs while the player types, where a click sound would be out of place.
    actions().Register("btnAccount_OnClick", this, &Accounts::btnAccount_OnClick);
    actions().Register("PasswordAndVerifyValueChanged", this, &Accounts::PasswordAndVerifyValueChanged);
}

std::optional<User> Accounts::recordOwner() const {
    // Gives no user during a reload either, which keeps CloudUpload from sending state that is
    // about to be replaced.
    const bool owns = ready() && currentFirebaseUser && OwnsProgress(*currentFirebaseUser, saves);
    return owns ? currentFirebaseUser : std::nullopt;
}

void Accounts::btnAccount_OnClick() {
    if (!auth) return gm.texts->Show(Notice::WriteToSupport, kServicesNotStarted);
    gm.sounds->OynatButonSesi();
    panel.pnlAccountManagement->ShowInFront();
}

void Accounts::PasswordAndVerifyValueChanged() {
    // With "abc" in the first field and nothing yet in the second, the two differ and the message
    // shows.
    const bool match = panel.inputFieldPassword->text() == panel.inputFieldPasswordVerify->text();
    Say(panel.txtAccountStateError, match ? "" : "PasswordsDontMatch");
}

void Accounts::btnRegister_OnClick() {
    const std::string email = panel.inputFieldEmail->text();
    const std::string password = panel.inputFieldPassword->text();
    std::string_view problem = CredentialsProblem(email, password);
    if (problem.empty() && password != panel.inputFieldPasswordVerify->text()) problem = "PasswordsDontMatch";
    // Also run when there is no problem, to clear the message of an earlier attempt.
    Say(panel.txtAccountStateError, problem);
    if (problem.empty()) StartRoutine(CreateAccountByLinkingAnonymousUserID(email, password));
}

void Accounts::btnLogin_OnClick() {
    gm.reminders->CancelAllNotificationsAndClearStatusBar();
    const std::string email = panel.inputFieldEmailLogin->text();
    const std::string password = panel.inputFieldPasswordLogin->text();
    std::string_view problem = CredentialsProblem(email, password);
    // Counts characters after decoding and not bytes, so a letter that takes two bytes in UTF-8
    // counts once.
    if (problem.empty() && std::ssize(text::DecodeUtf8(password)) < cloud::kShortestPassword)
        problem = "PasswordTooShort";
    Say(panel.txtAccountStateErrorLogin, problem);
    if (!problem.empty()) return;

    // A registered user logs in straight away. With an anonymous user or none, the login may
    // replace the progress, so the dialog asks first and btnLoginAnonim_OnClick carries on from
    // there.
    if (currentFirebaseUser && !currentFirebaseUser->anonymous()) {
        StartRoutine(LoginUser(email, password));
    } else {
        panel.pnlAnonimProgressSilinecekEminMisin->ShowInFront();
    }
}

void Accounts::btnLoginAnonim_OnClick() {
    // A second tap finds the dialog already hidden and starts no second login.
    if (!panel.pnlAnonimProgressSilinecekEminMisin->shown()) return;
    panel.pnlAnonimProgressSilinecekEminMisin->SetActive(false);
    StartRoutine(LoginUser(panel.inputFieldEmailLogin->text(), panel.inputFieldPasswordLogin->text()));
}

void Accounts::btnForgotPassword_OnClick() {
    const std::string email = panel.inputFieldEmailLogin->text();
    if (const std::string_view problem = EmailProblem(email); !problem.empty()) {
        return Say(panel.txtAccountStateErrorLogin, problem);
    }
    StartRoutine(ResetPassword(email));
}

Routine Accounts::btnLogout_OnClick() {
    // Signing out wipes this device, so the account first gets what was played since the last upload.
    co_await gm.cloudUpload->SaveAndUpload();
    // The upload takes a while, and a reload may have begun in the meantime.
    if (!ready()) co_return;
    gm.reminders->CancelAllNotificationsAndClearStatusBar();
    // The wipe and the reload are not done here: HandleAuthStateChanged does both once the user is
    // gone.
    auth->SignOut();
}

// Registers by linking an e-mail and password to the anonymous user, after signing one in if there
// is none. The strings are taken by value because the routine outlives the handler's local
// variables.
Routine Accounts::CreateAccountByLinkingAnonymousUserID(std::string email, std::string password) {
    if (!auth->currentUser()) {
        const ServiceCall check = platform().cloud.CheckNetwork();
        while (!check.finished()) co_await NextFrame();
        if (!check.succeeded()) co_return gm.texts->Show(Notice::CheckInternet, kNoNetworkAtRegistration);
        const ServiceCall signIn = auth->SignInAnonymously();
        while (!signIn.finished()) co_await NextFrame();
        // The routine does not return here; without an anonymous user, the test below ends it.
        if (signIn.failed()) gm.texts->Show(Notice::WriteToSupport, kAnonymousSignInFailed);
    }
    const std::optional<User> user = auth->currentUser();
    if (!user || !user->anonymous()) co_return;

    Log::Warning("Anonim kullanıcı hesabı normal hesap olarak linklenecek - ID: {}", user->id);
    const ServiceCall link = auth->Link(email, password);
    co_await Await(link, panel.txtAccountStateError);
    if (link.cancelled()) Log::Info("CreateAccountByLinkingAnonymousUserID Cancelled");
    if (!link.succeeded() || !ready()) co_return;

    currentFirebaseUser = auth->currentUser();
    // Must come before the upload, which asks recordOwner, and that gives a user only if
    // OwnsProgress agrees.
    ClaimProgress(*currentFirebaseUser, saves);
    Log::Info("Register sonrası Cloud Save yapılıyor");
    // A record of version 0 would count as none, and never be restored.
    StartRoutine(gm.cloudUpload->SaveAndUpload());
    Log::Info("Register sonrası Cloud Save yapıldı");
    // The upload runs on by itself, so the signed-in section shows without waiting for it.
    HandleAnonymousAccountLinked();
}

Routine Accounts::LoginUser(std::string email, std::string password) {
    const ServiceCall signIn = auth->SignIn(email, password);
    co_await Await(signIn, panel.txtAccountStateErrorLogin);
    if (!signIn.succeeded() || !ready()) co_return;

    // A player whose session had ended comes back to progress that is already this account's.
    if (!OwnsProgress(*currentFirebaseUser, saves)) scene().System<WipeAtSceneEnd>();
    // A changed user may have brought up the signed-in section, while the message line belongs to
    // the login one.
    panel.ShowSection(panel.pnlLogin);
    Say(panel.txtAccountStateErrorLogin, "GameWillBeReloaded", kit::kGoodInk);
    co_await Reload(kSecondsBeforeReload);
}

Routine Accounts::ResetPassword(std::string email) {
    const ServiceCall mail = auth->SendPasswordResetMail(email);
    co_await Await(mail, panel.txtAccountStateErrorLogin);
    if (mail.succeeded()) Say(panel.txtAccountStateErrorLogin, "ResetPasswordMailSent", kit::kGoodInk);
}

Routine Accounts::DeleteUser() {
    if (!ready() || !currentFirebaseUser) co_return;
    // Copied first, because the deletion also signs out and can empty currentFirebaseUser before
    // the log lines need the id.
    const std::string id = currentFirebaseUser->id;
    const ServiceCall deletion = auth->DeleteUser();
    while (!deletion.finished()) co_await NextFrame();
    if (deletion.succeeded()) co_return Log::Info("Anonim hesap silindi! {}", id);
    Log::Warning("Anonim hesap silinemedi! {}{}", id, deletion.cancelled() ? " - IsCanceled" : "");
}

Routine Accounts::Await(ServiceCall call, ui::Label* messageLine) {
    Say(messageLine, "AccountPleaseWait", kit::kFadedInk);
    while (!call.finished()) co_await NextFrame();
    // Without an error this clears the waiting text, so callers write a success message
    // afterwards. During a reload the line is left as it is.
    if (ready()) Say(messageLine, call.failed() ? MessageOf(call.error()) : "");
}

void Accounts::HandleAuthStateChanged() {
    const bool wasSignedIn = currentFirebaseUser.has_value();
    currentFirebaseUser = auth->currentUser();
    if (!currentFirebaseUser) {
        // No user before and none now means that nothing has ended, as when Build calls this with
        // nobody signed in. Going from a user to none counts as a sign-out, and wipes.
        if (!wasSignedIn) return;
        scene().System<WipeAtSceneEnd>();
        StartRoutine(Reload(0));
        return;
    }
    Log::Info("Is Anonymous: {}", currentFirebaseUser->anonymous() ? "True" : "False");
    if (!currentFirebaseUser->anonymous()) HandleAnonymousAccountLinked();
}

// Needs currentFirebaseUser to be set. It runs after a link, but also for any registered user that
// HandleAuthStateChanged finds.
void Accounts::HandleAnonymousAccountLinked() {
    panel.txtAccountEmailValue->SetText(currentFirebaseUser->email);
    panel.txtAccountIDValue->SetText(currentFirebaseUser->id);
    panel.ShowSection(panel.pnlSignedIn);
}

Routine Accounts::Reload(double delay) {
    // Set before the wait, so that ready() is false for the whole delay.
    leaving_ = true;
    co_await WaitRealtime(delay);
    scene().engine().LoadScene(kLoadingScene);
}

}  // namespace hm
