// The game's client, with its own thread, against the real service program and against impostors.

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

#include "cloud/processes.h"
#include "platform/services/cloud_services.h"

namespace hm {
namespace {

/// A player's device.
struct Client {
    explicit Client(const std::string& url) : services({folder.path(), url}) {}

    // Calls end only while someone polls, so this plays the part of the game's frames. It has no
    // time limit of its own and relies on each call ending by itself. The argument is a handle:
    // finishing a copy also finishes the caller's call, whose `error()` can be read afterwards.
    ServiceCall Finish(ServiceCall call) {
        while (!call.finished()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            services.Poll();
        }
        return call;
    }

    // Needs a signed-in user, whose id names the node.
    DatabaseReference Node() { return DatabaseReference{"USERS"}.Child(auth.currentUser().value().id); }
    ServiceCall Upload(int version) {
        return Finish(services.database().Write(Node(), "{\"saveVersion\":" + std::to_string(version) + "}"));
    }
    std::string CloudVersion() { return Finish(services.database().Read(Node().Child("saveVersion"))).value(); }

    // Declared before `services`, which is given its path on construction, and `auth` in turn
    // refers into `services`. Members are built in this order and destroyed in reverse, so the
    // folder outlasts the services that use it.
    TemporaryFolder folder;
    CloudServices services;
    Authentication& auth = services.auth();
};

/// Connections to the service that each send `start` and then nothing more, as a broken or hostile client would.
class HeldConnections {
public:
    HeldConnections(const ServiceProcess& service, int count, std::string_view start) {
        const std::string address = service.address();
        // The port is whatever follows the last colon of the service's address.
        const sockaddr_in loopback{.sin_family = AF_INET,
                                   .sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1))),
                                   .sin_addr = {htonl(INADDR_LOOPBACK)}};
        for (int made = 0; made < count; ++made) {
            const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (socket < 0) throw std::runtime_error("out of sockets");
            sockets_.push_back(socket);
            // An empty `start` passes as well, since sending nothing returns 0, which equals its
            // size. MSG_NOSIGNAL turns a connection that the service has already closed into an
            // error here, where SIGPIPE would end the whole test program.
            if (connect(socket, reinterpret_cast<const sockaddr*>(&loopback), sizeof loopback) != 0 ||
                send(socket, start.data(), start.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(start.size())) {
                throw std::runtime_error("cannot reach " + address);
            }
        }
    }
    ~HeldConnections() {
        for (const int socket : sockets_) close(socket);
    }

    /// Whether the service has closed every one of them within `patience` of their opening.
    bool ClosedWithin(std::chrono::seconds patience) const {
        // A fresh list for each call, since closed entries are struck out of it below.
        std::vector<pollfd> open;
        for (const int socket : sockets_) open.push_back({socket, POLLIN, 0});
        std::size_t closed = 0;
        while (closed < open.size() && std::chrono::steady_clock::now() < opened_ + patience) {
            // Waits at most 10 ms at a time, so that the deadline is looked at again soon even
            // when nothing happens.
            if (poll(open.data(), open.size(), 10) <= 0) continue;
            for (pollfd& socket : open) {
                if (socket.revents == 0) continue;
                char answer[512];
                const ssize_t received = recv(socket.fd, answer, sizeof answer, MSG_DONTWAIT);
                // Data means that the service has answered but not yet closed, and EAGAIN that
                // there is nothing to read. What remains is 0, an orderly close, or another error
                // such as a reset, and both count as closed.
                if (received > 0 || (received < 0 && errno == EAGAIN)) continue;
                // `poll` skips negative descriptors and reports no events for them, so a
                // connection is counted once.
                socket.fd = -1;  // No longer polled.
                ++closed;
            }
        }
        return closed == open.size();
    }

private:
    std::vector<int> sockets_;
    // Set before the constructor's body runs, so the patience also covers the time spent
    // connecting. It does not start afresh with a call to `ClosedWithin`: two objects checked one
    // after the other wait side by side.
    const std::chrono::steady_clock::time_point opened_ = std::chrono::steady_clock::now();
};

/// Lowers this process's soft limit on descriptors while it lives, so that the programs it starts meanwhile begin
/// with few, as on many systems.
class FewDescriptors {
public:
    explicit FewDescriptors(rlim_t count) {
        getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit lowered = saved_;
        // Never raises the limit, even if it is already below `count`. The hard limit stays, so
        // the old value can be restored without privileges, and a program started meanwhile may
        // raise its own soft limit up to it.
        lowered.rlim_cur = std::min(count, saved_.rlim_cur);
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~FewDescriptors() { setrlimit(RLIMIT_NOFILE, &saved_); }

private:
    rlimit saved_{};
};

struct Certificate {
    std::string file, key;
};

// Makes a self-signed certificate for the loopback address and a key without a passphrase, which
// the service can therefore load unattended. Both files lie in `folder` and last only as long as
// it does. Needs the `openssl` program on the path.
Certificate MakeCertificate(const std::string& folder) {
    const Certificate made{folder + "/certificate.pem", folder + "/key.pem"};
    const int status = ChildProcess({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                                     "-nodes", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                                     "-keyout", made.key, "-out", made.file})
                           .Wait();
    if (status != 0) throw std::runtime_error("openssl cannot make a certificate");
    return made;
}

class ClientTest : public testing::Test {
protected:
    TemporaryFolder serviceFolder;
    // Built from `serviceFolder`, which therefore has to be declared first.
    const std::string database = serviceFolder.path() + "/db";
};

TEST_F(ClientTest, TheSessionOutlivesTheRunIsPrivateAndBelongsToItsService) {
    const ServiceProcess service(database);
    Client client(service.url());
    ASSERT_TRUE(client.Finish(client.auth.SignInAnonymously()).succeeded());
    struct stat status {};
    ASSERT_EQ(stat((client.folder.path() + "/session.json").c_str(), &status), 0);
    // Only the owner may read or write the file that holds the session.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // A second set of services on the same folder stands for the next run of the game. A slash at
    // the end of the URL still means the same service, but another URL, or none, must not find the
    // user.
    EXPECT_EQ(CloudServices({client.folder.path(), service.url() + "/"}).auth().token(), client.auth.token());
    EXPECT_FALSE(CloudServices({client.folder.path(), "https://example.org"}).auth().currentUser());
    EXPECT_FALSE(CloudServices({client.folder.path(), ""}).auth().currentUser());
    EXPECT_TRUE(client.Finish(client.auth.DeleteUser()).succeeded());
    // With the account deleted, even the right service finds nobody in the folder.
    EXPECT_FALSE(CloudServices({client.folder.path(), service.url()}).auth().currentUser());
}

TEST_F(ClientTest, AcknowledgedWritesSurviveAKillInTheMiddleOfOthers) {
    auto service = std::make_unique<ServiceProcess>(database);
    struct Writer : Client {
        using Client::Client;
        // Raised by the writer's thread and read by the test's, hence atomic.
        std::atomic<int> acknowledged = 0;
    };
    // The threads keep references to their writers, and a list does not move its elements as it
    // grows. It is declared before `threads`, so that these are joined before the writers go.
    std::list<Writer> writers;
    std::vector<std::jthread> threads;
    for (int count = 0; count < 8; ++count) {
        Writer& writer = writers.emplace_back(service->url());
        // Signing in is finished here before the writer's thread starts. From then on, only that
        // thread polls this client until it has been joined.
        writer.Finish(writer.auth.SignInAnonymously());
        threads.emplace_back([&writer] {
            while (writer.Upload(writer.acknowledged + 1).succeeded()) ++writer.acknowledged;
        });
    }
    // Waits up to about 30 s for the last writer to have ten writes acknowledged, so that the
    // service stops amid steady traffic.
    for (int tries = 0; tries < 30'000 && writers.back().acknowledged < 10; ++tries) usleep(1000);
    // Kept from the first service, because the clients hold its URL and the second one has to
    // answer there.
    const std::string address = service->address();
    service.reset();
    // With the service gone the next upload fails, which ends each writer's loop. Clearing the
    // list then joins the threads, and the counters stand still for the checks.
    threads.clear();

    const ServiceProcess restarted(database, {}, address);
    EXPECT_GE(writers.back().acknowledged, 10);
    // The stored version may be ahead: a write can reach the database while its answer is lost. It
    // must never be behind what was acknowledged.
    for (Writer& writer : writers) EXPECT_GE(std::atoi(writer.CloudVersion().c_str()), writer.acknowledged);
}

TEST_F(ClientTest, AHangingServiceBlocksNoFrameAndACancelledCallChangesNothing) {
    const ServiceProcess service(database);
    Client client(service.url());
    // The stopped process keeps its socket, so the system may still accept connections for it, but
    // no answer comes.
    service.Signal(SIGSTOP);
    const ServiceCall signIn = client.auth.SignInAnonymously();
    for (int frame = 0; frame < 20; ++frame) {
        usleep(1000);
        client.services.Poll();
    }
    EXPECT_FALSE(signIn.finished());
    // Cancelled before the service goes on, while the sign-in is certainly still unanswered.
    signIn.Cancel();
    service.Signal(SIGCONT);
    // Finishing another call gives a late answer to the cancelled one time to arrive. There must
    // still be no user after it.
    EXPECT_TRUE(client.Finish(client.services.CheckNetwork()).succeeded());
    EXPECT_FALSE(client.auth.currentUser());
}

TEST_F(ClientTest, GarbageIsNeverTakenForSuccess) {
    // A login page, well-formed JSON with an unusable id and token, JSON with an escape that it
    // does not know (the raw string keeps the backslash), a megabyte of one letter, and nothing at
    // all. Each comes once as 200 and once as 401.
    for (const std::string& garbage :
         {std::string("<html>Hotel Wi-Fi</html>"), std::string(R"({"id":"../x","token":"a\r\nb"})"),
          std::string(R"({"code":"\xff"})"), std::string(1'000'000, 'x'), std::string()}) {
        for (const int status : {200, 401}) {
            httplib::Server impostor;
            const auto answer = [&](const httplib::Request&, httplib::Response& response) {
                response.status = status;
                response.set_content(garbage, "application/json");
            };
            impostor.Get(".*", answer).Post(".*", answer).Put(".*", answer);
            // Bound before the thread starts, so that the port is known when the client is made.
            const int port = impostor.bind_to_any_port("127.0.0.1");
            const std::jthread listener([&] { impostor.listen_after_bind(); });

            Client client("http://127.0.0.1:" + std::to_string(port));
            for (const ServiceCall& call :
                 {client.services.CheckNetwork(), client.auth.SignIn("ada@example.org", "secret-one"),
                  client.auth.SendPasswordResetMail("ada@example.org"),
                  client.services.database().Write({"x"}, "{}")}) {
                EXPECT_TRUE(client.Finish(call).failed()) << garbage.substr(0, 40);
                // Not even a 401 counts as the end of a session unless the body is the service's
                // own.
                EXPECT_NE(call.error(), ServiceError::SessionEnded);
            }
            EXPECT_FALSE(client.auth.currentUser());
            // Makes `listen_after_bind` return. Without it, the listener would never finish and
            // its destructor would wait for ever.
            impostor.stop();
        }
    }
}

TEST_F(ClientTest, ResetMailIsNeverClaimedWithoutAServerThatTookIt) {
    const ServiceProcess withoutMail(database);
    // A mail server is configured, but at a port where none is expected to answer. This service
    // gets a database of its own, as both run at once.
    const ServiceProcess withDeadMail(database + "2", {"--smtp-url", "smtp://127.0.0.1:1", "--mail-from", "a@b"});
    // Without mail settings the request is not allowed, and with an unreachable mail server it
    // fails. An empty URL means no service at all, yet signing in and linking must still succeed
    // there.
    for (const auto& [url, error] : {std::pair{withoutMail.url(), ServiceError::OperationNotAllowed},
                                     {withDeadMail.url(), ServiceError::Failure},
                                     {"", ServiceError::OperationNotAllowed}}) {
        Client client(url);
        client.Finish(client.auth.SignInAnonymously());
        ASSERT_TRUE(client.Finish(client.auth.Link("ada@example.org", "secret-one")).succeeded());
        EXPECT_EQ(client.Finish(client.auth.SendPasswordResetMail("ada@example.org")).error(), error) << url;
    }
}

TEST_F(ClientTest, TheServiceSpeaksTlsAndTheGameDistrustsAnUnknownCertificate) {
    const Certificate certificate = MakeCertificate(serviceFolder.path());
    const ServiceProcess service(database, {"--certificate", certificate.file, "--key", certificate.key});
    httplib::Client trusting(service.url());
    // Self-signed, the certificate is its own authority, so this client accepts it. The game's
    // client is not told about it and must report a failed connection.
    trusting.set_ca_cert_path(certificate.file);
    EXPECT_TRUE(trusting.Get("/v1/status"));

    Client client(service.url());
    EXPECT_EQ(client.Finish(client.services.CheckNetwork()).error(), ServiceError::NetworkRequestFailed);
    // An address without TLS on another host already fails the check of the dependencies.
    Client careless("http://example.org");
    EXPECT_TRUE(careless.Finish(careless.services.CheckDependencies()).failed());
}

/// A client that stalls after this has sent half a request.
constexpr std::string_view kHalfRequest = "POST /v1/accounts/anonymous HTTP/1.1\r\nHost: 127.0.0.1\r\n";
/// Far more than cores, and more than the descriptors that the service is started with below.
constexpr int kHeldConnections = 500;
/// The service waits 3 s for a request; this leaves room for a loaded machine.
constexpr std::chrono::seconds kIdlePatience{10};

TEST_F(ClientTest, ConnectionsThatSayNothingHoldUpNoPlayerAndAreClosedSoon) {
    // Fewer descriptors than connections, as the program is given at first on many systems.
    const ServiceProcess service = [&] {
        // Lives only while the service starts, with a soft limit of at most 250. It is restored on
        // return, because this process needs descriptors for 600 connections of its own.
        const FewDescriptors few(kHeldConnections / 2);
        return ServiceProcess(database);
    }();
    Client client(service.url());
    // The player signs in before the service is crowded; the check and the upload below then have
    // to get through while all 600 connections are held.
    ASSERT_TRUE(client.Finish(client.auth.SignInAnonymously()).succeeded());

    const HeldConnections halfRequests(service, kHeldConnections, kHalfRequest);
    const HeldConnections silent(service, kHeldConnections / 5, "");
    // The network check gives up after 3 s, and the game then plays offline.
    EXPECT_TRUE(client.Finish(client.services.CheckNetwork()).succeeded());
    EXPECT_TRUE(client.Upload(1).succeeded());
    EXPECT_TRUE(halfRequests.ClosedWithin(kIdlePatience));
    EXPECT_TRUE(silent.ClosedWithin(kIdlePatience));
}

TEST_F(ClientTest, ConnectionsThatStallInTheTlsHandshakeHoldUpNoOther) {
    const Certificate certificate = MakeCertificate(serviceFolder.path());
    const ServiceProcess service(database, {"--certificate", certificate.file, "--key", certificate.key});
    // The header of a handshake record whose 512 bytes never come.
    const HeldConnections partialHellos(service, kHeldConnections, std::string_view("\x16\x03\x01\x02\x00", 5));
    const HeldConnections silent(service, kHeldConnections / 5, "");

    // A plain HTTP client stands in for the game's, which would refuse this certificate.
    httplib::Client check(service.url());
    check.set_ca_cert_path(certificate.file);
    check.set_connection_timeout(3);  // As long as the game's network check waits.
    check.set_read_timeout(3);
    EXPECT_TRUE(check.Get("/v1/status"));
    EXPECT_TRUE(partialHellos.ClosedWithin(kIdlePatience));
    EXPECT_TRUE(silent.ClosedWithin(kIdlePatience));
}

TEST_F(ClientTest, TheProgramExplainsWhatItRefusesAndStopsCleanly) {
    ServiceProcess service(database);
    httplib::Client http(service.url());
    const std::string route = "/v1/accounts/anonymous";
    // In turn: a body that is too long, a content encoding, a number where text belongs, a method
    // that the route does not offer and an overlong path.
    for (const auto& answer : {http.Post(route, std::string(100'000, ' '), "application/json"),
                               http.Post(route, {{"Content-Encoding", "gzip"}}, "", "application/json"),
                               http.Post("/v1/accounts/sign-in", R"({"email":7})", "application/json"),
                               http.Delete("/v1/status"), http.Get("/" + std::string(5000, 'a'))}) {
        // There has to be an answer at all; a connection dropped without a word fails here. Any
        // status from 400 to 499 then passes, as 413 / 100 is 4.
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status / 100, 4);
        EXPECT_NE(answer->body.find("reason"), std::string::npos);
    }
    // The address is still taken by the running service, and in the next line the port is above
    // 65535. Either way the program must give up at its start, which the constructor reports by
    // throwing.
    EXPECT_THROW(ServiceProcess(database, {}, service.address()), std::runtime_error);
    EXPECT_THROW(ServiceProcess(database, {}, "127.0.0.1:70000"), std::runtime_error);
    service.Signal(SIGTERM);
    // Being asked to stop has to end in a normal exit with status 0, not in death by the signal.
    EXPECT_EQ(service.Wait(), 0);
}

}  // namespace
}  // namespace hm
