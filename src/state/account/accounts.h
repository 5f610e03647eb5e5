#pragma once

#include <optional>

#include "platform/services/service_call.h"
#include "platform/services/session_file.h"
#include "state/account/account_panel.h"
#include "state/concern.h"

namespace hm {

class Authentication;

/// Registration, login and sign-out. The last two replace the progress on this device, and so end the game scene.
class Accounts : public Concern {
public:
    using Concern::Concern;

    /// The signed-in user, provided that the saved state may go to that user's cloud record.
    std::optional<User> recordOwner() const;
    /// Removes the signed-in user and its record from the service, which also signs out.
    Routine DeleteUser();

    AccountPanel panel;

private:
    void Build() override;
    void OnDestroy() override;
    void RegisterActions();
    /// Whether a handler may go ahead.
    bool ready() const { return auth && !leaving_; }

    void btnAccount_OnClick();
    void btnRegister_OnClick();
    void btnLogin_OnClick();
    /// Confirms that the login may replace the progress.
    void btnLoginAnonim_OnClick();
    void btnForgotPassword_OnClick();
    Routine btnLogout_OnClick();

    Routine CreateAccountByLinkingAnonymousUserID(std::string email, std::string password);
    Routine LoginUser(std::string email, std::string password);
    Routine ResetPassword(std::string email);
    /// Waits for `call`, and leaves its error, if it has one, in `messageLine`.
    Routine Await(ServiceCall call, ui::Label* messageLine);

    void HandleAuthStateChanged();
    void HandleAnonymousAccountLinked();
    void PasswordAndVerifyValueChanged();
    /// Goes back to the loading scene. Meanwhile nothing is uploaded and no handler acts.
    Routine Reload(double delay);

    /// Null unless the services started.
    Authentication* auth = nullptr;
    std::optional<User> currentFirebaseUser;
    bool leaving_ = false;
};

}  // namespace hm
