/*
 * Exchanges requests with a remote service through libcurl. `Open` checks the address and creates
 * the multi handle once; each `Exchange` then sets up an easy handle, drives it through the multi
 * handle and turns the outcome into a response. The multi interface lets the blocked thread ask
 * between steps whether the answer is still wanted.
 */
#include <curl/curl.h>

#include <stdexcept>

#include "cloud/url.h"
#include "platform/services/channel.h"

namespace hm {
namespace {

// These are `long` because `curl_easy_setopt` reads numeric options as `long` from its variable
// arguments.
constexpr long kStatusTimeoutSeconds = 3;
constexpr long kTimeoutSeconds = 10;
/// How often a waiting transfer asks whether it is still wanted.
constexpr int kPollMs = 20;

std::size_t AppendAnswer(char* data, std::size_t size, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning fewer bytes than were given makes libcurl end the transfer with an error, which
    // `Exchange` reports as NetworkRequestFailed. A body of exactly the maximum size still passes.
    if (body.size() + size * count > cloud::kMaxBodyBytes) return 0;
    body.append(data, size * count);
    return size * count;
}

class HttpChannel : public Channel {
public:
    explicit HttpChannel(std::string url) : url_(std::move(url)) {}

    void Open() override {
        if (transfers_) return;
        if (const std::string problem = cloud::ServiceAddressProblem(url_); !problem.empty()) {
            throw std::runtime_error(url_ + ": " + problem);
        }
        transfers_.reset(curl_multi_init());
        if (!transfers_) throw std::runtime_error("the network library cannot start");
    }

    cloud::Response Exchange(const cloud::Request& request, const GiveUp& giveUp) override {
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
        // libcurl keeps a pointer to this list and does not copy it, so the list has to live until
        // `Perform` returns.
        const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
            curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all);
        cloud::Response response;
        Describe(transfer.get(), request);
        curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, AppendAnswer);
        curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &response.body);

        // Timeouts, oversized bodies and abandoned transfers all end here; an HTTP error status
        // does not, and goes back with its body.
        if (const CURLcode result = Perform(transfer.get(), giveUp); result != CURLE_OK) {
            return cloud::ErrorResponse(cloud::Error::NetworkRequestFailed, curl_easy_strerror(result));
        }
        long status = 0;
        curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        return response;
    }

private:
    void Describe(CURL* curl, const cloud::Request& request) const {
        curl_easy_setopt(curl, CURLOPT_URL, (url_ + request.path).c_str());
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        if (request.method != "GET") {
            // The body is not copied either, so `request` must outlive the transfer. These options
            // alone would make a POST; the custom method set above replaces the verb, so a PUT can
            // carry a body.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        }
        if (!request.token.empty()) {
            curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
            curl_easy_setopt(curl, CURLOPT_XOAUTH2_BEARER, request.token.c_str());
        }
        // A proxy named in the environment would carry plain HTTP off this machine.
        if (cloud::ParseUrl(url_).isLoopback) curl_easy_setopt(curl, CURLOPT_PROXY, "");
        const bool isStatus = request.path == cloud::kStatusRoute;
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, isStatus ? kStatusTimeoutSeconds : kTimeoutSeconds);
        // Keeps libcurl from using signals for timeouts, which would not suit a worker thread.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a name lookup that hangs.
    }

    CURLcode Perform(CURL* transfer, const GiveUp& giveUp) {
        curl_multi_add_handle(transfers_.get(), transfer);
        int running = 0;
        while (curl_multi_perform(transfers_.get(), &running) == CURLM_OK && running > 0 && !giveUp()) {
            // Returns early when the socket has something to do, so the interval only bounds how
            // late `giveUp` is noticed, not how fast data flows.
            curl_multi_poll(transfers_.get(), nullptr, 0, kPollMs, nullptr);
        }
        int queued = 0;
        const CURLMsg* ending = curl_multi_info_read(transfers_.get(), &queued);
        // There is no message when the loop stopped before the transfer ended. The result is
        // copied first because removing the handle invalidates the message.
        const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(transfers_.get(), transfer);
        return result;
    }

    std::string url_;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> transfers_{nullptr, curl_multi_cleanup};
};

}  // namespace

std::unique_ptr<Channel> MakeHttpChannel(std::string url) {
    return std::make_unique<HttpChannel>(std::move(url));
}

}  // namespace hm
