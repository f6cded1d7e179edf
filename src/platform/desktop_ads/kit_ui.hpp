#pragma once
// The ad kit's own screen layer: a canvas on a persistent object, drawn above
// the game's UI, on which the kit opens its ad panels, banner and consent
// dialog and runs its timed tasks. Made on first need, and again after the
// engine that held it is gone. Texts go through the translator.

#include <string>

#include "platform/component.hpp"
#include "platform/desktop_ads/kit_options.hpp"
#include "platform/object.hpp"

namespace desktop_ads {

// Owner of the kit's timed tasks.
class AdKitHost : public engine::Behaviour<AdKitHost> {};

class KitUi {
public:
    static constexpr const char* kObjectName = "[AdKit]";
    static constexpr int kSortingOrder = 1000;

    explicit KitUi(Translator translate = {});
    KitUi(const KitUi&) = delete;
    KitUi& operator=(const KitUi&) = delete;
    ~KitUi();

    void SetTranslator(Translator translate) { translate_ = std::move(translate); }
    // The text for a dictionary key (the key itself without a translator).
    std::string Text(const std::string& key) const;

    engine::GameObject& Canvas();
    AdKitHost& Host();

private:
    Translator translate_;
    engine::Ref<AdKitHost> host_;
};

}  // namespace desktop_ads
