#pragma once
// SIGINT and SIGTERM ask the headless loop to quit: the handler only raises a
// flag, the loop sees it after the frame and leaves through the normal quit
// path, so everything is saved as on any other quit.

namespace app {

// Installs the handlers and lowers the flag. A signal the program was started
// with ignored stays ignored, as it does in the window build.
void WatchQuitSignals();
bool QuitSignalReceived();

}  // namespace app
