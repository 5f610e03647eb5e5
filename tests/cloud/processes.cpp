/*
 * Starts the cloud service and a mail server as child processes for tests that need real ones.
 * Each constructor blocks until the child prints its first line, which tells where it listens.
 */
#include "cloud/processes.h"

#include <stdexcept>
#include <utility>

namespace hm {
namespace {

std::vector<std::string> ServiceCommand(const std::string& databaseFile, std::vector<std::string> options,
                                        const std::string& address) {
    options.insert(options.begin(), {HEARTHMARK_CLOUD_PROGRAM, "--listen", address, "--database", databaseFile});
    return options;
}

}  // namespace

ServiceProcess::ServiceProcess(const std::string& databaseFile, std::vector<std::string> options,
                               const std::string& address)
    : ChildProcess(ServiceCommand(databaseFile, std::move(options), address)) {
    constexpr std::string_view kReady = "Listening on ";
    const std::string line = ReadLine();
    // Any other first line is taken as the reason why the service did not start, and becomes the
    // text of the exception.
    if (!line.starts_with(kReady)) throw std::runtime_error(line);
    url_ = line.substr(kReady.size());
}

// The system's own Python is the one that sees the system's aiosmtpd.
MailSink::MailSink() : ChildProcess({"/usr/bin/python3", "-u", "tests/cloud/mail_sink.py"}), port_(ReadLine()) {}

// port_ is kept as the text that the child printed, since it is only ever pasted into this
// address.
std::vector<std::string> MailSink::ServiceOptions() const {
    return {"--smtp-url", "smtp://127.0.0.1:" + port_, "--mail-from", "herald@example.org"};
}

}  // namespace hm
