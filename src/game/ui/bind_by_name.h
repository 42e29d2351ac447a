#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace fw {

// Points `handle` at the object of that name below `root`, or at its component. What is missing is an Error.
template <typename T>
void BindByName(Handle<T>& handle, const Object& root, std::string_view name) {
    if constexpr (std::is_same_v<T, Object>) {
        handle = root.Require(name);
    } else {
        handle = root.Require<T>(name);
    }
}

}  // namespace fw

// For a handle that bears its object's name.
#define FW_BIND(root, handle) ::fw::BindByName(handle, root, #handle)
