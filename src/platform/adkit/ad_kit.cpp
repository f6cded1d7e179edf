/*
 * Keeps one ad kit for the whole process: Install replaces it, and CurrentShared makes a
 * DesktopAdKit when the slot is empty. Installing null empties the slot again.
 */
#include "platform/adkit/ad_kit.hpp"

#include <utility>

#include "platform/adkit/desktop_ad_kit.hpp"

namespace adkit {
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

// The reference does not keep the kit alive; code that must outlast an Install should hold
// CurrentShared instead.
IAdKit& AdKit::Current() { return *CurrentShared(); }

bool AdKit::IsInstalled() { return Installed() != nullptr; }

void AdKit::Install(std::shared_ptr<IAdKit> kit) { Installed() = std::move(kit); }

}  // namespace adkit
