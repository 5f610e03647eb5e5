#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace hm::cloud {

class Service;

struct ListenSettings {
    std::string host = "127.0.0.1";
    int port = 0;  ///< 0 takes any free port.
    /// PEM files. With them the server speaks TLS only.
    std::string certificateFile;
    std::string keyFile;
};

/// Puts a Service on the network.
class HttpServer {
public:
    /// Takes the port. Throws std::runtime_error when it cannot, or when the certificate is unusable.
    explicit HttpServer(const ListenSettings& settings);
    ~HttpServer();

    /// Such as "http://127.0.0.1:8470".
    const std::string& url() const { return url_; }

    /// Answers requests with `service`, on threads of its own, until Stop or destruction.
    void Start(Service& service);
    /// Returns once the requests under way have been answered.
    void Stop();

private:
    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    std::thread listener_;
};

}  // namespace hm::cloud
