/*
 * Collects marks on rectangles, reduces them to the topmost affected layouts and runs the layout
 * passes on those. Climb queues roots at once, while size changes wait in a second list until
 * RebuildDirty compares them with the remembered sizes. Stamps holding the flush number keep a
 * rectangle from being queued twice, and raising that number makes all stamps stale without
 * visiting them. Marks that arrive while the passes run are dropped, since the passes change
 * rectangles themselves.
 */
#include "platform/ui/layout_system.hpp"

#include <unordered_set>

#include "platform/draw_revision.hpp"
#include "platform/scene.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/layout_sizes.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text_metrics.hpp"

namespace engine {
namespace {

// Asked on every mark, so without building a list of components.
template <class T>
bool HasEnabled(const GameObject& object) {
    for (const auto& component : object.components()) {
        // The cast also accepts derived types, so asking for LayoutGroup finds vertical and
        // horizontal groups.
        if (component->enabled() && dynamic_cast<const T*>(component.get())) return true;
    }
    return false;
}

bool HasEnabledGroup(const GameObject& object) { return HasEnabled<LayoutGroup>(object); }
bool HasEnabledFitter(const GameObject& object) { return HasEnabled<ContentSizeFitter>(object); }

bool IsController(const GameObject& object) { return HasEnabledGroup(object) || HasEnabledFitter(object); }

// The rectangle of the group that places this one, if any.
RectTransform* PlacingParent(const RectTransform& rect) {
    GameObject* parent = rect.gameObject()->parent();
    RectTransform* parentRect = parent ? parent->transform().rect() : nullptr;
    // Only the parent is examined, so a child that ignores layout still climbs to the parent's
    // group.
    return parentRect && HasEnabledGroup(*parent) ? parentRect : nullptr;
}

bool InLiveTree(const RectTransform& rect) {
    const GameObject* object = rect.gameObject();
    return object && object->IsLive() && object->activeInHierarchy();
}

bool Stretched(const RectTransform& rect) { return rect.anchorMin() != rect.anchorMax(); }

// Widths first (children's sizes up the tree, then placement down it), then
// heights, so wrapped labels know their width before their height is asked.
void Calculate(GameObject& object, int axis) {
    if (!object.activeSelf()) return;
    // Children come first because a group's totals are built from the totals of the groups below
    // it.
    for (std::size_t i = 0; i < object.childCount(); ++i) Calculate(*object.GetChild(i), axis);
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
        if (group->enabled()) group->CalculateLayout(axis);
    }
}

void Place(GameObject& object, int axis) {
    if (!object.activeSelf()) return;
    // The object's own size first, then its children in it.
    for (ContentSizeFitter* fitter : object.GetComponents<ContentSizeFitter>()) {
        if (fitter->enabled()) fitter->SetLayout(axis);
    }
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
        if (group->enabled()) group->SetLayout(axis);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) Place(*object.GetChild(i), axis);
}

void RunPasses(GameObject& root) {
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root, axis);
        Place(root, axis);
    }
}

}  // namespace

LayoutSystem* LayoutSystem::current() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<LayoutSystem>() : nullptr;
}

void LayoutSystem::MarkLayoutForRebuild(RectTransform& rect) {
    LayoutSystem* system = current();
    if (system && !system->rebuilding_ && InLiveTree(rect)) system->Climb(rect);
}

// Queues at most one check per rectangle and flush, and only where a group or fitter could use the
// sizes. Setting a label's text ten times in a frame thus costs one comparison.
void LayoutSystem::MarkSizesChanged(RectTransform& rect) {
    LayoutSystem* system = current();
    if (!system || system->rebuilding_ || rect.sizeCheckInFlush_ == system->flush_ || !InLiveTree(rect)) return;
    if (!PlacingParent(rect) && !HasEnabledFitter(*rect.gameObject())) return;
    rect.sizeCheckInFlush_ = system->flush_;
    system->sizeChecks_.emplace_back(&rect);
}

void LayoutSystem::OnRectSizeChanged(RectTransform& rect) {
    LayoutSystem* system = current();
    if (!system || system->rebuilding_ || !InLiveTree(rect)) return;
    system->Climb(rect);
    system->MarkStretchedBelow(rect);
}

// Without a current system the passes still run, but nothing is counted and no redraw is
// signalled. Marks already queued stay queued, so the same root may be laid out again at the next
// flush.
void LayoutSystem::RebuildNow(RectTransform& root) {
    if (!root.gameObject()) return;
    if (LayoutSystem* system = current()) {
        system->Rebuild(root);
    } else {
        RunPasses(*root.gameObject());
    }
}

// Walks up through enabled groups without a break; the last one reached is the root. For a label
// in a row inside a column, the column is queued and all three are stamped, so a later mark on the
// row stops at once.
void LayoutSystem::Climb(RectTransform& rect) {
    // Find the root first: an element outside every layout marks nothing.
    RectTransform* root = IsController(*rect.gameObject()) ? &rect : nullptr;
    for (RectTransform* node = &rect; node; node = PlacingParent(*node)) {
        if (node->markedInFlush_ == flush_) return;  // its root is queued already
        if (node != &rect) root = node;
    }
    if (!root) return;
    // Stamping waits until a root is known; otherwise a rectangle outside any layout would be
    // stamped and ignored if it joined one before the next flush.
    for (RectTransform* node = &rect; node; node = PlacingParent(*node)) node->markedInFlush_ = flush_;
    dirtyRoots_.emplace_back(root);
}

// Rectangles stretched with a resized one resize too; the layouts among them run again.
void LayoutSystem::MarkStretchedBelow(const RectTransform& rect) {
    for (const auto& child : rect.gameObject()->children()) {
        RectTransform* childRect = child->transform().rect();
        // A child whose anchors coincide does not take its size from the parent, so its branch is
        // skipped.
        if (!childRect || !child->activeSelf() || !Stretched(*childRect)) continue;
        if (IsController(*child)) {
            // No need to go deeper here, as rebuilding this controller's root lays out the whole
            // subtree.
            Climb(*childRect);
        } else {
            MarkStretchedBelow(*childRect);
        }
    }
}

void LayoutSystem::MarkAll() {
    std::vector<RectTransform*> controllers;
    // The lambda receives itself as a parameter because it cannot name itself to recurse.
    const auto collect = [&](auto& self, GameObject& object) -> void {
        if (!object.activeSelf()) return;
        if (RectTransform* rect = object.transform().rect(); rect && IsController(object)) controllers.push_back(rect);
        for (const auto& child : object.children()) self(self, *child);
    };
    for (const Scene* scene : Engine::Current().scenes()) {
        if (!scene->live()) continue;
        for (const auto& root : scene->roots()) collect(collect, *root);
    }
    for (RectTransform* rect : controllers) Climb(*rect);
}

void LayoutSystem::CheckSizes(RectTransform& rect) {
    if (!InLiveTree(rect)) return;
    for (int axis = 0; axis < 2; ++axis) {
        // A rectangle with no remembered sizes has nothing to compare with and counts as changed.
        // One differing axis is enough, as a rebuild runs both.
        if (!rect.hasLaidOutSizes_[axis] || ComputeLayoutSizes(rect, axis) != rect.laidOutSizes_[axis]) {
            Climb(rect);
            return;
        }
    }
}

void LayoutSystem::RebuildDirty() {
    // The stored revision starts empty, so the first flush marks every live layout.
    if (!metricsRevision_ || *metricsRevision_ != TextMetrics::revision()) {
        metricsRevision_ = TextMetrics::revision();
        MarkAll();
    }
    if (sizeChecks_.empty() && dirtyRoots_.empty()) return;
    const auto checks = std::move(sizeChecks_);
    sizeChecks_.clear();
    // Checks run before the flush number rises, so their climbs still recognise roots queued by
    // direct marks. The number has to rise even if no size changed, or the stamps would block
    // later checks of these rectangles.
    for (const auto& rect : checks) {
        if (rect) CheckSizes(*rect);
    }
    std::vector<RectTransform*> roots;
    std::unordered_set<const GameObject*> dirty;
    for (const auto& ref : dirtyRoots_) {
        // Objects may have been deactivated since they were marked, so liveness is tested again;
        // the set drops duplicates and serves the ancestor test below.
        if (ref && InLiveTree(*ref) && dirty.insert(ref->gameObject()).second) roots.push_back(ref.get());
    }
    dirtyRoots_.clear();
    ++flush_;  // every mark from here on is a new one
    for (RectTransform* root : roots) {
        // A root inside another dirty root is laid out with it.
        bool inside = false;
        // The walk covers all ancestors, not just groups, because a root's passes also reach
        // layouts separated from it by plain objects.
        for (const GameObject* o = root->gameObject()->parent(); o && !inside; o = o->parent())
            inside = dirty.count(o) != 0;
        if (!inside) Rebuild(*root);
    }
}

void LayoutSystem::Rebuild(RectTransform& root) {
    // While this is set, marks caused by the passes' own writes are ignored; otherwise each
    // rebuild could queue the next.
    rebuilding_ = true;
    RunPasses(*root.gameObject());
    rebuilding_ = false;
    ++rebuilds_;
    DrawRevision::Bump();
}

}  // namespace engine
