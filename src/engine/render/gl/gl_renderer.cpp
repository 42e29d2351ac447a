/*
 * Turns the scene's cameras into pictures. In the draw phase, cameras without a target are painted
 * through the finish pass into the window, those with one into their textures, and the overlay
 * goes on top last. Cameras are taken by rising order and gathered into a stack of views, which
 * the painter draws in one go. Screenshots, cube maps and photos of one object are made on request
 * with the same device and painter, so each binds what it draws into and sets up its own views.
 */
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/gl/finish_pass.h"
#include "engine/render/gl/gl_assets.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/scene_painter.h"
#include "engine/render/image_filters.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/scene/scene.h"

namespace fw {
namespace {

// A camera that sees less far than this, such as a mirror's, has no horizon to melt into the sky.
constexpr double kNearestHorizon = 1000;
// The eye is placed for a field of view this much narrower than the lens: for a lens of 52 degrees
// it is framed at 50, which leaves a thin rim around the subject.
constexpr double kPhotoMargin = 1.04;

class GlRenderer : public Renderer {
public:
    FrameStatistics Statistics() const override { return last_frame_; }
    void WaitUntilDrawn() override { glFinish(); }
    Image ReadScreen() override;
    void DrawCubeMap(const Camera& camera, CubeMap& cube, int face_mask) override;
    Image DrawAlone(const Object& subject, const PhotoSetup& setup) override;

    void Run(Phase phase) override {
        if (phase == Phase::kDraw) suspended ? NoteSkippedCameras() : DrawFrame();
    }

private:
    void NoteSkippedCameras();
    void FollowMainScene();
    void ListCameras();
    void DrawFrame();
    void PaintTargets();
    void PaintCamerasOf(const RenderTexture* target, Vec2i size);
    void BeginStack(const Camera& lowest);

    // Declared first, so it is made before the passes that use it and destroyed after them, while
    // their GL objects can still be deleted.
    GlDevice device_;
    ScenePainter painter_{device_};
    FinishPass finish_{device_};
    OverlayPass overlay_{device_};
    std::vector<const Camera*> cameras_;
    // Handles, because a camera may be gone by the time a frame is drawn again.
    std::vector<Handle<Camera>> skipped_;
    std::vector<const RenderTexture*> targets_;
    ViewStack stack_;
    std::string main_scene_;
    FrameStatistics last_frame_;
    bool is_drawing_every_frame_ = false;
};

// A mirror's camera is live only now and then: the next frame that is drawn owes it its picture.
void GlRenderer::NoteSkippedCameras() {
    is_drawing_every_frame_ = false;
    // Live cameras leave the list before the loop adds them again, so none is listed twice however
    // many frames are skipped. Those that have since stopped being live stay, for they are still
    // owed a picture.
    std::erase_if(skipped_, [](const Handle<Camera>& camera) { return !camera || camera->IsLive(); });
    for (Camera* camera : Camera::AllLive())
        if (camera->target) skipped_.emplace_back(camera);
}

// Each scene is lit in its own way, and has little use for the shaders of the last.
void GlRenderer::FollowMainScene() {
    const std::string& name = The<Scenes>().Target().Name();
    if (name == main_scene_) return;
    main_scene_ = name;
    painter_.ForgetMaterials();
}

void GlRenderer::ListCameras() {
    cameras_.assign(Camera::AllLive().begin(), Camera::AllLive().end());
    // Live cameras are in the list already; adding them here would paint them twice.
    for (const Camera* camera : skipped_)
        if (camera && camera->target && !camera->IsLive()) cameras_.push_back(camera);
    skipped_.clear();
    // This sort does not keep the order of equals, so cameras that overlap need different values
    // of order.
    std::ranges::sort(cameras_, {}, &Camera::order);
}

void GlRenderer::DrawFrame() {
    // Never more than a frame ahead of the graphics card: the controls answer sooner.
    WaitUntilDrawn();
    FollowMainScene();
    ListCameras();
    painter_.SurveyScene();
    // Without a main camera, the one with the highest order decides the light.
    if (!cameras_.empty()) painter_.LightFor(Camera::Main() ? *Camera::Main() : *cameras_.back());

    // The small pictures have many triangles and few pixels, so they are set up while the screen is being filled in.
    // A mirror in the scene is thus a frame behind, which only a frame with none before it cannot afford.
    const bool follows_a_frame = std::exchange(is_drawing_every_frame_, true);
    if (!follows_a_frame) PaintTargets();
    const Vec2i size = The<Screen>().size;
    if (Camera::Main()) {
        finish_.Begin(size);
        PaintCamerasOf(nullptr, size);
    }
    if (follows_a_frame) PaintTargets();

    // Painting the targets may have left a texture bound, and the clear below would go there.
    DrawIntoWindow(size);
    Camera::Main() ? finish_.End() : device_.Clear(GL_COLOR_BUFFER_BIT, kBlack);
    overlay_.Draw(The<Overlay>(), size);
    glFlush();
    // Also holds what was drawn between frames, such as cube maps, since the count restarts only
    // here.
    last_frame_ = std::exchange(device_.statistics, {});
}

void GlRenderer::PaintTargets() {
    targets_.clear();
    for (const Camera* camera : cameras_) {
        const RenderTexture* target = camera->target.get();
        // Cameras that share a target are painted together on its first appearance, so later ones
        // are passed over.
        if (!target || std::ranges::count(targets_, target) > 0) continue;
        targets_.push_back(target);
        DrawInto(*target);
        PaintCamerasOf(target, target->Size());
    }
}

void GlRenderer::PaintCamerasOf(const RenderTexture* target, Vec2i size) {
    stack_.views.clear();
    for (const Camera* camera : cameras_) {
        if (camera->target.get() != target) continue;
        // A camera with a backdrop of its own hides what lies below, so the views gathered so far
        // are dropped unpainted. With sky, cameras below, colour, cameras below, only the last two
        // are drawn.
        if (stack_.views.empty() || camera->backdrop != Backdrop::kCamerasBelow) BeginStack(*camera);
        View& view = stack_.views.emplace_back(*camera, static_cast<double>(size.x) / size.y);
        view.drawn_into = target;
        if (target) view.FlipVertically();
        // Set anew by each camera, so the topmost one decides.
        stack_.shows_precipitation = !target && !stack_.background && !camera->orthographic;
    }
    painter_.Paint(stack_);
}

void GlRenderer::BeginStack(const Camera& lowest) {
    stack_.views.clear();
    stack_.background = lowest.backdrop == Backdrop::kColor ? std::optional(lowest.background) : std::nullopt;
    // Infinity means that nothing melts into the sky, as with a plain colour behind or a short
    // view.
    stack_.world_ends_at = lowest.far_clip >= kNearestHorizon && !stack_.background ? lowest.far_clip : INFINITY;
    stack_.shows_precipitation = false;
}

Image GlRenderer::ReadScreen() {
    // Makes DrawFrame paint the targets first, so mirrors in the picture are not a frame behind.
    is_drawing_every_frame_ = false;
    DrawFrame();
    Image picture = UpsideDown(ReadPixels(The<Screen>().size));
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void GlRenderer::DrawCubeMap(const Camera& camera, CubeMap& cube, int face_mask) {
    painter_.SurveyScene();
    // While frames are being drawn, the light set up for the last one is kept; otherwise this
    // camera has to provide it.
    if (last_frame_.draw_calls == 0 || suspended) painter_.LightFor(camera);
    // Six square views of 90 degrees meet exactly at the edges of the cube.
    const Mat4 lens = Perspective(90, 1, camera.near_clip, camera.far_clip);
    for (int face = 0; face < CubeMap::kFaceCount; ++face) {
        // One bit for each face: a mask of 5 draws faces 0 and 2 and leaves the others as they
        // were.
        if (!(face_mask >> face & 1)) continue;
        BeginStack(camera);
        View& view = stack_.views.emplace_back(Pose{camera.Owner().Position(), CubeMap::FaceRotation(face)}, lens);
        view.CullLike(camera);
        view.FlipVertically();
        view.drawn_into = &cube;
        DrawInto(cube, face);
        painter_.Paint(stack_);
    }
    RefreshMipmaps(cube);
}

Image GlRenderer::DrawAlone(const Object& subject, const PhotoSetup& setup) {
    const Bounds bounds = ShownBounds(subject);
    // Nothing to show means nothing to frame, so the photo is blank.
    if (bounds.IsEmpty()) return {setup.size.x, setup.size.y, Pack(kTransparent)};
    const double aspect = static_cast<double>(setup.size.x) / setup.size.y;
    const Quat rotation = subject.Rotation() * LookingFrom(setup.yaw, setup.pitch);
    const Pose eye = FrameBounds(bounds, rotation, setup.field_of_view / kPhotoMargin, aspect);
    const double distance = glm::distance(eye.position, bounds.Center());
    // The clip planes follow the distance: from 10 units away, 0.5 to 30.
    View view(eye, Perspective(setup.field_of_view, aspect, distance / 20, distance * 3));
    view.measured_from = bounds.Center();  // for the finest detail level
    // Drawn upside down, the rows are read back top first, so UpsideDown is not needed as it is in
    // ReadScreen.
    view.FlipVertically();

    const RenderTexture large(setup.size.x * 2, setup.size.y * 2);
    DrawInto(large);
    painter_.PaintAlone(subject, view);
    // Halving comes before the colours are divided by their alpha, so that clear pixels add no
    // colour of their own to the edges.
    return Unpremultiplied(Halved(ReadPixels(large.Size())));
}

}  // namespace

void StartDrawing(const WindowOptions& options) {
    // The window comes first, because the renderer's members make GL calls as they are built and
    // need its context.
    Provide<Window>(options);
    Provide<Renderer, GlRenderer>();
}

}  // namespace fw
