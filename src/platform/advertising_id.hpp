#pragma once
// The device's advertising identifier, delivered asynchronously (on the next
// frame, on the main thread). A desktop has no system identifier, so this
// one is a random UUID made on first request and kept in the data folder
// ("advertising-id"); deleting that file resets it.

#include <functional>
#include <string>

namespace engine {

class AdvertisingId {
public:
    // identifier, whether tracking is allowed, and an error text (empty when none).
    using Callback = std::function<void(const std::string& identifier, bool trackingEnabled, const std::string& error)>;

    static void Request(Callback callback);
    // The identifier of this data folder, made when missing; empty (with error) when it cannot be kept.
    static std::string ReadOrCreate(std::string& error);
    static bool IsWellFormed(const std::string& identifier);
};

}  // namespace engine
