/*
 * Answers HTTP requests from a background thread, so a test can make blocking calls against it.
 * The constructor opens the listener and starts the thread, which runs Serve; Serve accepts one
 * client at a time and hands it to Answer. The test's thread and the server's share the stop flag
 * and the request list, the latter under a mutex. The destructor raises the flag and joins.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testing_support {

namespace {
const char* Reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

bool SendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error return instead of a SIGPIPE that would end the test process.
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}
} // namespace

LoopbackHttpServer::LoopbackHttpServer(std::map<std::string, Response> routes, int maxRequests, double maxSeconds)
    : routes_(std::move(routes)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) {
        throw std::runtime_error("LoopbackHttpServer: no socket");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // Port 0 lets the system choose, so getsockname has to read the real port back into address.
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(listener_);
        throw std::runtime_error("LoopbackHttpServer: cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    // Started last, since Serve uses the listener without a lock and a throw above must not leave
    // a running thread behind.
    thread_ = std::thread([this, maxRequests, maxSeconds] { Serve(maxRequests, maxSeconds); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop_ = true;
    thread_.join();
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackHttpServer::Serve(int maxRequests, double maxSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (!stop_ && served_ < maxRequests && std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{listener_, POLLIN, 0};
        // The short wait lets the loop recheck the stop flag and the deadline about every 20 ms
        // while no client comes.
        if (poll(&waiting, 1, 20) <= 0) {
            continue;
        }
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) {
            continue;
        }
        // Counted on accept, so hanging and unknown paths use up maxRequests too.
        ++served_;
        Answer(client);
    }
    close(listener_);
    // Hanging answers end with the server: their clients see the connection close.
    for (int fd : hanging_) {
        close(fd);
    }
}

void LoopbackHttpServer::Answer(int client) {
    std::string head;
    char buffer[1024];
    // Headers only (the client sends GETs), within a bounded size and time.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        pollfd readable{client, POLLIN, 0};
        if (poll(&readable, 1, 2000) <= 0) {
            break;
        }
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) {
            break;
        }
        head.append(buffer, static_cast<std::size_t>(n));
    }
    std::string path;
    if (auto space = head.find(' '); space != std::string::npos) {
        const auto end = head.find(' ', space + 1);
        // For "GET /a HTTP/1.1", space is 3 and end is 6, so this takes 2 characters from index 4:
        // "/a". With no space at all, path stays empty and is still recorded.
        path = head.substr(space + 1, end == std::string::npos ? std::string::npos : end - space - 1);
    }
    {
        // Recorded before the answer goes out, so a client that has its response will find its
        // path in Requests().
        std::lock_guard lock(mutex_);
        requests_.push_back(path);
    }
    auto route = routes_.find(path);
    Response response = route != routes_.end() ? route->second : Response{404, "no such path", false};
    if (response.hang) {
        // The socket stays open in hanging_ and the loop moves on to other clients; Serve closes
        // it at the end.
        hanging_.push_back(client);
        return;
    }
    SendAll(client, "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) +
                        "\r\nContent-Length: " + std::to_string(response.body.size()) +
                        "\r\nConnection: close\r\n\r\n" + response.body);
    close(client);
}

} // namespace testing_support
