#pragma once
// WebRequest: fetches an address (file://, http://, https://) or reads a local file on a worker thread,
// and finishes on a later frame, on the main thread. Nothing of it is touched off the main thread but
// the transfer's own state: the game never sees the worker.
//
// A request that got no answer (no connection, a timeout, a file that cannot be read, a body over the
// size limit) is a network error with curl's text; an answer with an error status is content.
// Redirects are followed between http and https only, at most 5; TLS peers are always verified.

#include "platform/scene/AsyncOperation.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class WebRequest final : public AsyncOperation {
public:
    static constexpr double DefaultTimeout = 30;
    // Bodies larger than this end the transfer with a network error.
    static constexpr std::size_t MaxBytes = 64u << 20;

    // Starts the fetch now; `timeoutSeconds` bounds the whole transfer.
    static std::shared_ptr<WebRequest> Get(const std::string& uri, double timeoutSeconds = DefaultTimeout);
    // Reads a local file the same way (its absence is a network error naming the file).
    static std::shared_ptr<WebRequest> ReadFile(const std::string& path);

    const std::string& uri() const { return uri_; }
    // After the request is done.
    bool networkError() const { return networkError_; }
    const std::string& error() const { return error_; }
    // The HTTP status; 0 for files and for requests without an answer.
    long responseCode() const { return responseCode_; }
    const std::vector<std::uint8_t>& data() const { return data_; }
    std::string text() const { return std::string(data_.begin(), data_.end()); }
    // Lets go of the body.
    void Dispose();

    // Transfers not yet handed to the main thread.
    static std::size_t Running();
    // Frame pass: finishes the requests whose transfer ended, on a frame after they were made.
    static void CompleteDue();
    // Cancels every running transfer and waits for its worker (world teardown).
    static void Reset();

    struct Transfer;

private:
    explicit WebRequest(std::string uri) : uri_(std::move(uri)) {}
    static std::shared_ptr<WebRequest> Start(std::string uri, bool file, double timeoutSeconds);

    std::string uri_;
    bool networkError_ = false;
    std::string error_;
    long responseCode_ = 0;
    std::vector<std::uint8_t> data_;
};

} // namespace platform
