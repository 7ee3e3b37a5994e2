#pragma once
// Routines: C++20 coroutines resumed once per frame by the owner's scheduler.
// A routine belongs to its component's game object: deactivating or destroying the object ends it at
// its next suspension and destroys its frame, so RAII guards inside it are released on every path.
// Write routines as member functions or free functions taking parameters by value (never capturing lambdas).

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace platform {

class AsyncOperation;
class Routine;
struct RoutineState;

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, While, Child, Operation };

struct WaitState {
    WaitKind kind = WaitKind::None;
    long frame = 0;
    double start = 0;
    double duration = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> child;
    std::shared_ptr<AsyncOperation> operation;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::exception_ptr exception;
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the frame over to a scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine starts it at once (same owner) and resumes the caller when it ends.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle caller);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Weak handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const;
    std::uint64_t Id() const;
    std::shared_ptr<RoutineState> State() const { return state_.lock(); }
    explicit operator bool() const { return IsRunning(); }

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Routine::Handle caller) const;
    void await_resume() const noexcept {}

private:
    std::weak_ptr<RoutineState> state_;
};

// Resume on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resume once `seconds` of scaled game time have passed (the wait rule of Time::Elapsed).
struct Seconds {
    double seconds;
    explicit Seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Like Seconds, on unscaled time.
struct RealSeconds {
    double seconds;
    explicit RealSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resume on the first frame the predicate holds (no wait when it already holds).
struct Until {
    std::function<bool()> predicate;
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resume on the first frame the predicate no longer holds.
struct While {
    std::function<bool()> predicate;
    explicit While(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return !predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resume once an asynchronous operation (a scene or asset load) is done.
struct Operation {
    std::shared_ptr<AsyncOperation> operation;
    explicit Operation(std::shared_ptr<AsyncOperation> op) : operation(std::move(op)) {}
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

} // namespace platform
