#pragma once
// Small scenes the program can start with --scene NAME to try the window
// backend end to end:
//   "WidgetTest"  a button that logs "clicked", turns the status panel from
//                 red to green and changes the status label.

#include "platform/engine.hpp"

namespace app {

void RegisterTestScenes(engine::Engine& engine);

}  // namespace app
