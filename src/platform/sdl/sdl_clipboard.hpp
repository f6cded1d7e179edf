#pragma once
// The desktop's clipboard through SDL (needs the video subsystem running).

#include "platform/clipboard/clipboard.hpp"

namespace engine {

class SdlClipboard final : public ClipboardBackend {
public:
    bool SetText(const std::string& text) override;
    std::optional<std::string> GetText() override;
};

}  // namespace engine
