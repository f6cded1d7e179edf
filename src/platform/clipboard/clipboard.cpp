/*
 * Forwards clipboard calls to one replaceable, process-wide backend. It starts as an in-memory
 * one, so the calls work before any SetBackend.
 */
#include "platform/clipboard/clipboard.hpp"

#include <utility>

namespace engine {
namespace {

class MemoryClipboard final : public ClipboardBackend {
public:
    bool SetText(const std::string& text) override {
        text_ = text;
        return true;
    }
    std::optional<std::string> GetText() override { return text_; }

private:
    // Unset until the first SetText, which keeps "no text yet" apart from an empty text.
    std::optional<std::string> text_;
};

std::shared_ptr<ClipboardBackend>& Current() {
    static std::shared_ptr<ClipboardBackend> backend = std::make_shared<MemoryClipboard>();
    return backend;
}

}  // namespace

void Clipboard::SetBackend(std::shared_ptr<ClipboardBackend> backend) {
    // Text is not carried over to the new backend.
    Current() = backend ? std::move(backend) : std::make_shared<MemoryClipboard>();
}

bool Clipboard::SetText(const std::string& text) { return Current()->SetText(text); }

std::optional<std::string> Clipboard::GetText() { return Current()->GetText(); }

}  // namespace engine
