#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace hm {

/// Owns at most one instance of each type, and destroys them in the reverse of the order they were added.
class TypeMap {
public:
    TypeMap() = default;
    TypeMap(const TypeMap&) = delete;
    TypeMap& operator=(const TypeMap&) = delete;
    ~TypeMap() { Clear(); }

    template <class T>
    T* Find() const {
        for (const Entry& entry : entries_) {
            if (entry.type == &typeid(T)) return static_cast<T*>(entry.instance.get());
        }
        return nullptr;
    }

    template <class T>
    T& Add(std::unique_ptr<T> instance) {
        T& added = *instance;
        entries_.push_back({&typeid(T), Instance(instance.release(), [](void* p) { delete static_cast<T*>(p); })});
        return added;
    }

    void Clear() {
        while (!entries_.empty()) {
            const Instance last = std::move(entries_.back().instance);
            entries_.pop_back();
        }
    }

private:
    using Instance = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        const std::type_info* type;
        Instance instance;
    };

    std::vector<Entry> entries_;
};

}  // namespace hm
