/*
 * Writes the reset mail and serves the web page that its link opens. The page keeps no state
 * between showing the form and receiving it: the token stays in the address and is checked on each
 * request. Refusals from Accounts become HTML pages here, while other exceptions pass through to
 * Service::Handle.
 */
#include "cloud/reset_page.h"

#include <fmt/core.h>

#include "cloud/accounts.h"

namespace hm::cloud {
namespace {

constexpr std::string_view kStyle = R"(
body { margin: 0; min-height: 100vh; display: grid; place-items: center; color: #3A2A1A;
       font: 18px/1.4 Vollkorn, Georgia, serif; background: linear-gradient(#BFE3F2 55%, #7DB648); }
main { width: min(22em, 80vw); padding: 1em 1.6em 1.6em; background: #F3E4C0; border: 6px solid #7A4E2D;
       border-radius: 14px; box-shadow: inset 0 0 0 2px #F2C14E, 0 8px 24px #0005; }
h1 { margin: .3em 0; text-align: center; color: #2F5FC4; }
input, button { box-sizing: border-box; width: 100%; margin: .2em 0 .8em; padding: .5em; font: inherit;
                border: 2px solid #7A4E2D; border-radius: 8px; }
button { margin-bottom: 0; font-weight: bold; color: #fff; background: #5E9A3A; cursor: pointer; })";

/// It posts to the page's own address, token included, so the page never repeats anything a visitor sent.
constexpr std::string_view kForm = R"(<form method="post">
<label>New password<input type="password" name="password" autocomplete="new-password" required autofocus></label>
<label>Repeat it<input type="password" name="repeat" autocomplete="new-password" required></label>
<button>Set password</button>
</form>)";

// The message and the form go into the HTML unescaped, so pass only fixed texts, never a visitor's
// input. Braces inside kStyle need no doubling because it is an argument; a literal brace in the
// template itself would.
Response Page(int status, std::string_view message, std::string_view form = {}) {
    return {status,
            fmt::format(R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Hearthmark: new password</title>
<style>{}</style>
<main><h1>Hearthmark</h1><p>{}</p>{}</main>
</html>
)",
                        kStyle, message, form),
            "text/html; charset=utf-8"};
}

std::string Field(const Request& request, const std::string& name) {
    const auto found = request.form.find(name);
    return found != request.form.end() ? found->second : "";
}

}  // namespace

Mail ResetMail(const std::string& email, const std::string& link) {
    // The minutes come from the constant in Accounts, so the text follows when that changes. Keep
    // the wording in ASCII, the charset that the mailer declares.
    return {email, "Reset your Hearthmark password",
            fmt::format("Someone asked for a new password for your Hearthmark account.\n"
                        "To choose one, open this link. It works once, within {} minutes.\n\n{}\n\n"
                        "If it was not you, ignore this message: your password stays as it is.\n",
                        Accounts::kResetMinutes, link)};
}

Response ServeResetPage(Accounts& accounts, const Request& request, std::int64_t now) {
    const std::string token = Field(request, "token");
    const std::string password = Field(request, "password");
    try {
        // Runs for GET as well, so a visitor with a spent link learns it before typing a password.
        accounts.CheckReset(token, now);
        // Showing the form does not use up the link, so a mail program that fetches it in advance
        // does no harm.
        if (request.method == "GET") return Page(200, "Choose a new password for your account.", kForm);
        // Returns before FinishReset, so the same link still works for the next try.
        if (password != Field(request, "repeat")) return Page(400, "The two passwords differ. Try again.", kForm);
        accounts.FinishReset(token, password, now);
        return Page(200, "Your password has been changed. Go back to the game and log in.");
    } catch (const Refusal& refusal) {
        if (refusal.error == Error::ResetLinkExpired) {
            return Page(410, "This link has expired or has been used. Ask for a new one in the game.");
        }
        // Any refusal other than an expired link is reported as a password that is too short, here
        // under 6 characters. If Accounts gains another reason to refuse in these calls, it needs
        // a branch of its own.
        return Page(400, fmt::format("A password needs at least {} characters.", kShortestPassword), kForm);
    }
}

}  // namespace hm::cloud
