#pragma once
// LoopbackHttpServer: a tiny HTTP/1.1 server for tests, on 127.0.0.1 at a port the system picks. It
// serves a fixed table of paths, one request at a time, and stops by itself after `maxRequests`
// requests or `maxSeconds` of wall time, whichever comes first (or when it is destroyed).

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackHttpServer {
public:
    struct Response {
        int status = 200;
        std::string body;
        // Accepts the request and never answers (for timeouts).
        bool hang = false;
    };

    explicit LoopbackHttpServer(std::map<std::string, Response> routes, int maxRequests = 32, double maxSeconds = 20);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const;
    // The paths asked for so far, in order.
    std::vector<std::string> Requests() const;

private:
    void Serve(int maxRequests, double maxSeconds);
    void Answer(int client);

    std::map<std::string, Response> routes_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    int served_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::vector<int> hanging_;
    std::thread thread_;
};

} // namespace testing_support
