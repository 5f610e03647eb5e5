#include "cloud/http_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <stdexcept>

#include "cloud/connection_workers.h"
#include "cloud/service.h"

namespace hm::cloud {
namespace {

/// Each open connection holds a worker thread, also while it waits for a slow or silent client.
constexpr std::size_t kMostConnections = 1024;
constexpr std::chrono::seconds kWorkerIdleLife{10};
/// How long a connection may stay silent, before its first request and in the middle of it. A real client sends a
/// whole request at once.
constexpr std::chrono::seconds kReadTimeout{3};
constexpr std::size_t kLongestPath = 256;
constexpr std::string_view kBearer = "Bearer ";

using Handling = httplib::Server::HandlerResponse;

void Answer(const Response& response, httplib::Response& http) {
    http.status = response.status;
    http.set_content(response.body, std::string(response.contentType));
}

Request RequestFrom(const httplib::Request& http) {
    const std::string authorization = http.get_header_value("Authorization");
    const std::string token = authorization.starts_with(kBearer) ? authorization.substr(kBearer.size()) : "";
    return {http.method, http.path, token, http.body, {http.params.begin(), http.params.end()}, http.remote_addr};
}

/// The library bounds only a body that declares its length and is not compressed, so no other kind is read.
Handling RefuseUnbounded(const httplib::Request& request, httplib::Response& response) {
    const bool isBounded = !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding") &&
                           (request.method == "GET" || request.has_header("Content-Length"));
    if (isBounded && request.path.size() <= kLongestPath) return Handling::Unhandled;
    Answer(ErrorResponse(Error::MalformedRequest,
                         isBounded ? "the path is too long" : "a body needs a Content-Length and no encoding"),
           response);
    return Handling::Handled;
}

/// Gives a reason to the refusals that the library makes by itself.
void ExplainRefusal(const httplib::Request&, httplib::Response& response) {
    if (!response.body.empty()) return;
    const std::string_view reason = response.status == 413 ? "the body is too long" : "the request is not understood";
    response.set_content(ErrorResponse(Error::MalformedRequest, reason).body, "application/json");
}

std::unique_ptr<httplib::Server> MakeServer(const ListenSettings& settings) {
    if (settings.certificateFile.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(settings.certificateFile.c_str(), settings.keyFile.c_str());
    if (!server->is_valid()) {
        throw std::runtime_error(
            fmt::format("cannot use the certificate {} with the key {}", settings.certificateFile, settings.keyFile));
    }
    return server;
}

}  // namespace

HttpServer::HttpServer(const ListenSettings& settings) : server_(MakeServer(settings)) {
    // The library's own options would let a second service share the port without a word.
    const auto listening = std::make_shared<int>(-1);
    server_->set_socket_options([listening](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listening = socket;
    });
    server_->set_tcp_nodelay(true);

    const int port = settings.port == 0 ? server_->bind_to_any_port(settings.host)
                                        : (server_->bind_to_port(settings.host, settings.port) ? settings.port : -1);
    const bool isIpv6 = settings.host.find(':') != std::string::npos;
    const std::string host = isIpv6 ? "[" + settings.host + "]" : settings.host;
    if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, settings.port));
    listen(*listening, SOMAXCONN);  // The library's backlog of 5 drops connections in any burst.
    url_ = fmt::format("{}://{}:{}", settings.certificateFile.empty() ? "http" : "https", host, port);
}

HttpServer::~HttpServer() {
    Stop();
}

void HttpServer::Start(Service& service) {
    const auto handle = [&service](const httplib::Request& request, httplib::Response& response) {
        Answer(service.Handle(RequestFrom(request)), response);
    };
    server_->Get(".*", handle).Post(".*", handle).Put(".*", handle);
    server_->set_pre_routing_handler(RefuseUnbounded);
    server_->set_error_handler(ExplainRefusal);
    server_->set_payload_max_length(kMaxBodyBytes);
    // An open connection holds a thread, and a player's requests are minutes apart.
    server_->set_keep_alive_max_count(1);
    server_->set_default_headers(
        {{"Cache-Control", "no-store"},
         {"Referrer-Policy", "no-referrer"},
         {"X-Content-Type-Options", "nosniff"},
         {"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; frame-ancestors 'none'"}});
    server_->set_keep_alive_timeout(kReadTimeout.count());
    server_->set_read_timeout(kReadTimeout);
    server_->new_task_queue = [] { return new ConnectionWorkers(kMostConnections, kWorkerIdleLife); };

    listener_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();  // Until then the server would ignore a stop.
}

void HttpServer::Stop() {
    if (!listener_.joinable()) return;
    server_->stop();
    listener_.join();
}

}  // namespace hm::cloud
