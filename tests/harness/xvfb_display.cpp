/*
 * Launches an Xvfb server on a display number of its own and, on request, openbox on that display.
 * Start walks the numbers from 90 to 140, passes over those whose socket or lock file exists, and
 * accepts a server only once its socket is there and the lock file carries that server's pid, so
 * two tests racing for one number cannot both claim it. StartWindowManager works on the display
 * Start brought up and polls a root window property until openbox has set it.
 */
#include "harness/xvfb_display.hpp"

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace app_testing {
namespace {

constexpr int kFirstDisplay = 90;
constexpr int kLastDisplay = 140;
constexpr const char* kServer = "/usr/bin/Xvfb";

// The server holding the display: the pid written in its lock file.
bool OwnedBy(int number, pid_t pid) {
    // Extraction skips blanks padding the pid. A missing or empty file fails the read and counts
    // as not owned.
    std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
    long owner = 0;
    return static_cast<bool>(lock >> owner) && owner == static_cast<long>(pid);
}

bool DisplayTaken(int number) {
    const std::string n = std::to_string(number);
    return std::filesystem::exists("/tmp/.X11-unix/X" + n) || std::filesystem::exists("/tmp/.X" + n + "-lock");
}

}  // namespace

std::unique_ptr<XvfbDisplay> XvfbDisplay::Start(std::string& error) {
    if (!std::filesystem::exists(kServer)) {
        error = std::string(kServer) + " is not installed (scripts/install-deps installs it)";
        return nullptr;
    }
    for (int number = kFirstDisplay; number <= kLastDisplay; ++number) {
        if (DisplayTaken(number)) continue;
        const std::string name = ":" + std::to_string(number);
        const std::string log = "/tmp/brushwork-xvfb-" + std::to_string(number) + ".log";
        auto server = ChildProcess::Start({kServer, name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {}, log);
        // Every number launches the same program, so a failed launch ends the search.
        if (!server) break;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            // This wait is also the pause between two polls, up to 50 ms.
            if (server->WaitForExit(std::chrono::milliseconds(50))) break;  // display taken after all: try the next
            // Another test may have started a server on the same number at the same time.
            if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) &&
                OwnedBy(number, server->pid())) {
                return std::unique_ptr<XvfbDisplay>(new XvfbDisplay(name, std::move(server)));
            }
        }
    }
    error = "no X display could be started with " + std::string(kServer);
    return nullptr;
}

bool XvfbDisplay::StartWindowManager(std::string& error) {
    const EnvironmentChanges environment{{"DISPLAY", name_}};
    // substr(1) drops the colon: ":91" logs to brushwork-openbox-91.log.
    const auto log = std::filesystem::temp_directory_path() / ("brushwork-openbox-" + name_.substr(1) + ".log");
    windowManager_ = ChildProcess::Start({"/usr/bin/openbox"}, environment, log);
    // A window manager that has taken the screen names its check window on the root.
    const bool ready = windowManager_ && WaitUntil(
        [&] {
            const auto root = RunCommand({"/usr/bin/xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, environment,
                                         std::chrono::seconds(5));
            return root.status == 0 && root.output.find("window id") != std::string::npos;
        },
        std::chrono::seconds(20), std::chrono::milliseconds(100));
    if (!ready) error = "openbox did not take the screen " + name_ + ": " + ReadFile(log);
    return ready;
}

XvfbDisplay::~XvfbDisplay() {
    // Openbox is a client of the server, so it goes while the server still runs. server_ needs no
    // null check because Start constructs the object only with a started server.
    windowManager_.reset();
    server_->Signal(SIGTERM);
    server_->WaitForExit(std::chrono::seconds(5));
}

}  // namespace app_testing
