#include "platform/ui/layout_system.hpp"

#include <string_view>
#include <vector>

#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/layout_rebuilder.hpp"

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

void AddSubtree(const GameObject& object, Signature& s) {
    s.Add(object.activeSelf());
    if (!object.activeSelf()) return;
    if (const RectTransform* rect = object.transform().rect()) {
        s.Add(rect->rect().size);
        s.Add(rect->pivot);
    }
    for (const Label* label : object.GetComponents<Label>()) {
        s.Add(label->enabled());
        s.Add(std::string_view(label->text));
        s.Add(label->fontSize);
        s.Add(label->bold);
        s.Add(label->wrap);
        s.Add(label->lineSpacing);
        s.Add(label->richText);
    }
    for (const Image* image : object.GetComponents<Image>()) {
        s.Add(image->enabled());
        s.Add(image->sprite.get());
        s.Add(image->type);
    }
    for (const LayoutElement* e : object.GetComponents<LayoutElement>()) {
        s.Add(e->enabled());
        for (float v : {e->minWidth, e->minHeight, e->preferredWidth, e->preferredHeight, e->flexibleWidth, e->flexibleHeight}) s.Add(v);
        s.Add(e->ignoreLayout);
    }
    for (const LayoutGroup* g : object.GetComponents<LayoutGroup>()) {
        s.Add(g->enabled());
        s.Add(g->padding);
        s.Add(g->spacing);
        s.Add(g->childAlignment);
        for (bool flag : {g->childControlWidth, g->childControlHeight, g->childForceExpandWidth, g->childForceExpandHeight}) s.Add(flag);
    }
    for (const ContentSizeFitter* f : object.GetComponents<ContentSizeFitter>()) {
        s.Add(f->enabled());
        s.Add(f->horizontalFit);
        s.Add(f->verticalFit);
    }
    s.Add(object.childCount());
    for (const auto& child : object.children()) AddSubtree(*child, s);
}

std::uint64_t SignatureOf(const GameObject& root) {
    Signature s;
    s.Add(&TextMetrics::Current());
    AddSubtree(root, s);
    return s.value();
}

bool PlacedByParentGroup(const GameObject& object) {
    const GameObject* parent = object.parent();
    if (!parent) return false;
    for (const LayoutGroup* group : parent->GetComponents<LayoutGroup>()) {
        if (group->enabled()) return true;
    }
    return false;
}

}  // namespace

void LayoutSystem::RebuildChanged() {
    const Engine& engine = Engine::Current();
    std::vector<GameObject*> roots;
    const auto consider = [&](Component* controller) {
        GameObject* object = controller->gameObject();
        if (!controller->enabled() || PlacedByParentGroup(*object) || !object->transform().rect()) return;
        if (roots.empty() || roots.back() != object) roots.push_back(object);
    };
    for (LayoutGroup* group : engine.FindObjectsOfType<LayoutGroup>()) consider(group);
    for (ContentSizeFitter* fitter : engine.FindObjectsOfType<ContentSizeFitter>()) consider(fitter);

    for (auto& [key, entry] : entries_) entry.seen = false;
    for (GameObject* root : roots) {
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
