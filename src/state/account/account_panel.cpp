/*
 * Builds the account window with three sections stacked in one spot, a note beside them and a
 * separate dialog for the question before a login. BuildAccountPanel creates the window first,
 * because each section builder hangs its widgets on it and stores the pointers that handlers later
 * read and write. Buttons and fields carry action names only, so what a tap does is up to whoever
 * registers those names. ShowSection switches between the sections and needs all three to exist
 * already.
 */
#include "state/account/account_panel.h"

#include "presentation/kit/kit.h"

namespace hm {
namespace {

using kit::At, kit::Loc, kit::Tone;

constexpr float kFormWidth = 330;

/// Row 0 is the top one of a section's fields.
constexpr kit::Place Row(int row) {
    // Rows are 44 apart and 38 high, which leaves a gap of 6: row 0 sits at -52, row 1 at -96 and
    // row 2 at -140.
    return At(kit::kTop, 0, -52 - 44.f * static_cast<float>(row), kFormWidth, 38);
}

// Each section gets the same rectangle, so they would cover one another if more than one were
// active.
ui::Widget& Section(Object& window, std::string name, std::string_view headingKey) {
    auto& section = kit::Group(window, std::move(name), At(kit::kRightEdge, -195, -7, kFormWidth, 310));
    kit::Heading(section, "txtSectionHeading", At(kit::kTop, 0, -15, kFormWidth, 28), Loc(headingKey)).Sized(19);
    return section;
}

// The callers pass the action of their form's main button as `onEnter`, so a field and the button
// lead to the same checks.
ui::TextInput* Field(Object& section, std::string name, int row, std::string_view placeholderKey, Action onEnter) {
    auto& input = kit::Input(section, std::move(name), Row(row), Loc(placeholderKey));
    input.action = std::move(onEnter);
    input.masked = row > 0;  // The e-mail comes first, and all below it are passwords.
    return &input;
}

// Starts without text, in the colour for errors. Accounts sets text and colour together with each
// message, since the line also reports waiting and success.
ui::Label* MessageLine(Object& section, std::string name) {
    return &kit::Body(section, std::move(name), At(kit::kBottom, 0, 126, kFormWidth, 40)).Colored(kit::kBadInk);
}

kit::Place MainButton() {
    return At(kit::kBottom, 0, 80, 220, 46);
}
kit::Place OtherButton() {
    return At(kit::kBottom, 0, 28, 220, 38);
}

void BuildLogin(AccountPanel& panel) {
    auto& section = Section(*panel.pnlAccountManagement, "pnlLogin", "AccountLogin");
    panel.pnlLogin = &section;
    panel.inputFieldEmailLogin = Field(section, "inputFieldEmailLogin", 0, "AccountEmail", "btnLogin_OnClick");
    panel.inputFieldPasswordLogin = Field(section, "inputFieldPasswordLogin", 1, "AccountPassword", "btnLogin_OnClick");
    // This form has two rows, so the link can take the height where row 2 would be.
    auto& forgot =
        kit::Hotspot(section, "btnForgotPassword", At(kit::kTop, 0, -138, 240, 36), "btnForgotPassword_OnClick");
    kit::Heading(forgot, "txtForgotPassword", kit::Fill(), Loc("AccountForgotPassword"))
        .Sized(14)
        .Colored(Rgb(0x2F5FC4));
    panel.txtAccountStateErrorLogin = MessageLine(section, "txtAccountStateErrorLogin");
    kit::Button(section, "btnLogin", MainButton(), Loc("AccountLogin"), "btnLogin_OnClick");
    kit::Button(section, "btnCreateYourAccount", OtherButton(), Loc("AccountCreate"), "btnCreateYourAccount_OnClick",
                Tone::Blue);
}

void BuildRegister(AccountPanel& panel) {
    auto& section = Section(*panel.pnlAccountManagement, "pnlRegister", "AccountCreate");
    const Action submit = "btnRegister_OnClick";
    panel.pnlRegister = &section;
    panel.inputFieldEmail = Field(section, "inputFieldEmail", 0, "AccountEmail", submit);
    panel.inputFieldPassword = Field(section, "inputFieldPassword", 1, "AccountPassword", submit);
    panel.inputFieldPasswordVerify = Field(section, "inputFieldPasswordVerify", 2, "AccountPasswordAgain", submit);
    // Editing either password can make or break the match, so both fields report their changes.
    panel.inputFieldPassword->changeAction = "PasswordAndVerifyValueChanged";
    panel.inputFieldPasswordVerify->changeAction = "PasswordAndVerifyValueChanged";
    panel.txtAccountStateError = MessageLine(section, "txtAccountStateError");
    kit::Button(section, "btnRegister", MainButton(), Loc("AccountRegister"), submit);
    kit::Button(section, "btnAlreadyHaveAccount", OtherButton(), Loc("AccountAlreadyHave"),
                "btnAlreadyHaveAccount_OnClick", Tone::Blue);
}

void BuildSignedIn(AccountPanel& panel) {
    auto& section = Section(*panel.pnlAccountManagement, "pnlSignedIn", "AccountSignedIn");
    panel.pnlSignedIn = &section;
    // Lays out one card with an icon, a small caption and a larger value under it. The returned
    // label has no text until a user is known.
    const auto entry = [](Object& card, const char* icon, std::string_view captionKey, std::string valueName) {
        kit::Icon(card, "imgEntry", At(kit::kLeft, 32, 0, 38, 38), icon);
        kit::Small(card, "txtEntry", kit::Fill(60, 10, 12, 40), Loc(captionKey)).Sized(12).Aligned(kit::Align::Left);
        return &kit::Heading(card, std::move(valueName), kit::Fill(60, 28, 12, 8)).Sized(16).Aligned(kit::Align::Left);
    };
    auto& email = kit::Card(section, "pnlAccountEmail", At(kit::kTop, 0, -82, kFormWidth, 68));
    panel.txtAccountEmailValue = entry(email, "mail", "AccountEmail", "txtAccountEmailValue");
    // This card is a button, unlike the one for the e-mail, because tapping it copies the id.
    auto& id =
        kit::CardButton(section, "btnAccountID", At(kit::kTop, 0, -160, kFormWidth, 68), "txtAccountIDValue_OnClick");
    panel.txtAccountIDValue = entry(id, "copy", "AccountId", "txtAccountIDValue");
    kit::IconTextButton(section, "btnSignOut", At(kit::kBottom, 0, 54, 220, 46), "sign_out", Loc("SignOut"),
                        "GosterUyariHesaptanCik", Tone::Red);
}

// The flag picks both the icon and the text, so the two agree.
void BuildNote(Object& window, bool recordStaysOnDevice) {
    auto& note = kit::Inset(window, "pnlAccountNote", At(kit::kLeft, 128, -9, 208, 300));
    kit::Glow(note, "imgAccountGlow", At(0, 62, 140, 140));
    kit::Icon(note, "imgAccountNote", At(0, 62, 96, 96), recordStaysOnDevice ? "account" : "cloud");
    kit::Body(note, "txtAccountNote", At(0, -72, 172, 130),
              Loc(recordStaysOnDevice ? "AccountRecordOnDevice" : "AccountRecordInCloud"));
}

}  // namespace

void AccountPanel::ShowSection(const ui::Widget* section) const {
    // The comparison is by pointer, so null, or a widget that is not one of the three, hides them
    // all.
    for (ui::Widget* each : {pnlLogin, pnlRegister, pnlSignedIn}) each->SetActive(each == section);
}

AccountPanel BuildAccountPanel(Object& canvas, bool recordStaysOnDevice) {
    AccountPanel panel;
    // The options window, from which it opens, stays behind it: at this size none of that shows around it.
    panel.pnlAccountManagement = &kit::Window(canvas, "pnlAccountManagement", At(0, -31, 620, 364), Loc("Account"),
                                              "btnCloseAccountManagement_OnClick");
    BuildNote(*panel.pnlAccountManagement, recordStaysOnDevice);
    BuildLogin(panel);
    BuildRegister(panel);
    BuildSignedIn(panel);
    // Login is the starting section; Accounts moves on to the signed-in one when it finds a
    // registered user.
    panel.ShowSection(panel.pnlLogin);
    // The dialog is a child of the canvas and not of the window, so it does not depend on which
    // section is showing. Its first button confirms the login and its second one backs out.
    panel.pnlAnonimProgressSilinecekEminMisin =
        &kit::Dialog(canvas, "pnlAnonimProgressSilinecekEminMisin", Loc("AccountLogin"), Loc("AccountDiscardWarning"),
                     {Loc("AccountLogin"), "btnLoginAnonim_OnClick"}, {Loc("Cancel"), "btnVazgecLoginAnonim_OnClick"});
    return panel;
}

}  // namespace hm
