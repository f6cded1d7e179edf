#include "platform/ui/layout_system.hpp"

#include <string_view>
#include <vector>

#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/scene.hpp"

namespace engine {
namespace {

// FNV-1a over the values that shape a layout.
class Signature {
public:
    template <class T>
    void Add(const T& value) {
        Bytes(&value, sizeof(T));
    }
    void Add(std::string_view text) {
        Add(text.size());
        Bytes(text.data(), text.size());
    }
    std::uint64_t value() const { return hash_; }

private:
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    }
    std::uint64_t hash_ = 14695981039346656037ull;
};

// Adds what the object gives a layout; true when it lays out its own children.
bool AddNode(const GameObject& object, Signature& s) {
    bool controls = false;
    if (const RectTransform* rect = object.transform().rect()) {
        s.Add(rect->rect().size);
        s.Add(rect->pivot);
    }
    for (const auto& component : object.components()) {
        const Component* c = component.get();
        s.Add(c->enabled());
        if (const auto* label = dynamic_cast<const Label*>(c)) {
            s.Add(std::string_view(label->text));
            s.Add(label->fontSize);
            s.Add(label->bold);
            s.Add(label->wrap);
            s.Add(label->lineSpacing);
            s.Add(label->richText);
        } else if (const auto* image = dynamic_cast<const Image*>(c)) {
            s.Add(image->sprite.get());
            s.Add(image->type);
        } else if (const auto* e = dynamic_cast<const LayoutElement*>(c)) {
            for (float v : {e->minWidth, e->minHeight, e->preferredWidth, e->preferredHeight, e->flexibleWidth, e->flexibleHeight}) s.Add(v);
            s.Add(e->ignoreLayout);
        } else if (const auto* g = dynamic_cast<const LayoutGroup*>(c)) {
            s.Add(g->padding);
            s.Add(g->spacing);
            s.Add(g->childAlignment);
            for (bool flag : {g->childControlWidth, g->childControlHeight, g->childForceExpandWidth, g->childForceExpandHeight}) s.Add(flag);
            controls = controls || g->enabled();
        } else if (const auto* f = dynamic_cast<const ContentSizeFitter*>(c)) {
            s.Add(f->horizontalFit);
            s.Add(f->verticalFit);
            controls = controls || f->enabled();
        }
    }
    return controls;
}

// Below an object that lays out nothing, no change moves anything of this layout.
void AddSubtree(const GameObject& object, Signature& s) {
    s.Add(object.activeSelf());
    if (!object.activeSelf() || !AddNode(object, s)) return;
    s.Add(object.childCount());
    for (const auto& child : object.children()) AddSubtree(*child, s);
}

std::uint64_t SignatureOf(const GameObject& root) {
    Signature s;
    s.Add(&TextMetrics::Current());
    AddSubtree(root, s);
    return s.value();
}

// Layout roots: groups and fitters whose parent has no group placing them.
void FindRoots(GameObject& object, bool placedByParent, std::vector<GameObject*>& roots) {
    if (!object.activeSelf()) return;
    bool group = false;
    bool controller = false;
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        if (dynamic_cast<const LayoutGroup*>(c.get())) {
            group = controller = true;
        } else if (dynamic_cast<const ContentSizeFitter*>(c.get())) {
            controller = true;
        }
    }
    if (controller && !placedByParent && object.transform().rect()) roots.push_back(&object);
    for (const auto& child : object.children()) FindRoots(*child, group, roots);
}

}  // namespace

void LayoutSystem::FindLayoutRoots() {
    std::vector<GameObject*> roots;
    for (const Scene* scene : Engine::Current().scenes()) {
        if (!scene->live()) continue;
        for (const auto& root : scene->roots()) FindRoots(*root, false, roots);
    }
    roots_.assign(roots.begin(), roots.end());
}

void LayoutSystem::RebuildChanged() {
    Engine& engine = Engine::Current();
    const bool treeChanged = engine.structureRevision() != rootsRevision_;
    const double now = engine.clock().MonotonicSeconds();
    if (!treeChanged && now >= lastFieldCheck_ && now - lastFieldCheck_ < kFieldCheckSeconds) return;
    lastFieldCheck_ = now;
    if (treeChanged) {
        FindLayoutRoots();
        rootsRevision_ = engine.structureRevision();
    }

    for (auto& [key, entry] : entries_) entry.seen = false;
    for (const auto& ref : roots_) {
        GameObject* root = ref.get();
        if (!root) continue;
        Entry& entry = entries_[root];
        if (entry.seen) continue;
        const bool known = entry.root.get() == root;
        if (!known || entry.signature != SignatureOf(*root)) {
            LayoutRebuilder::ForceRebuildLayoutImmediate(root->transform().rect());
            entry.root = root;
            entry.signature = SignatureOf(*root);
        }
        entry.seen = true;
    }
    std::erase_if(entries_, [](const auto& item) { return !item.second.seen; });
}

}  // namespace engine
