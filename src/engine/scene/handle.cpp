/*
 * Gives each entity a slot and a generation, so that a handle can tell a destroyed entity from a
 * later one in the same slot.
 */
#include "engine/scene/handle.h"

#include "engine/core/error.h"

namespace fw {

std::vector<Entity::Slot> Entity::slots_(1);
std::vector<std::uint32_t> Entity::free_slots_;

Entity::Entity() {
    if (free_slots_.empty()) {
        id_.slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        id_.slot = free_slots_.back();
        free_slots_.pop_back();
    }
    slots_[id_.slot].entity = this;
    id_.generation = slots_[id_.slot].generation;
}

Entity::~Entity() {
    // Slot 5 at generation 0 moves on to 1 here, so an old {5, 0} stops resolving even once the
    // slot is reused.
    slots_[id_.slot] = {nullptr, id_.generation + 1};
    free_slots_.push_back(id_.slot);
}

void ThrowEmptyHandle() { throw Error("An object was used that does not exist, or no longer does"); }

}  // namespace fw
