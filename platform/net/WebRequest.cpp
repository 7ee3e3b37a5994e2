#include "platform/net/WebRequest.h"

#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/scene/Frame.h"
#include "platform/scene/World.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace platform {

// What the worker fills and the main thread takes, under the mutex once `ended` is set.
struct WebRequest::Transfer {
    std::string uri;
    bool file = false;
    long timeoutMs = 0;
    std::atomic<bool> cancelled{false};
    // Share of the body received, when the size is known.
    std::atomic<float> progress{0};
    std::mutex mutex;
    bool ended = false;
    bool networkError = false;
    std::string error;
    long responseCode = 0;
    std::vector<std::uint8_t> data;
};

namespace {

struct Flight {
    std::shared_ptr<WebRequest> request;
    std::shared_ptr<WebRequest::Transfer> transfer;
    std::thread worker;
    long frame;
};

// Workers still running when the program ends are cancelled and waited for: a thread must not
// outlive what it writes into.
void CancelAndJoin(std::vector<Flight>& running) {
    for (auto& r : running) {
        r.transfer->cancelled = true;
    }
    for (auto& r : running) {
        r.worker.join();
    }
    running.clear();
}

struct Registry {
    std::vector<Flight> running;
    ~Registry() { CancelAndJoin(running); }
};

std::vector<Flight>& InFlight() {
    static Registry registry;
    return registry.running;
}

StaticReset reset("WebRequest", [] { WebRequest::Reset(); });

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t Append(char* bytes, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<WebRequest::Transfer*>(user);
    const size_t n = size * count;
    if (transfer->data.size() + n > WebRequest::MaxBytes) {
        return 0; // ends the transfer with a write error
    }
    transfer->data.insert(transfer->data.end(), bytes, bytes + n);
    return n;
}

int Progress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<WebRequest::Transfer*>(user);
    if (total > 0) {
        transfer->progress = std::min(1.0f, static_cast<float>(now) / static_cast<float>(total));
    }
    return transfer->cancelled ? 1 : 0;
}

// Worker side. Writes only into the transfer, which the main thread does not read until `ended`.
void Fetch(WebRequest::Transfer& t) {
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        t.networkError = true;
        t.error = "cannot start a transfer";
        return;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, t.uri.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "file,http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, t.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(WebRequest::MaxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        t.networkError = true;
        t.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        t.data.clear();
    } else if (t.uri.rfind("http", 0) == 0) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &t.responseCode);
    }
    curl_easy_cleanup(curl);
}

void Read(WebRequest::Transfer& t) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(t.uri, ec)) {
        t.networkError = true;
        t.error = "no file at " + t.uri;
        return;
    }
    if (std::filesystem::file_size(t.uri, ec) > WebRequest::MaxBytes) {
        t.networkError = true;
        t.error = "the file " + t.uri + " is larger than " + std::to_string(WebRequest::MaxBytes) + " bytes";
        return;
    }
    std::ifstream in(t.uri, std::ios::binary);
    if (!in) {
        t.networkError = true;
        t.error = "cannot open the file " + t.uri;
        return;
    }
    t.data.assign(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) {
        t.networkError = true;
        t.error = "cannot read the file " + t.uri;
        t.data.clear();
    }
}

void Work(const std::shared_ptr<WebRequest::Transfer>& transfer) {
    WebRequest::Transfer& t = *transfer;
    if (t.file) {
        Read(t);
    } else {
        Fetch(t);
    }
    std::lock_guard lock(t.mutex);
    t.ended = true;
}

bool Ended(WebRequest::Transfer& t) {
    std::lock_guard lock(t.mutex);
    return t.ended;
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& uri, double timeoutSeconds) {
    return Start(uri, false, timeoutSeconds);
}

std::shared_ptr<WebRequest> WebRequest::ReadFile(const std::string& path) {
    return Start(path, true, DefaultTimeout);
}

std::shared_ptr<WebRequest> WebRequest::Start(std::string uri, bool file, double timeoutSeconds) {
    if (!Frame::Has(FramePhase::Media, "WebRequest")) {
        Frame::Add(FramePhase::Media, "WebRequest", [] { WebRequest::CompleteDue(); });
    }
    InitCurlOnce();
    std::shared_ptr<WebRequest> request(new WebRequest(uri));
    auto transfer = std::make_shared<Transfer>();
    transfer->uri = std::move(uri);
    transfer->file = file;
    // At least a millisecond: curl reads 0 as no limit.
    transfer->timeoutMs = std::max(1L, std::lround(timeoutSeconds * 1000));
    std::thread worker(Work, transfer);
    InFlight().push_back({request, transfer, std::move(worker), Time::frameCount});
    return request;
}

void WebRequest::Dispose() {
    data_.clear();
    data_.shrink_to_fit();
}

std::size_t WebRequest::Running() {
    return InFlight().size();
}

void WebRequest::CompleteDue() {
    std::vector<std::shared_ptr<WebRequest>> due;
    auto& running = InFlight();
    for (auto it = running.begin(); it != running.end();) {
        if (it->frame < Time::frameCount && Ended(*it->transfer)) {
            it->worker.join();
            Transfer& t = *it->transfer;
            WebRequest& r = *it->request;
            r.networkError_ = t.networkError;
            r.error_ = std::move(t.error);
            r.responseCode_ = t.responseCode;
            r.data_ = std::move(t.data);
            due.push_back(it->request);
            it = running.erase(it);
        } else {
            // Below 1 until the request is done.
            it->request->progress = std::min(it->transfer->progress.load(), 0.99f);
            ++it;
        }
    }
    // Finished in the order they ended here; a waiting routine resumes on its next step.
    for (const auto& request : due) {
        World::Guard("web request", [&] { request->Finish(); });
    }
}

void WebRequest::Reset() {
    std::vector<Flight> running;
    running.swap(InFlight());
    CancelAndJoin(running);
}

} // namespace platform
