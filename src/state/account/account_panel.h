#pragma once

#include "presentation/kit/widgets_fwd.h"

namespace hm {

class Object;

/// The account window, of whose three sections one shows at a time, and the question asked before a login.
struct AccountPanel {
    kit::WindowWidget* pnlAccountManagement = nullptr;
    kit::DialogWidget* pnlAnonimProgressSilinecekEminMisin = nullptr;

    ui::Widget* pnlLogin = nullptr;
    ui::TextInput* inputFieldEmailLogin = nullptr;
    ui::TextInput* inputFieldPasswordLogin = nullptr;
    ui::Label* txtAccountStateErrorLogin = nullptr;

    ui::Widget* pnlRegister = nullptr;
    ui::TextInput* inputFieldEmail = nullptr;
    ui::TextInput* inputFieldPassword = nullptr;
    ui::TextInput* inputFieldPasswordVerify = nullptr;
    ui::Label* txtAccountStateError = nullptr;

    ui::Widget* pnlSignedIn = nullptr;
    ui::Label* txtAccountEmailValue = nullptr;
    ui::Label* txtAccountIDValue = nullptr;

    /// Shows one of the three sections and hides the other two.
    void ShowSection(const ui::Widget* section) const;
};

/// `recordStaysOnDevice` picks the note that tells the player where the kingdom is kept.
AccountPanel BuildAccountPanel(Object& canvas, bool recordStaysOnDevice);

}  // namespace hm
