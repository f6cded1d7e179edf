/*
 * Parses the command line and hands the run to one mode, whose result becomes the exit code.
 */
#include <iostream>

#include "build_info.hpp"
#include "headless_loop.hpp"
#include "options.hpp"
#include "simulation.hpp"
#include "store_commands.hpp"
#include "window_loop.hpp"

int main(int argc, char** argv) {
    auto parsed = app::ParseOptions(argc, argv);
    if (!parsed.options) {
        std::cerr << "brushwork: " << parsed.error << "\n\n" << app::UsageText();
        // A bad command line gives 2, apart from the 1 of a headless run that could not be
        // prepared.
        return 2;
    }
    const app::Options& options = *parsed.options;
    if (options.help) {
        std::cout << app::UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << "Brushwork " << app::kVersion << " (commit " << app::kCommit << ")\n";
        return 0;
    }
    // The first match wins, so this order is the priority between modes; a window is what remains
    // when no other mode was asked for.
    if (app::WantsStoreCommand(options)) return app::RunStoreCommand(options);
    if (!options.simulate.empty()) return app::simulation::RunSimulation(options);
    if (options.headless) return app::RunHeadless(options);
    if (!options.screenshot.empty()) return app::RunScreenshot(options);
    return app::RunWindowed(options);
}
