/*
 * Hands the engine to four installers in turn; swapping two calls would change the order their
 * systems run in.
 */
#include "platform/systems/standard_systems.hpp"

#include "platform/anim/animation_system.hpp"
#include "platform/scene3d/install_scene3d.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/ui/ui_install.hpp"

namespace engine {

void InstallStandardSystems(Engine& engine) {
    InstallUi(engine);
    InstallTweens(engine);
    InstallAnimation(engine);
    InstallScene3D(engine);
}

}  // namespace engine
