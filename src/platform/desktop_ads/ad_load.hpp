#pragma once
// The loading of the next ad of one kind: it is ready after kLoadSeconds of
// real time in which the network was reachable. Restarting throws away what
// was loaded (the ad was shown) and begins again.

#include <memory>
#include <string>

#include "platform/component.hpp"

namespace desktop_ads {

class AdLoad {
public:
    static constexpr double kLoadSeconds = 3;
    static constexpr double kPollSeconds = 0.25;

    // kind names the ad in the debug log ("rewarded video").
    AdLoad(std::string kind, bool debugLog) : kind_(std::move(kind)), debugLog_(debugLog) {}

    // Begins loading from nothing; the task runs on host.
    void Restart(engine::Component& host);
    // Throws away what was loaded and stops loading.
    void Cancel();
    bool done() const { return progress_ && progress_->seconds >= kLoadSeconds; }

private:
    struct Progress {
        double seconds = 0;
        bool cancelled = false;
    };
    static engine::TimedTask Load(std::shared_ptr<Progress> progress, std::string kind, bool debugLog);

    std::string kind_;
    bool debugLog_;
    std::shared_ptr<Progress> progress_;
};

}  // namespace desktop_ads
