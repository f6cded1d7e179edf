/*
 * Makes, keeps and delivers a random identifier for this data folder. ReadOrCreate returns the
 * stored one if it is well formed and otherwise writes a new one over it. Request does this one
 * frame later, in a task on a temporary object that is destroyed once the identifier has been
 * read, and tracking is reported as not allowed.
 */
#include "platform/advertising_id.hpp"

#include <cstdio>
#include <fstream>
#include <random>

#include "platform/engine.hpp"

namespace engine {
namespace {

constexpr const char* kFileName = "advertising-id";

std::string NewUuid() {
    std::random_device random;
    unsigned char bytes[16];
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(random());
    // Keeps the low four bits and sets the high ones to 4: 0xB7 becomes 0x47, so the third group
    // starts with "4".
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Sets the top two bits to binary 10: 0xD3 becomes 0x93, so the fourth group starts with 8, 9,
    // a or b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    // 32 hex digits, 4 dashes and the closing null make 37.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

// Runs the delivery one frame later, as a platform answer would arrive.
class Delivery : public Behaviour<Delivery> {};

}  // namespace

bool AdvertisingId::IsWellFormed(const std::string& identifier) {
    if (identifier.size() != 36) return false;
    for (std::size_t i = 0; i < identifier.size(); ++i) {
        const char c = identifier[i];
        // The dashes close the groups of 8, 4, 4 and 4 digits. Capital hex digits are refused;
        // NewUuid writes small ones.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string AdvertisingId::ReadOrCreate(std::string& error) {
    const auto file = Engine::Current().application().persistentDataPath() / kFileName;
    std::string identifier;
    // A missing, empty or damaged file falls through to a new identifier, which replaces the old
    // content.
    if (std::ifstream in(file); in && std::getline(in, identifier) && IsWellFormed(identifier)) return identifier;
    identifier = NewUuid();
    std::ofstream out(file, std::ios::trunc);
    out << identifier << '\n';
    if (!out) {
        error = "cannot keep the advertising identifier in " + file.string();
        return {};
    }
    return identifier;
}

void AdvertisingId::Request(Callback callback) {
    if (!callback) return;
    GameObject* carrier = Engine::Current().CreatePersistentObject("[AdvertisingId]");
    Delivery* delivery = carrier->AddComponent<Delivery>();
    // The lambda captures nothing on purpose: the lambda object is gone after this statement while
    // the task still runs, but parameters are copied into the coroutine's own frame.
    delivery->StartTask([](Callback deliver, GameObject* object) -> TimedTask {
        co_await NextFrame();
        std::string error;
        const std::string identifier = ReadOrCreate(error);
        Engine::Current().Destroy(object);
        deliver(identifier, false, error);
    }(std::move(callback), carrier));
}

}  // namespace engine
