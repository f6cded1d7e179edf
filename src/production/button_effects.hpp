#pragma once
// The short effects of a purchase shared by the slots and the upgrade buttons:
// the click particle from the pool and the button's scale punch.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace production {

// Parents a pooled object under parent (kept where it is when there is none)
// at a local position and uniform scale, unrotated.
void PlaceUnder(engine::GameObject& object, engine::GameObject* parent, float x, float y, float z, float scale);

// Shows the pool's "ps_button_click" particle at the pivot, scaled 0.1, and
// plays it; false when the pool has none.
bool PlayClickParticle(engine::GameObject* pivot);

// Scales to 1.2 over 0.1 s, then back to 1 over 0.1 s.
void PunchButtonScale(engine::Transform& button);

}  // namespace production
