#pragma once
// NativeShare: the system share sheet. Build a share, then Share(); the result arrives on a later
// frame. Every share is recorded; results and failures are scriptable.
//
//   NativeShare().AddFile(path).SetSubject("My cat").SetText(text).SetCallback(onShared).Share();

#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class ShareResult { Unknown, Shared, NotShared };

class NativeShare {
public:
    using ShareResultCallback = std::function<void(ShareResult result, const std::string& shareTarget)>;

    NativeShare& AddFile(const std::string& path);
    NativeShare& SetSubject(const std::string& value);
    NativeShare& SetText(const std::string& value);
    NativeShare& SetTitle(const std::string& value);
    NativeShare& SetUrl(const std::string& value);
    NativeShare& SetCallback(ShareResultCallback value);
    // Files that do not exist are left out (with a warning); with nothing left to share, the
    // answer is NotShared.
    void Share();

    struct Request {
        std::string subject;
        std::string text;
        std::string title;
        std::string url;
        std::vector<std::string> files;
        long frame = 0;
    };
    static const std::vector<Request>& Requests();
    // The next share's answer (queued; by default Shared with no target).
    static void ScriptNext(ShareResult result, const std::string& shareTarget = {});
    // The next share fails: NotShared, logged with the reason.
    static void FailNext(const std::string& reason);
    static void Reset();

private:
    Request request_;
    ShareResultCallback callback_;
};

} // namespace platform
