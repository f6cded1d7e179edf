#pragma once
// The system clipboard, text only. The window backend puts the desktop's
// clipboard behind it; headless runs and tests keep the text in memory.

#include <memory>
#include <optional>
#include <string>

namespace engine {

class ClipboardBackend {
public:
    virtual ~ClipboardBackend() = default;
    // False when the text could not be placed.
    virtual bool SetText(const std::string& text) = 0;
    // Nothing when the clipboard holds no text.
    virtual std::optional<std::string> GetText() = 0;
};

class Clipboard {
public:
    // Null restores the in-memory default (empty).
    static void SetBackend(std::shared_ptr<ClipboardBackend> backend);
    static bool SetText(const std::string& text);
    static std::optional<std::string> GetText();
};

}  // namespace engine
