// The gallery upgrades, valued by the ticket money they add. Visitors pay
// at every picture of the room that is open to them (the first always, the
// others once unlocked in the gallery); how many visits a second the room
// holds is estimated from the route, the visitors' pace, their number and
// their queue.

#include <algorithm>
#include <cmath>
#include <string>

#include "gallery/crowd/gallery_upgrade_item.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/scene.hpp"
#include "play_bot.hpp"

namespace app::simulation {
namespace {

using Kind = gallery::UpgradeType;

constexpr std::int32_t kTopLevel = 40;
constexpr std::int32_t kPictures = 10;
// The route from the entrance to the exit, in room units, and a stop at a picture (turns and a pose), in seconds.
constexpr double kRouteLength = 300;
constexpr double kStopSeconds = 3;

double Lerp(double a, double b, double t) { return a + (b - a) * std::clamp(t, 0.0, 1.0); }

double PayPerVisit(std::int32_t tickets) { return 20 * std::pow(static_cast<double>(tickets), 1.7); }

std::int32_t OpenPictures() {
    std::int32_t open = 1;
    for (std::int32_t k = 1; k < kPictures; ++k) {
        if (engine::PrefsStore::GetInt("Art_" + std::to_string(k), 0) != 0) ++open;
    }
    return open;
}

// Ticket money a second with these levels and that many pictures open to
// visitors. Each visitor queues behind the one before, so a picture sees at
// most one visit a stop, however many are in the room.
double TicketIncome(std::int32_t pictures, std::int32_t tickets, std::int32_t speed, std::int32_t capacity) {
    const double s = speed / static_cast<double>(kTopLevel);
    const double stop = kStopSeconds * Lerp(1, 0.5, s);
    const double route = kRouteLength / Lerp(4, 8, s) + pictures * stop;
    const double visitsPerPicture = std::min(capacity / route, 1 / stop);
    return pictures * visitsPerPicture * PayPerVisit(tickets);
}

}  // namespace

std::vector<Purchase> PlayBot::GalleryPurchases() const {
    std::vector<Purchase> out;
    if (galleryItems_.empty()) {
        // The panel is built with the room and hidden while the gallery is closed: one look finds its buttons.
        for (engine::Scene* scene : engine::Engine::Current().scenes()) {
            if (!scene->live()) continue;
            for (const auto& root : scene->roots()) {
                for (Gallery_UpgradeItem* item : root->GetComponentsInChildren<Gallery_UpgradeItem>(true)) {
                    galleryItems_.emplace_back(item);
                }
            }
        }
    }
    gallery::UpgradeLevels levels;
    const std::int32_t tickets = levels.Tickets();
    const std::int32_t speed = levels.Speed();
    const std::int32_t capacity = levels.Capacity();
    const std::int32_t pictures = OpenPictures();
    const double now = TicketIncome(pictures, tickets, speed, capacity);
    for (const auto& ref : galleryItems_) {
        Gallery_UpgradeItem* item = ref.get();
        if (!item || item->level() >= kTopLevel) continue;
        double after = now;
        switch (item->_myType) {
            case Kind::Tickets: after = TicketIncome(pictures, tickets + 1, speed, capacity); break;
            case Kind::Speed: after = TicketIncome(pictures, tickets, speed + 1, capacity); break;
            case Kind::Capacity: after = TicketIncome(pictures, tickets, speed, capacity + 1); break;
        }
        out.push_back({nullptr, nullptr, item, 1, item->needMoney(), after - now});
    }
    return out;
}

}  // namespace app::simulation
