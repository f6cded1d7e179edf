/*
 * Bumps the draw revision on enable and disable, since both change draw order.
 */
#include "platform/ui/on_top_in_panel.hpp"

#include "platform/draw_revision.hpp"

namespace engine {

void OnTopInPanel::OnEnable() { DrawRevision::Bump(); }

void OnTopInPanel::OnDisable() { DrawRevision::Bump(); }

}  // namespace engine
