/*
 * Swings a boom or gate by fading its animator towards the open or closed state, skipping the fade
 * when it already stands as asked.
 */
#include "game/world/traffic/barrier.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/animator.h"
#include "game/world/traffic/traffic_tags.h"

namespace fw {

void Barrier::Open() {
    Swing(true);
    Rattle();
}

void Barrier::Close() {
    // A held trailer keeps the pose as it is, though a gate still rattles; CloseTrailer therefore
    // clears the flag before it calls this.
    if (!trailer_inside_) Swing(false);
    Rattle();
}

void Barrier::CloseTrailer() {
    trailer_inside_ = false;
    Close();
}

bool Barrier::IsOpen() const { return anim->IsIn(StateName(true)); }

void Barrier::OnTriggerEnter(Collider& other) {
    if (tag::IsVehicle(other.Owner().tag)) Open();
}

std::string_view Barrier::StateName(bool open) const {
    if (is_gate) return open ? "opening" : "closing";
    return open ? animation_name_open : animation_name_close;
}

void Barrier::Swing(bool open) {
    if (IsOpen() != open) anim->CrossFade(StateName(open), swing_seconds);
}

void Barrier::Rattle() {
    if (is_gate && sound) sound->PlayUnlessPlaying();
}

}  // namespace fw
