#pragma once

#include <optional>

namespace fw {

class MainGameplay;

// Brings a stranded rig to the nearest service station, with a full tank and a rested driver. It repairs nothing.
class RescueTruck {
public:
    static constexpr int kPrice = 3000;  // euros, taken even from a player who lacks them

    explicit RescueTruck(MainGameplay& main) : main_(main) {}

    // Resumes the game. Where no station is loaded it does nothing, and charges nothing.
    void Rescue();
    // Every frame. The rig hangs above the station for a moment, and is then let down.
    void ReleaseWhenDue();

private:
    void MakeRoadworthy() const;
    void Freeze(bool frozen) const;

    MainGameplay& main_;
    std::optional<double> rescued_at_;  // real time, while the rig is frozen
};

}  // namespace fw
