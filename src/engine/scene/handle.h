#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

namespace fw {

// Anything a Handle can point at.
class Entity {
public:
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool operator==(const Id&) const = default;
    };

    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    Id EntityId() const { return id_; }
    static Entity* Resolve(Id id) {
        return slots_[id.slot].generation == id.generation ? slots_[id.slot].entity : nullptr;
    }

protected:
    Entity();
    ~Entity();

private:
    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t generation = 0;
    };

    static std::vector<Slot> slots_;  // slot 0 stays empty, for empty handles
    static std::vector<std::uint32_t> free_slots_;
    Id id_;
};

[[noreturn]] void ThrowEmptyHandle();

// Refers to an object or a component without owning it, and reads as empty once that is destroyed.
// T may be declared forward wherever the handle is only stored or tested.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : id_(target ? target->EntityId() : Entity::Id{}) {}
    Handle(T& target) : id_(target.EntityId()) {}

    T* get() const { return static_cast<T*>(Entity::Resolve(id_)); }
    operator T*() const { return get(); }
    explicit operator bool() const { return Entity::Resolve(id_) != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) ThrowEmptyHandle();
        return *target;
    }

private:
    Entity::Id id_;
};

}  // namespace fw
