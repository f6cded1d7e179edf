/*
 * Holds the kit in a function-local static and fills it with a desktop kit on the first request
 * that finds it empty.
 */
#include "platform/desktop_ads/ad_kit.hpp"

#include <utility>

#include "platform/desktop_ads/desktop_ad_kit.hpp"

namespace desktop_ads {
namespace {

std::shared_ptr<IAdKit>& Installed() {
    static std::shared_ptr<IAdKit> kit;
    return kit;
}

}  // namespace

std::shared_ptr<IAdKit> AdKit::CurrentShared() {
    auto& kit = Installed();
    if (!kit) kit = std::make_shared<DesktopAdKit>();
    return kit;
}

IAdKit& AdKit::Current() { return *CurrentShared(); }

// Looks at the slot itself, since going through CurrentShared would create a kit.
bool AdKit::IsInstalled() { return Installed() != nullptr; }

void AdKit::Install(std::shared_ptr<IAdKit> kit) { Installed() = std::move(kit); }

}  // namespace desktop_ads
