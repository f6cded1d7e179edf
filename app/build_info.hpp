#pragma once
// What this program was built from: the version, and the Git commit of the
// source tree ("unknown" when it was built from a tree without Git). The
// definitions are generated at build time.

namespace app {

extern const char* const kVersion;
extern const char* const kCommit;

}  // namespace app
