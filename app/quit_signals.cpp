#include "quit_signals.hpp"

#include <signal.h>

#include <initializer_list>

namespace app {
namespace {

volatile sig_atomic_t quitSignal = 0;

void OnQuitSignal(int) { quitSignal = 1; }

}  // namespace

void WatchQuitSignals() {
    quitSignal = 0;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM}) {
        // A signal ignored by whoever started us (SIGINT of a background job) stays ignored.
        struct sigaction current {};
        sigaction(signal, nullptr, &current);
        if (current.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
    }
}

bool QuitSignalReceived() { return quitSignal != 0; }

}  // namespace app
