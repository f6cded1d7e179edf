#pragma once
// Where the game's assets are. An installed program finds them relative to its
// own file (<prefix>/bin/brushwork → <prefix>/share/brushwork), wherever the
// prefix was put and whatever the working folder; a program in the build tree
// uses the source tree it was built from.

#include <filesystem>

namespace app {

// The first of the two places that holds the assets; the installed place when neither does.
std::filesystem::path LocateAssets(const std::filesystem::path& executable);
// This process's program file (empty when the system does not say).
std::filesystem::path RunningExecutable();

}  // namespace app
