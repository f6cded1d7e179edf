/*
 * Runs the cover in two phases divided by isStart. While it is set, Update stands still and a
 * timed task ends the phase; afterwards each enabling restarts the progress at zero and Update
 * fills the bar until the panel deactivates itself.
 */
#include "progression/prestige/loader_panel_for_prestige.hpp"

#include "platform/engine.hpp"
#include "platform/ui/image.hpp"

void LoaderPanelForPrestige::Start() {
    isStart = true;
    gameObject()->SetActive(true);
    if (fillProgress) fillProgress->SetFillAmount(1);
    StartTask(EndStartCover());
}

engine::TimedTask LoaderPanelForPrestige::EndStartCover() {
    co_await engine::WaitForSeconds(kStartCoverSeconds);
    Deatctive();
}

void LoaderPanelForPrestige::Deatctive() {
    isStart = false;
    gameObject()->SetActive(false);
}

void LoaderPanelForPrestige::OnEnable() { curProgress = 0; }

void LoaderPanelForPrestige::Update() {
    if (isStart) return;
    curProgress += engine::Time::deltaTime();
    // With maxProgress at 5, 2 seconds give a fill of 0.4.
    if (fillProgress) fillProgress->SetFillAmount(curProgress / maxProgress);
    if (curProgress > maxProgress) gameObject()->SetActive(false);
}

void LoaderPanelForPrestige::RemapReferences(const engine::CloneContext& context) { context.Remap(fillProgress); }
