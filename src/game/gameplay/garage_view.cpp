/*
 * Switches between two sets of scene objects: either the garage's camera, listener and light are
 * on, or the road camera and the weather. Enter and Leave share that switch and then write the
 * render settings for their side. The constructor ends with Leave, so a new view starts on the
 * road.
 */
#include "game/gameplay/garage_view.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"
#include "engine/scene/scene.h"
#include "game/profile/level.h"

namespace fw {

// The listener is added to the object of GarageCam, so GarageCam has to stay declared before
// listener_.
GarageView::GarageView(Object& road_camera, Object& weather)
    : road_camera_(road_camera),
      weather_(weather),
      GarageCam(RequireObject("GarageCamera").Require<Camera>()),
      listener_(GarageCam->Owner().Add<AudioListener>()),
      GarageLight(RequireObject("GarageLight")) {
    Leave();
}

void GarageView::Enter(const Lighting& lighting) const {
    Switch(true);
    RenderSettings& render = The<RenderSettings>();
    render.ambient_sky = lighting.ambient;
    // The garage asks for one class more than the road does: class 1 glows outside but not in
    // here.
    render.glow = Level::GetDeviceRange() > 1;
    render.reflection_intensity = lighting.reflections;
    render.custom_reflection = The<Art>().Find<CubeMap>(Level::GetDeviceRange() > 1 ? "VehicleComponents/showroom_hd"
                                                                                    : "VehicleComponents/showroom");
}

// The weather brings its own ambient light back.
void GarageView::Leave() const {
    Switch(false);
    RenderSettings& render = The<RenderSettings>();
    render.glow = Level::GetDeviceRange() > 0;
    render.reflection_intensity = 1;
    render.custom_reflection = nullptr;
}

void GarageView::Switch(bool in_garage) const {
    GarageCam->SetEnabled(in_garage);
    listener_->SetEnabled(in_garage);
    GarageLight->SetActive(in_garage);
    weather_->SetActive(!in_garage);
    road_camera_->SetActive(!in_garage);
}

}  // namespace fw
