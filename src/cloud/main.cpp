// hearthmark-cloud: the account and record service. See docs/accounts.md.

#include <fmt/core.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>

#include "cloud/http_server.h"
#include "cloud/service.h"
#include "cloud/url.h"

namespace hm::cloud {
namespace {

constexpr const char* kSmtpPasswordVariable = "HEARTHMARK_SMTP_PASSWORD";

struct Options {
    std::string address = "127.0.0.1:8470";
    std::string databaseFile;
    std::string publicUrl;
    ListenSettings listen;
    SmtpSettings smtp;
};

// CLI11 rejects an option with the text that its check returns and accepts it when that text is
// empty. An unparsable URL has an empty scheme and so fails here too.
std::string MailServerProblem(const std::string& url) {
    const std::string scheme = ParseUrl(url).scheme;
    return scheme == "smtp" || scheme == "smtps" ? "" : "expected smtp://HOST:PORT or smtps://HOST:PORT";
}

void Describe(CLI::App& app, Options& options) {
    app.add_option("--listen", options.address, "Where to listen; port 0 takes any free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--database", options.databaseFile, "The SQLite file, made if it is missing")
        ->type_name("FILE")
        ->required();
    auto* certificate = app.add_option("--certificate", options.listen.certificateFile, "PEM chain; turns TLS on");
    auto* key = app.add_option("--key", options.listen.keyFile, "The certificate's private key");
    // The two options need each other, so giving just one of them is a parse error and TLS is
    // never half configured.
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);
    app.add_option("--public-url", options.publicUrl, "The address in reset links, if not the one listened on")
        ->check(ServiceAddressProblem);

    auto* from = app.add_option("--mail-from", options.smtp.from, "The sender of reset mail");
    auto* server = app.add_option("--smtp-url", options.smtp.url, "The mail server; without one no reset mail is sent");
    server->check(MailServerProblem)->needs(from);
    app.add_option("--smtp-user", options.smtp.user,
                   fmt::format("The login at the mail server; its password is read from {}", kSmtpPasswordVariable))
        ->needs(server);
}

// Splits at the last colon, because an IPv6 host has colons of its own: "[::1]:8470" gives the
// host "::1" and the port 8470.
void ReadAddress(std::string_view address, ListenSettings& listen) {
    const std::size_t colon = address.rfind(':');
    // Without a colon, npos + 1 wraps around to 0 and this is the whole text; the npos test below
    // then turns it down.
    const std::string_view digits = address.substr(colon + 1);
    std::uint16_t port = 0;
    // The 16-bit type sets the range: "70000" yields an error, as do an empty text and a sign.
    // "80x" parses as 80 but stops before the end, which the last comparison catches.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (colon == 0 || colon == std::string_view::npos || error != std::errc{} || end != digits.data() + digits.size()) {
        throw std::runtime_error(fmt::format("--listen: expected HOST:PORT, not \"{}\"", address));
    }
    listen.host = address.substr(0, colon);
    std::erase_if(listen.host, [](char c) { return c == '[' || c == ']'; });
    listen.port = port;
}

void Report(const std::string& message) {
    fmt::print(stderr, "hearthmark-cloud: {}\n", message);
}

/// Every open connection takes a descriptor, and once they run out the service accepts nobody, however idle the
/// connections that hold them: many systems allow far more than they give a program at first.
void RaiseDescriptorLimit() {
    rlimit limit{};
    // Only the soft limit is raised, up to the hard one, which needs no privilege. If either call
    // fails, the service runs on with the limit it has.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void Serve(Options options) {
    RaiseDescriptorLimit();
    // Blocked before any thread starts, so that they reach only the sigwait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    ReadAddress(options.address, options.listen);
    HttpServer server(options.listen);
    // Only the server's own address is checked here, since a --public-url has already passed the
    // same check during parsing. The server has to exist first, because its url() is what gets
    // checked and what reset links fall back to.
    if (options.publicUrl.empty() && !ServiceAddressProblem(server.url()).empty()) {
        throw std::runtime_error(
            "beyond loopback the game speaks only HTTPS: give --certificate and --key, or the --public-url of the "
            "proxy that provides TLS");
    }

    ServiceSettings settings{.databaseFile = options.databaseFile, .onFault = Report};
    settings.publicUrl = WithoutTrailingSlash(options.publicUrl.empty() ? server.url() : options.publicUrl);
    // Coming from the environment, the password does not show among the program's arguments in a
    // process list. If the variable is unset, it stays empty.
    if (const char* password = std::getenv(kSmtpPasswordVariable)) options.smtp.password = password;
    // With no mail server the mailer stays empty, by which Service knows to refuse reset mail.
    if (!options.smtp.url.empty()) settings.mailer = SmtpMailer(options.smtp);
    Service service(settings);

    server.Start(service);
    fmt::print("Listening on {}\n", server.url());
    // Output to a pipe or a file is buffered, so without the flush a program waiting for this line
    // would not see it while the service runs.
    std::fflush(stdout);
    int received = 0;
    // Holds the main thread until SIGINT or SIGTERM arrives. Stop has to come before the end of
    // the function, because service is declared after server and is therefore destroyed first.
    sigwait(&stopSignals, &received);
    server.Stop();
}

}  // namespace
}  // namespace hm::cloud

int main(int argc, char** argv) {
    CLI::App app("Keeps Hearthmark's accounts and their cloud records.");
    hm::cloud::Options options;
    hm::cloud::Describe(app, options);
    // The macro returns from main by itself after --help or a bad option, so Serve runs only with
    // options that passed their checks.
    CLI11_PARSE(app, argc, argv);
    try {
        hm::cloud::Serve(options);
        return 0;
    } catch (const std::exception& error) {
        hm::cloud::Report(error.what());
        return 1;
    }
}
