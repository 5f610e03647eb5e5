#pragma once

#include <cstddef>
#include <memory>

namespace hm {

/// Something that handles can refer to: an object or a component.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// False from the moment of destruction. The memory itself lasts until the end of the frame.
    bool alive() const { return *alive_; }

protected:
    Tracked() = default;
    ~Tracked() { Expire(); }
    void Expire() { *alive_ = false; }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void FailOnEmptyHandle();

/// A weak reference that reads as empty as soon as its target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : target_(target), alive_(target ? static_cast<const Tracked*>(target)->alive_ : nullptr) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) FailOnEmptyHandle();
        return *target_;
    }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace hm
