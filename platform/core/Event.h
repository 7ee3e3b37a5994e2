#pragma once
// Event<Args...>: a multicast event. Handlers run in subscription order over a snapshot; a handler
// removed during a raise is skipped; a handler added during a raise waits for the next one.
// Raise does not catch: an exception in a handler ends the raise and reaches the raiser.
// EventView<Args...>: the listening side of an event, for a class to expose while it keeps Raise and Clear.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace detail {
struct EventStateBase {
    virtual ~EventStateBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
} // namespace detail

// Names one subscription. Copyable; unsubscribing twice is harmless.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::EventStateBase> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}
    void Disconnect() {
        if (auto s = state_.lock()) {
            s->Remove(id_);
        }
        state_.reset();
        id_ = 0;
    }
    bool Connected() const { return id_ != 0 && !state_.expired(); }
    std::uint64_t Id() const { return id_; }

private:
    std::weak_ptr<detail::EventStateBase> state_;
    std::uint64_t id_ = 0;
};

// Unsubscribes when it goes out of scope, so a destroyed owner is never called.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : conn_(std::move(c)) {}
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& other) noexcept : conn_(std::move(other.conn_)) { other.conn_ = {}; }
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            conn_.Disconnect();
            conn_ = std::move(other.conn_);
            other.conn_ = {};
        }
        return *this;
    }
    ScopedConnection& operator=(Connection c) {
        conn_.Disconnect();
        conn_ = std::move(c);
        return *this;
    }
    ~ScopedConnection() { conn_.Disconnect(); }
    void Disconnect() { conn_.Disconnect(); }
    bool Connected() const { return conn_.Connected(); }

private:
    Connection conn_;
};

// Several scoped connections held together (a component's subscriptions).
class ConnectionBag {
public:
    void Add(Connection c) { items_.emplace_back(std::move(c)); }
    ConnectionBag& operator+=(Connection c) {
        Add(std::move(c));
        return *this;
    }
    void Clear() { items_.clear(); }
    std::size_t Size() const { return items_.size(); }

private:
    std::vector<ScopedConnection> items_;
};

template <typename... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Keep the connection (a ScopedConnection in the listener) to end the subscription.
    [[nodiscard]] Connection Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->id = ++state_->nextId;
        slot->handler = std::move(handler);
        state_->slots.push_back(slot);
        return Connection(state_, slot->id);
    }
    void Unsubscribe(Connection& connection) { connection.Disconnect(); }
    void Unsubscribe(Connection&& connection) { connection.Disconnect(); }

    void Raise(Args... args) const {
        // Snapshot: handlers added now wait for the next raise; removed ones are marked dead.
        auto snapshot = state_->slots;
        for (const auto& slot : snapshot) {
            if (slot->alive) {
                slot->handler(args...);
            }
        }
    }

    bool HasSubscribers() const {
        for (const auto& slot : state_->slots) {
            if (slot->alive) {
                return true;
            }
        }
        return false;
    }
    std::size_t SubscriberCount() const {
        std::size_t n = 0;
        for (const auto& slot : state_->slots) {
            n += slot->alive ? 1 : 0;
        }
        return n;
    }
    // Drops every handler (static resets).
    void Clear() {
        for (auto& slot : state_->slots) {
            slot->alive = false;
        }
        state_->slots.clear();
    }

private:
    struct Slot {
        std::uint64_t id = 0;
        Handler handler;
        bool alive = true;
    };
    struct State : detail::EventStateBase {
        std::vector<std::shared_ptr<Slot>> slots;
        std::uint64_t nextId = 0;
        void Remove(std::uint64_t id) override {
            for (auto it = slots.begin(); it != slots.end(); ++it) {
                if ((*it)->id == id) {
                    (*it)->alive = false;
                    slots.erase(it);
                    return;
                }
            }
        }
    };
    std::shared_ptr<State> state_;
};

// Subscribes to an event it cannot raise or clear. A class holds its event privately and exposes the view:
//   static inline platform::Event<int> onMoneyChange;                                 (private)
//   static inline const platform::EventView<int> OnMoneyChange{onMoneyChange};        (public)
template <typename... Args> class EventView {
public:
    using Handler = typename Event<Args...>::Handler;

    constexpr EventView(Event<Args...>& event) : event_(&event) {}

    [[nodiscard]] Connection Subscribe(Handler handler) const { return event_->Subscribe(std::move(handler)); }
    void Unsubscribe(Connection& connection) const { connection.Disconnect(); }
    void Unsubscribe(Connection&& connection) const { connection.Disconnect(); }
    bool HasSubscribers() const { return event_->HasSubscribers(); }
    std::size_t SubscriberCount() const { return event_->SubscriberCount(); }

private:
    Event<Args...>* event_;
};

} // namespace platform
