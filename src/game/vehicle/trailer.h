#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/vehicle/parts/vehicle_light.h"

namespace fw {

class RigidBody;
class Vehicle;

// What the root of the art "Trailers/trailerN" carries: one Trailer, or a set of them.
class IAttachable {
public:
    virtual ~IAttachable() = default;
    // `remote` for another player's. It stands still until it is coupled.
    virtual void Init(bool remote) = 0;
};

// A semi-trailer, whose origin is its king pin. It reports its own delivery.
class Trailer : public Component, public IAttachable {
public:
    using Places = std::vector<Handle<Object>>;

    // ---- Set by the art ----
    Handle<Object> ref_body;        // the meshes, among them the landing gear "foot"
    Handle<Object> trailer_attach;  // the coupling zone
    Handle<Object> shadow;          // may be absent
    // The corners that must stand inside the unloading bay.
    Handle<Object> collider_check0, collider_check1, collider_check2, collider_check3;
    // A flare goes on the first place of each list and on every object below it.
    Places ref_stop_lights, ref_blinkers_left, ref_blinkers_right, ref_pozitii_spate, ref_pozitii, ref_reverse_lights;
    Places ref_wheel_pivots_f, ref_wheel_pivots_r;  // odd indices are on the right

    Handle<RigidBody> rigidbody;
    Handle<Object> foot;      // the landing gear, under the body
    Handle<Vehicle> vehicle;  // stays set after uncoupling
    // Inside an unloading bay, whose corners it watches until the delivery is reported.
    bool check_inside_unload = false;
    Handle<Collider> unload_collider;  // the bay last entered
    int damage = 0;
    double last_update_crash = 0;  // when a knock last counted
    bool multiplayer = false;
    Quat syncRotation = kNoRotation;  // what a remote trailer turns towards
    LightGroup stops, blinkers_left, blinkers_right, pozitii_spate, pozitii, rear_lights;

    void Init(bool remote) override;
    // The landing gear.
    void Foot(bool up);
    // Another player's trailer is drawn with the other players' trucks.
    void AttachedTrailer();
    void SwitchLampsOff() const;
    // This one alone, or the whole of its set, front first.
    const std::vector<Handle<Trailer>>& Train() const { return train_; }
    // The object that holds the whole train.
    Object& TrainObject() const;

    void OnTriggerEnter(Collider& zone) override;
    void OnTriggerExit(Collider& zone) override;
    void OnContact(const Contact& contact) override;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void CheckDelivery();
    void FollowRemoteTruck();

    std::vector<Handle<Trailer>> train_;
};

// A double set. Its trailers are its children, joined by the art, and stand on their hitches.
class Trailers : public Component, public IAttachable {
public:
    std::vector<Handle<Trailer>> trailers;  // front first
    Handle<Object> firstTrailer;            // the one that couples to the truck

    void Init(bool remote) override;
    Trailer& GetTrailers() const { return *trailers.front(); }
};

}  // namespace fw
