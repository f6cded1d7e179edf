#pragma once
// A private X server (Xvfb) for one test suite, on the first free display
// number from 90 up, with a window manager when a test needs one; both
// stopped when the object goes.

#include <memory>
#include <string>

#include "harness/child_process.hpp"

namespace app_testing {

class XvfbDisplay {
public:
    // Null (with the reason in `error`) when no X server could be started.
    static std::unique_ptr<XvfbDisplay> Start(std::string& error);
    ~XvfbDisplay();

    // ":91" and so on, for DISPLAY.
    const std::string& name() const { return name_; }
    // Starts openbox and waits until it has taken the screen; false (with the reason in `error`) when it does not.
    bool StartWindowManager(std::string& error);

private:
    XvfbDisplay(std::string name, std::unique_ptr<ChildProcess> server) : name_(std::move(name)), server_(std::move(server)) {}
    std::string name_;
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
};

}  // namespace app_testing
