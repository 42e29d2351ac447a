#pragma once

#include <string>

#include "engine/scene/object.h"

namespace fw {

class MainGameplay;
class Pool;
class RoadUser;

// Keeps a budget of road users alive around a target. They come from the pool "Traffic", appear in a ring that lies
// out of sight, and return by themselves once they have fallen behind. An area is idle until it is started.
class TrafficArea : public Component {
public:
    Handle<MainGameplay> main;
    Handle<Object> player;         // the target
    double minimumDistance = 150;  // the ring, in metres
    double maximumDistance = 300;

    void Go(MainGameplay& gameplay, Object& target);
    void ChangeTarget(Object& target) { player = target; }
    // How many of its kind are alive now, and how many may be at once.
    virtual int& Alive() = 0;
    virtual int& Budget() = 0;
    // One of its own has returned to the pool.
    void DecreaseCars() { --Alive(); }
    // Returns all of its kind to the pool, whichever area they belong to.
    void KillAllCars();

    double DistanceTo(const Vec3& place) const { return glm::distance(player->Position(), place); }
    // Whether the player might notice something appear or vanish there.
    bool IsInPlainView(const Vec3& place) const;

protected:
    struct Ring {
        double near, far;

        bool Contains(double distance) const { return distance > near && distance < far; }
    };

    bool IsFull() { return Alive() >= Budget(); }
    Pool& ThePool() const;
    // One of each of `name`0, `name`1 and so on, so that no frame has to build their meshes.
    void Preload(const std::string& name, int kinds);
    Object& Take(const std::string& name, int kind, const Pose& pose);

private:
    // The area is being started: it settles how many it keeps, and preloads.
    virtual void Prepare(int device_class) = 0;
    // The first fill, close to the target, while the screen is still dark.
    virtual void SpawnAroundPlayer() {}
    virtual void SpawnInRing() = 0;
    virtual RoadUser* OfItsKind(const Object& pooled) const = 0;

    void OnStep() override;
    void OnLateFrame() override;
    void MakeRoomAt(const Vec3& place);

    Handle<Pool> pool_;
    Vec3 truck_seen_at_{};
    double last_update_ = 0;
    int frames_to_first_fill_ = 0;
};

}  // namespace fw
