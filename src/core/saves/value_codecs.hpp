#pragma once
// How each kind of saved variable keeps its value in the preference store.

#include <cstdint>
#include <string>

namespace Kestrix::Saves::Variables {

struct IntCodec {
    static std::int32_t Read(const std::string& key, std::int32_t defaultValue);
    static void Write(const std::string& key, std::int32_t value);
};

struct FloatCodec {
    static float Read(const std::string& key, float defaultValue);
    static void Write(const std::string& key, float value);
};

// An int: 1 for true, 0 for false; any other stored int reads as false.
struct BoolCodec {
    static bool Read(const std::string& key, bool defaultValue);
    static void Write(const std::string& key, bool value);
};

struct StringCodec {
    static std::string Read(const std::string& key, const std::string& defaultValue);
    static void Write(const std::string& key, const std::string& value);
};

// Decimal text, so values beyond 2^53 stay exact. Unreadable text gives the default.
struct Int64TextCodec {
    static std::int64_t Read(const std::string& key, std::int64_t defaultValue);
    static void Write(const std::string& key, std::int64_t value);
};

// Text in the general number format. Unreadable text gives the default.
struct DoubleTextCodec {
    static double Read(const std::string& key, double defaultValue);
    static void Write(const std::string& key, double value);
};

}  // namespace Kestrix::Saves::Variables
