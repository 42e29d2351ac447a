#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fw {

class Job;

// One row of a warehouse's job list.
class UIJob : public Component {
public:
    Handle<Job> job;

    // The row of that index below the list's panel.
    static UIJob& RowOf(const Object& panel, int index);

    // Shows the offer, or hides the row when there is none.
    void SetValues(Job* offer);
    // For a special job's row: whether the truck may take it.
    void SetTakeable(bool takeable) const;
};

}  // namespace fw
