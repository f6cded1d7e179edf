#pragma once
// Multicast event: subscribers are called in subscription order, and a
// subscriber may unsubscribe itself (or others) while the event is raised.

#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    Event() = default;
    // A copy (of a component in a template) starts without subscribers: they
    // were wired to the original and would act on it.
    Event(const Event&) {}
    Event& operator=(const Event&) {
        Clear();
        return *this;
    }

    Id Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{nextId_++, std::move(handler), false});
        slots_.push_back(slot);
        return slot->id;
    }

    void Unsubscribe(Id id) {
        for (auto it = slots_.begin(); it != slots_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                slots_.erase(it);
                return;
            }
        }
    }

    bool HasSubscribers() const { return !slots_.empty(); }
    std::size_t SubscriberCount() const { return slots_.size(); }
    void Clear() {
        for (auto& slot : slots_) slot->removed = true;
        slots_.clear();
    }

    void Invoke(Args... args) const {
        // A snapshot keeps the iteration valid; the flag skips slots removed meanwhile.
        auto snapshot = slots_;
        for (auto& slot : snapshot) {
            if (!slot->removed) slot->handler(args...);
        }
    }

private:
    struct Slot {
        Id id;
        Handler handler;
        bool removed;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
    Id nextId_ = 1;
};

}  // namespace engine
