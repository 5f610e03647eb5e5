/*
 * Composes a mail as one text and sends it over SMTP through libcurl, blocking until the server
 * has taken it or the transfer fails. SmtpMailer binds the settings into a callable, and Send does
 * the work of each call. A call owns its curl handle, recipient list and text, so calls on
 * different threads share only the settings, which they just read.
 */
#include "cloud/mailer.h"

#include <curl/curl.h>
#include <fmt/chrono.h>

#include <ctime>
#include <memory>
#include <stdexcept>

#include "cloud/url.h"

namespace hm::cloud {
namespace {

/// Shorter than a client's patience, so that the player hears how it went.
constexpr long kTimeoutSeconds = 8;

// Mail lines end in CR LF, so the loop puts a CR before each LF: "Hi\nBob" grows from 6 characters
// to 7.
std::string Compose(const std::string& from, const Mail& mail) {
    const std::string message = fmt::format(
        "Date: {:%a, %d %b %Y %H:%M:%S} +0000\nFrom: Hearthmark <{}>\nTo: <{}>\nSubject: {}\n"
        "MIME-Version: 1.0\nContent-Type: text/plain; charset=us-ascii\n\n{}",
        fmt::gmtime(std::time(nullptr)), from, mail.to, mail.subject, mail.text);
    std::string wire;
    for (const char c : message) {
        if (c == '\n') wire += '\r';
        wire += c;
    }
    return wire;
}

std::size_t ReadMessage(char* buffer, std::size_t size, std::size_t count, void* source) {
    // The view shrinks from the front as curl takes its pieces. With 10 bytes left and room for 4,
    // the calls return 4, 4, 2 and then 0, which tells curl that the message is complete.
    auto& unsent = *static_cast<std::string_view*>(source);
    const std::size_t copied = unsent.copy(buffer, size * count);
    unsent.remove_prefix(copied);
    return copied;
}

void Send(const SmtpSettings& settings, const Mail& mail) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, mail.to.c_str()), curl_slist_free_all);
    // Has to live until the transfer ends: unsent points into this text, and curl holds a pointer
    // to unsent.
    const std::string message = Compose(settings.from, mail);
    std::string_view unsent = message;

    CURL* curl = transfer.get();
    curl_easy_setopt(curl, CURLOPT_URL, settings.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // An empty name also keeps curl from using a proxy named in the environment.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long{ParseUrl(settings.url).isLoopback ? CURLUSESSL_NONE : CURLUSESSL_ALL});
    if (!settings.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, settings.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.password.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, settings.from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadMessage);
    curl_easy_setopt(curl, CURLOPT_READDATA, &unsent);
    // Without this, curl may use signals for its timeouts, which does not work with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) {
        throw std::runtime_error(std::string("mail: ") + curl_easy_strerror(result));
    }
}

}  // namespace

Mailer SmtpMailer(SmtpSettings settings) {
    return [settings = std::move(settings)](const Mail& mail) { Send(settings, mail); };
}

}  // namespace hm::cloud
