/*
 * Simulates loading an ad with a polling task that shares its Progress with the AdLoad, so done()
 * sees the time add up and Cancel can stop the task.
 */
#include "platform/desktop_ads/ad_load.hpp"

#include "platform/engine.hpp"
#include "platform/log.hpp"

namespace desktop_ads {
namespace {

bool NetworkReachable() {
    return engine::Engine::Current().application().internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

void AdLoad::Restart(engine::Component& host) {
    Cancel();
    // A fresh Progress per run keeps the old task, which still holds the cancelled one, from
    // adding to the new count.
    progress_ = std::make_shared<Progress>();
    host.StartTask(Load(progress_, kind_, debugLog_));
}

void AdLoad::Cancel() {
    if (progress_) progress_->cancelled = true;
    progress_.reset();
}

engine::TimedTask AdLoad::Load(std::shared_ptr<Progress> progress, std::string kind, bool debugLog) {
    while (progress->seconds < kLoadSeconds) {
        co_await engine::WaitForSecondsRealtime(kPollSeconds);
        if (progress->cancelled) co_return;
        // Polls without network add nothing but lose nothing; 12 reachable polls of 0.25 make the
        // 3 seconds.
        if (NetworkReachable()) progress->seconds += kPollSeconds;
    }
    if (debugLog) engine::Log::Info("AdKit: a " + kind + " is ready");
}

}  // namespace desktop_ads
