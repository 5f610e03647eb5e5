// The game's client, with its own thread, against the real service program and against impostors.

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <csignal>
#include <thread>

#include "cloud/processes.h"
#include "platform/services/cloud_services.h"

namespace hm {
namespace {

/// A player's device.
struct Client {
    explicit Client(const std::string& url) : services({folder.path(), url}) {}

    ServiceCall Finish(ServiceCall call) {
        while (!call.finished()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            services.Poll();
        }
        return call;
    }

    DatabaseReference Node() { return DatabaseReference{"USERS"}.Child(auth.currentUser().value().id); }
    ServiceCall Upload(int version) {
        return Finish(services.database().Write(Node(), "{\"saveVersion\":" + std::to_string(version) + "}"));
    }
    std::string CloudVersion() { return Finish(services.database().Read(Node().Child("saveVersion"))).value(); }

    TemporaryFolder folder;
    CloudServices services;
    Authentication& auth = services.auth();
};

class ClientTest : public testing::Test {
protected:
    TemporaryFolder serviceFolder;
    const std::string database = serviceFolder.path() + "/db";
};

TEST_F(ClientTest, TheSessionOutlivesTheRunIsPrivateAndBelongsToItsService) {
    const ServiceProcess service(database);
    Client client(service.url());
    ASSERT_TRUE(client.Finish(client.auth.SignInAnonymously()).succeeded());
    struct stat status {};
    ASSERT_EQ(stat((client.folder.path() + "/session.json").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    EXPECT_EQ(CloudServices({client.folder.path(), service.url() + "/"}).auth().token(), client.auth.token());
    EXPECT_FALSE(CloudServices({client.folder.path(), "https://example.org"}).auth().currentUser());
    EXPECT_FALSE(CloudServices({client.folder.path(), ""}).auth().currentUser());
    EXPECT_TRUE(client.Finish(client.auth.DeleteUser()).succeeded());
    EXPECT_FALSE(CloudServices({client.folder.path(), service.url()}).auth().currentUser());
}

TEST_F(ClientTest, AcknowledgedWritesSurviveAKillInTheMiddleOfOthers) {
    auto service = std::make_unique<ServiceProcess>(database);
    struct Writer : Client {
        using Client::Client;
        std::atomic<int> acknowledged = 0;
    };
    std::list<Writer> writers;
    std::vector<std::jthread> threads;
    for (int count = 0; count < 8; ++count) {
        Writer& writer = writers.emplace_back(service->url());
        writer.Finish(writer.auth.SignInAnonymously());
        threads.emplace_back([&writer] {
            while (writer.Upload(writer.acknowledged + 1).succeeded()) ++writer.acknowledged;
        });
    }
    for (int tries = 0; tries < 30'000 && writers.back().acknowledged < 10; ++tries) usleep(1000);
    const std::string address = service->address();
    service.reset();
    threads.clear();

    const ServiceProcess restarted(database, {}, address);
    EXPECT_GE(writers.back().acknowledged, 10);
    for (Writer& writer : writers) EXPECT_GE(std::atoi(writer.CloudVersion().c_str()), writer.acknowledged);
}

TEST_F(ClientTest, AHangingServiceBlocksNoFrameAndACancelledCallChangesNothing) {
    const ServiceProcess service(database);
    Client client(service.url());
    service.Signal(SIGSTOP);
    const ServiceCall signIn = client.auth.SignInAnonymously();
    for (int frame = 0; frame < 20; ++frame) {
        usleep(1000);
        client.services.Poll();
    }
    EXPECT_FALSE(signIn.finished());
    signIn.Cancel();
    service.Signal(SIGCONT);
    EXPECT_TRUE(client.Finish(client.services.CheckNetwork()).succeeded());
    EXPECT_FALSE(client.auth.currentUser());
}

TEST_F(ClientTest, GarbageIsNeverTakenForSuccess) {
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
            const int port = impostor.bind_to_any_port("127.0.0.1");
            const std::jthread listener([&] { impostor.listen_after_bind(); });

            Client client("http://127.0.0.1:" + std::to_string(port));
            for (const ServiceCall& call :
                 {client.services.CheckNetwork(), client.auth.SignIn("ada@example.org", "secret-one"),
                  client.auth.SendPasswordResetMail("ada@example.org"),
                  client.services.database().Write({"x"}, "{}")}) {
                EXPECT_TRUE(client.Finish(call).failed()) << garbage.substr(0, 40);
                EXPECT_NE(call.error(), ServiceError::SessionEnded);
            }
            EXPECT_FALSE(client.auth.currentUser());
            impostor.stop();
        }
    }
}

TEST_F(ClientTest, ResetMailIsNeverClaimedWithoutAServerThatTookIt) {
    const ServiceProcess withoutMail(database);
    const ServiceProcess withDeadMail(database + "2", {"--smtp-url", "smtp://127.0.0.1:1", "--mail-from", "a@b"});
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
    const std::string certificate = serviceFolder.path() + "/certificate.pem";
    const std::string key = serviceFolder.path() + "/key.pem";
    ASSERT_EQ(ChildProcess({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                            "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out",
                            certificate})
                  .Wait(),
              0);
    const ServiceProcess service(database, {"--certificate", certificate, "--key", key});
    httplib::Client trusting(service.url());
    trusting.set_ca_cert_path(certificate);
    EXPECT_TRUE(trusting.Get("/v1/status"));

    Client client(service.url());
    EXPECT_EQ(client.Finish(client.services.CheckNetwork()).error(), ServiceError::NetworkRequestFailed);
    Client careless("http://example.org");
    EXPECT_TRUE(careless.Finish(careless.services.CheckDependencies()).failed());
}

TEST_F(ClientTest, TheProgramExplainsWhatItRefusesAndStopsCleanly) {
    ServiceProcess service(database);
    httplib::Client http(service.url());
    const std::string route = "/v1/accounts/anonymous";
    for (const auto& answer : {http.Post(route, std::string(100'000, ' '), "application/json"),
                               http.Post(route, {{"Content-Encoding", "gzip"}}, "", "application/json"),
                               http.Post("/v1/accounts/sign-in", R"({"email":7})", "application/json"),
                               http.Delete("/v1/status"), http.Get("/" + std::string(5000, 'a'))}) {
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status / 100, 4);
        EXPECT_NE(answer->body.find("reason"), std::string::npos);
    }
    EXPECT_THROW(ServiceProcess(database, {}, service.address()), std::runtime_error);
    EXPECT_THROW(ServiceProcess(database, {}, "127.0.0.1:70000"), std::runtime_error);
    service.Signal(SIGTERM);
    EXPECT_EQ(service.Wait(), 0);
}

}  // namespace
}  // namespace hm
