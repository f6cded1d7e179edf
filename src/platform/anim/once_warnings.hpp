#pragma once
// Warnings given once per name, so a misspelt name in a call made every frame
// is reported once instead of flooding the log.

#include <string>
#include <unordered_set>

#include "platform/log.hpp"

namespace engine {

class OnceWarnings {
public:
    void Warn(const std::string& key, const std::string& message) {
        if (given_.insert(key).second) Log::Warning(message);
    }

private:
    std::unordered_set<std::string> given_;
};

}  // namespace engine
