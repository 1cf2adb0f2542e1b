#pragma once
// Handlers with identity and the event sources that call them. A handler made
// from the same object and member function equals another, so subscribing it
// twice has no effect and unsubscribing finds it again.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

template <class Event>
class Handler {
public:
    // Calls (object->*member)(event).
    template <class T>
    Handler(T* object, void (T::*member)(const Event&))
        : binding_(std::make_shared<MemberBinding<T>>(object, member)) {}

    // A free function or lambda; its identity is `key` alone, so two handlers
    // made with the same key count as the same handler.
    Handler(const void* key, std::function<void(const Event&)> call)
        : binding_(std::make_shared<KeyedBinding>(key, std::move(call))) {}

    void operator()(const Event& event) const { binding_->call(event); }

    friend bool operator==(const Handler& a, const Handler& b) {
        return a.binding_ == b.binding_ || a.binding_->same(*b.binding_);
    }

private:
    struct Binding {
        virtual ~Binding() = default;
        virtual void call(const Event& event) const = 0;
        virtual bool same(const Binding& other) const = 0;
    };

    template <class T>
    struct MemberBinding final : Binding {
        MemberBinding(T* o, void (T::*m)(const Event&)) : object(o), member(m) {}
        void call(const Event& event) const override { (object->*member)(event); }
        bool same(const Binding& other) const override {
            auto* o = dynamic_cast<const MemberBinding*>(&other);
            return o && o->object == object && o->member == member;
        }
        T* object;
        void (T::*member)(const Event&);
    };

    struct KeyedBinding final : Binding {
        KeyedBinding(const void* k, std::function<void(const Event&)> c)
            : key(k), callable(std::move(c)) {}
        void call(const Event& event) const override { callable(event); }
        bool same(const Binding& other) const override {
            auto* o = dynamic_cast<const KeyedBinding*>(&other);
            return o && o->key == key;
        }
        const void* key;
        std::function<void(const Event&)> callable;
    };

    std::shared_ptr<const Binding> binding_;
};

// Handlers of one kind of event, called in the order they were subscribed.
template <class Event>
class EventSource {
public:
    EventSource() = default;
    EventSource(const EventSource& other) : handlers_(other.handlers_) {}
    EventSource& operator=(const EventSource& other) {
        handlers_ = other.handlers_;
        return *this;
    }
    ~EventSource() { *alive_ = false; }

    // Subscribing a handler that is already subscribed has no effect.
    void subscribe(const Handler<Event>& handler) {
        if (!isSubscribed(handler)) handlers_.push_back(handler);
    }
    void unsubscribe(const Handler<Event>& handler) {
        std::erase(handlers_, handler);
    }
    bool isSubscribed(const Handler<Event>& handler) const {
        return std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end();
    }
    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }

    // Handlers subscribed while the event is being delivered wait for the
    // next one; a handler unsubscribed meanwhile is not called, since its
    // object may be gone, and none is called once the source itself is gone.
    void fire(const Event& event) const {
        const auto alive = alive_;
        const auto snapshot = handlers_;
        for (const auto& handler : snapshot) {
            if (!*alive) return;
            if (isSubscribed(handler)) handler(event);
        }
    }

private:
    std::vector<Handler<Event>> handlers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
