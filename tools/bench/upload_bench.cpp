// How many records a second the account service takes. A player uploads once in 300 s, so every 1,000 a second
// serve 300,000 players online.

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <vector>

#include "cloud/http_server.h"
#include "cloud/service.h"
#include "platform/services/channel.h"
#include "platform/services/session_file.h"
#include "state/account/user_data_model.h"
#include "state/save/saves.h"

namespace hm {
namespace {

constexpr int kUploadsPerClient = 50;

/// One player's connection. It does what the game does for an upload: the network check, then the write.
class Player {
public:
    explicit Player(const std::string& url) : channel_(MakeHttpChannel(url)) {
        channel_->Open();
        session_ = UserSession::Parse(Send({"POST", std::string(cloud::kAnonymousRoute)}));
    }

    bool Upload(const std::string& record) {
        const std::string path = std::string(cloud::kDatabaseRoute) + UserDataModel::NodeOf(session_.user.id).path;
        return Send({"GET", std::string(cloud::kStatusRoute)}) == cloud::kStatusAnswer &&
               Send({"PUT", path, session_.token, record}) == cloud::kDoneAnswer;
    }

private:
    std::string Send(const cloud::Request& request) {
        return channel_->Exchange(request, [] { return false; }).body;
    }

    std::unique_ptr<Channel> channel_;
    UserSession session_;
};

/// Records of one kingdom as it grows. Each differs from the one before, so every upload really reaches the disk.
std::vector<std::string> SuccessiveRecords() {
    Preferences preferences;
    std::vector<std::string> records;
    for (int version = 1; version <= kUploadsPerClient; ++version) {
        Saves(preferences).Set(keys::saveVersion, version);
        records.push_back(UserDataModel::Capture(preferences).ToJson());
    }
    return records;
}

void CloudUploads(benchmark::State& state) {
    const TemporaryFolder folder;
    cloud::Service service({.databaseFile = folder.path() + "/accounts.db"});
    cloud::HttpServer server({});
    server.Start(service);
    const std::vector<std::string> records = SuccessiveRecords();
    std::vector<Player> players;
    for (int count = 0; count < state.range(0); ++count) players.emplace_back(server.url());

    std::atomic<int> failures = 0;
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<std::jthread> clients;
        for (Player& player : players) {
            clients.emplace_back([&] {
                for (const std::string& record : records) failures += player.Upload(record) ? 0 : 1;
            });
        }
    }
    if (failures > 0) state.SkipWithError("some uploads failed");
    state.counters["uploads"] = {static_cast<double>(players.size() * records.size()), benchmark::Counter::kIsRate};
}

BENCHMARK(CloudUploads)->ArgName("clients")->Arg(100)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hm
