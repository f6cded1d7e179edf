#pragma once
// A backup of the store after every day of play: each 24 hours of the
// frame clock since the run began (time the game ran, whatever its time
// scale), the pending
// changes are saved and the store copied into its backups, named by the
// engine's clock.

#include <filesystem>

#include "platform/component.hpp"

namespace engine {

class DailyBackup : public Behaviour<DailyBackup> {
public:
    static constexpr double kIntervalSeconds = 24 * 60 * 60;

    std::filesystem::path storeFile;

    void Start() override;

private:
    TimedTask Cycle();
};

}  // namespace engine
