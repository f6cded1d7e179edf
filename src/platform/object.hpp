#pragma once
// Base of everything that lives in the object tree, and the weak reference the
// game holds to such things: a reference to a destroyed object reads as empty,
// the way the game's "if it exists" checks expect.

#include <memory>
#include <unordered_map>

namespace engine {

class Object {
public:
    Object() : alive_(std::make_shared<char>(0)) {}
    // Copies are new objects with a life of their own.
    Object(const Object&) : alive_(std::make_shared<char>(0)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    std::weak_ptr<char> LifeToken() const { return alive_; }

private:
    std::shared_ptr<char> alive_;
};

// Maps the objects of a template to their copies while a copy is made.
class CloneContext {
public:
    void Map(const Object* original, Object* copy) { map_[original] = copy; }
    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }
    template <class RefT>
    void Remap(RefT& ref) const {
        ref.RemapWith(*this);
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.get());
    }

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    void Reset(T* object = nullptr) {
        ptr_ = object;
        life_ = object ? static_cast<const Object*>(object)->LifeToken() : std::weak_ptr<char>();
    }
    // Points a copied reference at the copy of its target, when the target was copied too.
    void RemapWith(const CloneContext& context) {
        if (!ptr_) return;
        if (Object* copy = context.Find(ptr_)) Reset(static_cast<T*>(copy));
    }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace engine
