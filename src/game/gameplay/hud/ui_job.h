#pragma once

#include "engine/scene/component.h"

namespace fw {

class Job;
class MainGameplay;

enum class RewardStyle { kGrouped, kPlain };

// One row of a warehouse's job list.
class UIJob : public Component {
public:
    Handle<Job> job;

    static constexpr int kRowCount = 18;

    // Gives each row below the list's panel its UIJob.
    static void AddToRows(const Object& panel);
    static UIJob& RowOf(const Object& panel, int index);

    // Shows the offer, or hides the row when there is none.
    void SetValues(Job* offer, RewardStyle style);
    // For a special job's row: whether the truck may take it.
    void SetTakeable(bool takeable) const;
    void TakeJob(MainGameplay& main) const;
    // Keeps the offer for after its video.
    void SetJob(MainGameplay& main) const;
};

}  // namespace fw
