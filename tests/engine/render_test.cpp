/*
 * Draws small scenes, offscreen unless the environment names another driver, and judges them by
 * the pixels read back. The Drawing fixture starts the engine, a window and a camera; a test then
 * places squares, lights or effects and asks for the hue or brightness at a point of the world.
 * ReadScreen draws the scene as it stands at that moment, so a changed setting shows in the next
 * reading without a frame being run. Time passes only through RunFrame and RunFor, which moving or
 * fading things need.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/halo.h"
#include "engine/render/instanced_renderer.h"
#include "engine/render/light.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_patches.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_system.h"
#include "engine/render/polyline.h"
#include "engine/render/projector.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/weather/weather_system.h"

namespace fw {
namespace {

constexpr Vec2i kSize{160, 120};
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kGrey{0.5, 0.5, 0.5};

// One metre a side, facing -z.
std::shared_ptr<Mesh> UnitSquare() {
    // Clockwise as seen from the -z side, which makes that side the front; uv starts at the top
    // left.
    MeshData data{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2& uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
        data.vertices.push_back({.position = {uv.x - 0.5, 0.5 - uv.y, 0}, .normal = -kForward, .uv = uv});
    return std::make_shared<Mesh>(std::move(data));
}

std::shared_ptr<Material> Unlit(const Color& color) { return MakeMaterial({.shader = Shader::kUnlit, .color = color}); }

int Brightness(const Color32& pixel) { return (pixel.r + pixel.g + pixel.b) / 3; }

// The nearest of the eight corners of the colour cube.
std::string_view Hue(const Color32& pixel) {
    // Red counts 1, green 2 and blue 4: (200, 150, 0) gives 1 + 2 = 3, yellow.
    constexpr std::string_view kNames[] = {"black", "red", "green", "yellow", "blue", "magenta", "cyan", "white"};
    return kNames[(pixel.r > 127) + 2 * (pixel.g > 127) + 4 * (pixel.b > 127)];
}

// A camera at the origin that looks along +z at a black backdrop.
class Drawing : public testing::Test {
protected:
    Drawing() {
        // The last 0 keeps a driver that is already set. This has to come before StartDrawing
        // opens the window.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        StartDrawing({.size = kSize, .wait_for_display = false});
        camera.backdrop = Backdrop::kColor;
    }

    MeshRenderer& AddSquare(const Pose& pose, double side, std::shared_ptr<Material> material) {
        Object& object = NewObject("Square", pose);
        object.SetLocalScale(Vec3{side});
        return object.Add<MeshRenderer>(square, std::move(material));
    }

    // Grey ground under a camera that looks down on it at a slant.
    void LookDownOnGround() {
        // A quarter turn about x lays the square down with its front up.
        AddSquare({{}, Euler(90, 0, 0)}, 400, MakeMaterial({.shader = Shader::kDiffuse, .color = kGrey}));
        camera.Owner().SetPose({{0, 15, -15}, Euler(45, 0, 0)});
    }

    Color32 PixelAt(const Vec3& point) {
        const Vec2i place = camera.WorldToScreen(point).value();
        return ReadScreen().At(place.x, place.y);
    }
    std::string_view HueAt(const Vec3& point) { return Hue(PixelAt(point)); }
    int BrightnessAt(const Vec3& point) { return Brightness(PixelAt(point)); }

    // Less the rectangle that brings the scene to the window.
    static FrameStatistics Statistics() {
        ReadScreen();
        const FrameStatistics all = FindService<Renderer>()->Statistics();
        return {all.triangles - 2, all.draw_calls - 1};
    }

    // Declared first because the camera is created inside it, and so destroyed last.
    Engine engine;
    Camera& camera = NewObject("Camera").Add<Camera>();
    std::shared_ptr<Mesh> square = UnitSquare();
};

TEST_F(Drawing, ShowsFrontFacesWhereTheyStandHoweverFarFromTheOrigin) {
    // Near 3,000,000 a float moves in steps of 0.25, five times the width of these squares, so
    // positions must be taken relative to the camera before they are narrowed.
    const Vec3 far_out{3e6, 0, 3e6};
    camera.Owner().SetPosition(far_out);
    AddSquare({far_out + Vec3{0.1, 0.1, 0.5}}, 0.05, Unlit(kRed));
    AddSquare({far_out + Vec3{-0.1, 0.1, 0.5}, Yaw(180)}, 0.05, Unlit(kGreen));
    // A negative scale turns the winding round, and the renderer has to make up for that or the
    // square would be culled as a back.
    AddSquare({far_out + Vec3{0.1, -0.1, 0.5}}, 0.05, Unlit(kBlue)).Owner().SetLocalScale({-0.05, 0.05, 0.05});

    const Image picture = ReadScreen();
    EXPECT_EQ(Hue(picture.At(101, 39)), "red") << "up and to the right";
    EXPECT_EQ(Hue(picture.At(59, 39)), "black") << "turned away";
    EXPECT_EQ(Hue(picture.At(101, 81)), "blue") << "a mirrored copy keeps its front";
}

TEST_F(Drawing, ALayerIsAbsentWhenMaskedAndFadesOutTowardsItsCullDistance) {
    constexpr int kLayer = 14;
    const Vec3 place{0, 0, 100};
    AddSquare({place}, 20, Unlit(kWhite)).Owner().SetLayer(kLayer);
    EXPECT_EQ(BrightnessAt(place), 255);

    // A limit of 106 leaves the square at 100 about half faded, whereas 99 removes it.
    camera.layer_cull_distances[kLayer] = 106;
    EXPECT_NEAR(BrightnessAt(place), 128, 40);
    camera.layer_cull_distances[kLayer] = 99;
    EXPECT_EQ(BrightnessAt(place), 0);

    AddSquare({place + kForward}, 20, Unlit(kGreen)).stands_in_for_layer = kLayer;
    EXPECT_EQ(HueAt(place), "green");
    camera.layer_cull_distances[kLayer] = 200;
    camera.culling_mask &= ~LayerBit(kLayer);
    EXPECT_EQ(BrightnessAt(place), 0);
}

TEST_F(Drawing, TheDetailLevelFollowsTheDistanceAndTheBias) {
    const Vec3 place{0, 0, 30};
    MeshRenderer& fine = AddSquare({place}, 5, Unlit(kRed));
    MeshRenderer& coarse = AddSquare({place}, 5, Unlit(kGreen));
    // The bias multiplies the limits: at distance 30, a bias of 2 gives 40 and 80, so fine shows;
    // 1 gives 20 and 40, so coarse shows; 0.5 gives 10 and 20, so nothing does. The group sits on
    // fine's object but switches both renderers.
    fine.Owner().Add<LodGroup>().SetLevels({{20, {&fine}}, {40, {&coarse}}});
    const struct {
        double bias;
        std::string_view hue;
    } cases[] = {{2, "red"}, {1, "green"}, {0.5, "black"}};
    for (const auto& c : cases) {
        The<RenderSettings>().lod_bias = c.bias;
        EXPECT_EQ(HueAt(place), c.hue) << c.bias;
    }
}

TEST_F(Drawing, RepeatedThingsTakeOneCallAndOnlyThoseInViewAreDrawn) {
    const auto material = Unlit(kWhite);
    auto& many = NewObject("Many").Add<InstancedRenderer>(square, material);
    // Three stand in front of the camera and three behind it; with the single square that leaves
    // four in view, of two triangles each.
    for (const double z : {10, -10})
        for (const double x : {-4, -2, 0}) many.Add({.pose = {{x, 0, z}}, .tint = kBlue});
    MeshRenderer& single = AddSquare({{3, 0, 10}}, 1, material);
    single.tint = kRed;

    EXPECT_EQ(Statistics().draw_calls, 1);
    EXPECT_EQ(Statistics().triangles, 2 * 4);
    EXPECT_EQ(HueAt({-2, 0, 10}), "blue");
    EXPECT_EQ(HueAt({3, 0, 10}), "red");

    single.Owner().SetPosition({300, 0, 10});
    many.Owner().SetPosition({0, 0, -30});
    EXPECT_EQ(Statistics().draw_calls, 0);
}

TEST_F(Drawing, OnlyThePatchesOfALargeMeshThatAreInViewAreDrawn) {
    constexpr int kSquares = 1000;
    MeshData row;
    for (int i = 0; i < kSquares; ++i) {
        // 377 and 1000 share no factor, so each place from 0 to 999 comes up once, and squares
        // that follow each other in the data lie far apart until SortIntoPatches gathers
        // neighbours.
        const int scattered = i * 377 % kSquares;
        // Indices go first: they need the count of vertices before this square's own are added.
        for (const std::uint32_t index : square->Data().indices) row.indices.push_back(index + row.vertices.size());
        for (Vertex corner : square->Data().vertices) {
            corner.position.x += static_cast<float>(scattered);
            row.vertices.push_back(corner);
        }
    }
    SortIntoPatches(row);
    MeshRenderer& renderer = AddSquare({{0, 0, 20}}, 2, Unlit(kRed));
    renderer.mesh = std::make_shared<Mesh>(std::move(row));

    // At scale 2 the row runs from 0 to 1998. At each stop no square in view may be missing, while
    // fewer than 100 of the 2000 triangles are drawn.
    for (const double x : {20.0, 700.0, 1980.0}) {
        camera.Owner().SetPosition({x, 0, 0});
        for (int aside = -14; aside <= 14; aside += 2) EXPECT_EQ(HueAt({x + aside, 0, 20}), "red") << x + aside;
        EXPECT_LT(Statistics().triangles, 100) << x;
    }
}

TEST_F(Drawing, EditsOfMeshesAndTexturesShow) {
    const auto texture = std::make_shared<Texture>(Image(2, 2, Pack(kRed)));
    AddSquare({{-50, 0, 5}}, 1, MakeMaterial({.shader = Shader::kUnlit, .texture = texture}));
    const Vec3 ahead{0, 0, 5};
    EXPECT_EQ(HueAt(ahead), "black");
    // The object stays at -50 and only the vertices move into view, so the mesh's bounds must be
    // worked out anew or it would still be culled.
    for (Vertex& vertex : square->Edit().vertices) vertex.position.x += 50;
    EXPECT_EQ(HueAt(ahead), "red");
    texture->SetPixels(Image(4, 4, Pack(kGreen)));
    EXPECT_EQ(HueAt(ahead), "green");
}

TEST_F(Drawing, AShadowIsDarkerExceptAtTheLowestQuality) {
    LookDownOnGround();
    // The light moves towards +x as fast as it drops, so a roof 6 back and 6 up shades the origin,
    // and so does one 30 back and 30 up.
    NewObject("Sun", {{}, Euler(45, 90, 0)}).Add<Light>(LightType::kSun);
    MeshRenderer& roof = AddSquare({{-6, 6, 0}, Euler(90, 0, 0)}, 4, MakeMaterial());
    const int sunlit = BrightnessAt({6, 0, 0});
    EXPECT_LT(BrightnessAt({}), sunlit - 25);

    roof.Owner().SetPosition({-30, 30, 0});
    EXPECT_LT(BrightnessAt({}), sunlit - 25) << "from out of sight";

    roof.casts_shadows = false;
    EXPECT_NEAR(BrightnessAt({}), sunlit, 2);
    roof.casts_shadows = true;
    The<RenderSettings>().quality = Quality::kLow;
    EXPECT_NEAR(BrightnessAt({}), sunlit, 2);
}

TEST_F(Drawing, NightIsDarkerThanNoonButForLampsAndWindows) {
    LookDownOnGround();
    const Vec3 under_lamp{-10, 0, 0};
    const Vec3 window{10, 2, 0};
    NewObject("Lamp", {under_lamp + kUp * 8}).Add<Light>(LightType::kPool, kWhite, 1, 6).by_night_only = true;
    const auto lit_panes = std::make_shared<Texture>(Image(1, 1));
    AddSquare({window}, 3, MakeMaterial({.color = kBlack, .emission_texture = lit_panes, .glows_by_night = true}));
    auto& weather = NewObject("Weather").Add<WeatherSystem>();

    weather.Settle();
    const int noon = BrightnessAt({});
    EXPECT_NEAR(BrightnessAt(under_lamp), noon, 2);
    EXPECT_EQ(HueAt(window), "black");

    weather.hour = 0;
    // Brings the scene to the new hour before it is measured.
    weather.Settle();
    const int midnight = BrightnessAt({});
    EXPECT_LT(midnight, noon / 3);
    EXPECT_GT(BrightnessAt(under_lamp), 2 * midnight);
    EXPECT_EQ(HueAt(window), "white");
}

TEST_F(Drawing, HeadlightsLightTheRoadAheadAndNotBehind) {
    LookDownOnGround();
    // With the ambient light gone, ground outside the beam is exactly 0.
    The<RenderSettings>().ambient_sky = kBlack;
    The<RenderSettings>().atmosphere.night = 1;
    NewObject("Headlights", {kUp, Euler(10, 0, 0)}).Add<Projector>();
    EXPECT_GT(BrightnessAt({0, 0, 10}), 100);
    EXPECT_EQ(BrightnessAt({0, 0, -5}), 0);
    EXPECT_EQ(BrightnessAt({10, 0, 3}), 0);
}

TEST_F(Drawing, EveryShaderTakesLocalLightsAndOnlyFlagsAndWaterMove) {
    camera.Owner().SetPose({{0, 4, -4}, Euler(45, 0, 0)});
    The<RenderSettings>().ambient_sky = kBlack;
    // Its reach is 15 but the origin is 20.8 away; if it were still counted, its blue would turn
    // the red into magenta.
    NewObject("OutOfReach", {{20, 4, -4}}).Add<Light>(LightType::kPoint, kBlue, 3, 15);
    NewObject("Spot", {kUp * 5, Euler(90, 0, 0)}).Add<Light>(LightType::kSpot, kRed, 3, 8);
    MeshRenderer& sheet = AddSquare({{}, Euler(90, 0, 0)}, 3, nullptr);
    for (const Shader shader :
         {Shader::kLit, Shader::kDiffuse, Shader::kPaint, Shader::kGlass, Shader::kWater, Shader::kFlag}) {
        SCOPED_TRACE(static_cast<int>(shader));
        sheet.SetMaterial(MakeMaterial({.shader = shader, .texture = std::make_shared<Texture>(Image(1, 1))}));
        // Both pictures show the same scene 0.3 s apart, so only a shader that uses the time can
        // differ.
        const Image before = ReadScreen();
        engine.RunFor(0.3);
        EXPECT_EQ(HueAt({}), "red");
        EXPECT_EQ(ReadScreen().pixels != before.pixels, shader == Shader::kWater || shader == Shader::kFlag);
    }
}

TEST_F(Drawing, HazeTakesAThingsColourWithDistanceAndFogTakesMore) {
    RenderSettings& settings = The<RenderSettings>();
    settings.atmosphere = {.horizon = kWhite, .haze_distance = 900, .fog_end = 300};
    const Vec3 near{-3, 0, 10};
    const Vec3 far{0, 0, 500};
    AddSquare({near}, 1, Unlit(kBlack));
    AddSquare({far}, 100, Unlit(kBlack));
    const int hazed = BrightnessAt(far);
    EXPECT_LT(BrightnessAt(near), 5);
    EXPECT_GT(hazed, 50);
    settings.fog = true;
    EXPECT_GT(BrightnessAt(far), hazed + 30);
}

TEST_F(Drawing, ACameraCoversTheOneBelowItAndBlendsOverIt) {
    constexpr int kBackLayer = 18;
    Camera& below = NewObject("Below", {{50, 0, 0}}).Add<Camera>();
    below.order = -1;
    // It takes the pose of camera, so its own place at x = 50 does not matter; from there the red
    // square would be out of view.
    below.follows = camera;
    below.backdrop = Backdrop::kColor;
    below.culling_mask = LayerBit(kBackLayer);
    camera.culling_mask = ~below.culling_mask;
    camera.backdrop = Backdrop::kCamerasBelow;
    AddSquare({{0, 0, 5}}, 20, Unlit(kRed)).Owner().SetLayer(kBackLayer);
    // Ten times as far as the red square, yet drawn over it: the upper camera does not test
    // against depths left by the one below.
    AddSquare({{-20, 0, 50}}, 10, Unlit(kGreen));
    AddSquare({{20, 0, 50}}, 10, MakeMaterial({.shader = Shader::kUnlit, .color = kBlue, .blend = Blend::kAdditive}));

    EXPECT_EQ(HueAt({0, 0, 50}), "red");
    EXPECT_EQ(HueAt({-20, 0, 50}), "green");
    EXPECT_EQ(HueAt({20, 0, 50}), "magenta");
}

TEST_F(Drawing, ARenderTextureShowsItsCamerasLastViewUpright) {
    Camera& rear = NewObject("Rear", {{}, Yaw(180)}).Add<Camera>();
    rear.backdrop = Backdrop::kColor;
    rear.background = kBlue;
    rear.target = std::make_shared<RenderTexture>(32, 32);
    // The rear camera's right is -x, so this square at x = -3 shows at the upper right of its
    // picture.
    Object& behind = AddSquare({{-3, 3, -10}, Yaw(180)}, 4, Unlit(kRed)).Owner();
    AddSquare({{0, 0, 5}}, 4, MakeMaterial({.shader = Shader::kUnlit, .texture = rear.target}));
    EXPECT_EQ(HueAt({1, 1, 5}), "red");
    EXPECT_EQ(HueAt({1, -1, 5}), "blue");

    rear.mirrored = true;
    // The frame that would have drawn the mirrored view is skipped and the camera then switched
    // off, so the texture still owes that view when it is next shown.
    FindService<Renderer>()->suspended = true;
    engine.RunFrame();
    rear.SetEnabled(false);
    EXPECT_EQ(HueAt({-1, 1, 5}), "red") << "a skipped frame is made up for";
    // With its camera off the texture keeps its picture, though the square is gone.
    behind.SetActive(false);
    EXPECT_EQ(HueAt({-1, 1, 5}), "red");
}

TEST_F(Drawing, ChromeMirrorsACubeMapWhetherDrawnOrPainted) {
    const Vec3 place{0, 0, 5};
    const auto chrome = MakeMaterial({.metal = 1, .gloss = 1, .reflection_map = std::make_shared<CubeMap>(32)});
    AddSquare({place}, 5, chrome);
    // A look from the origin at (1.5, 1.5, 5) is thrown back as (1.5, 1.5, -5), the same direction
    // as (3, 3, -10), the middle of this square.
    AddSquare({{3, 3, -10}, Yaw(180)}, 5, Unlit(kRed));
    camera.RenderToCubeMap(*chrome->reflection_map);
    EXPECT_EQ(HueAt({1.5, 1.5, 5}), "red");
    EXPECT_EQ(HueAt({-1.5, 1.5, 5}), "black");
    EXPECT_EQ(HueAt({1.5, -1.5, 5}), "black");

    // Without a map of its own the material falls back on the one in the settings. The look at
    // (-1.5, 1.5, 5) is thrown back towards -x, +y and -z, so only way.y is positive: green.
    chrome->reflection_map = nullptr;
    The<RenderSettings>().custom_reflection =
        std::make_shared<CubeMap>(16, [](const Vec3& way) { return Color(way.x > 0, way.y > 0, way.z > 0); });
    EXPECT_EQ(HueAt({-1.5, 1.5, 5}), "green");
}

TEST_F(Drawing, HalosParticlesAndLinesShow) {
    camera.Owner().SetPose({kUp * 20, Euler(90, 0, 0)});
    The<RenderSettings>().atmosphere.night = 1;
    Halo& halo = NewObject("Halo", {{-8, 0, 0}}).Add<Halo>(kRed, 6);
    auto& sparks = NewObject("Sparks", {{8, 0, 0}})
                       .Add<ParticleSystem>(ParticleStyle{.rate = 60,
                                                          .speed = {0, 0},
                                                          .size = {4, 4},
                                                          .color = kGreen,
                                                          .end_color = kGreen,
                                                          .blend = Blend::kAdditive});
    // At width 4 the point (-1, 0, 7) lies outside both legs: the first ends at z = 6 and the
    // second begins at x = 0. Only a filled join covers it.
    NewObject("Route").Add<Polyline>(Unlit(kBlue), 4).SetPoints({{0, 0, -8}, {0, 0, 6}, {8, 0, 6}});
    engine.RunFor(0.1);
    EXPECT_EQ(HueAt({-8, 0, 0}), "red");
    EXPECT_EQ(HueAt({8, 0, 0}), "green");
    EXPECT_EQ(HueAt({0, 0, 0}), "blue");
    EXPECT_EQ(HueAt({-1, 0, 7}), "blue") << "the outside of the bend is filled";

    halo.directional = true;
    // Pointed down, away from the camera above, a directional halo is not seen.
    halo.Owner().SetRotation(Euler(90, 0, 0));
    sparks.Stop();
    // Leaves the sparks already out the time to die away.
    engine.RunFor(1.1);
    EXPECT_EQ(HueAt({-8, 0, 0}), "black");
    EXPECT_EQ(HueAt({8, 0, 0}), "black");
}

TEST_F(Drawing, TheFinishSoftensEdgesAndSpreadsLightsButKeepsThePicture) {
    // Tilted by 10 degrees so that its edges cut across pixels; without the effects each pixel is
    // still either on or off.
    AddSquare({{2, 2, 10}, Euler(0, 0, 10)}, 3, Unlit(kWhite));
    const auto half_tones = [] {
        return std::ranges::count_if(ReadScreen().pixels, [](const Color32& p) { return p.r > 20 && p.r < 235; });
    };
    EXPECT_EQ(half_tones(), 0);

    RenderSettings& settings = The<RenderSettings>();
    settings.atmosphere.night = 1;
    const std::function<void(bool)> effects[] = {[&](bool on) { settings.anti_aliasing = on; },
                                                 [&](bool on) { settings.glow = on; },
                                                 [&](bool on) { settings.render_scale = on ? 0.5 : 1; }};
    // One effect at a time, each switched off again before the next.
    for (const auto& set : effects) {
        set(true);
        EXPECT_GT(half_tones(), 40);
        EXPECT_EQ(HueAt({2, 2, 10}), "white");
        EXPECT_EQ(HueAt({2, -2, 10}), "black");
        set(false);
    }
}

TEST_F(Drawing, TheOverlayRoundsClipsAndFillsRadiallyInOneCall) {
    Overlay& overlay = The<Overlay>();
    // A corner radius of half the side makes a circle, and the border of 10 a ring from radius 10
    // to 20. The sweep starts at the top and goes clockwise, so 270 degrees leave out the upper
    // left quarter, where (9, 9) is.
    overlay.Add({.rect = {{0, 0}, {40, 40}}, .color = kRed, .corner_radius = 20, .border = 10, .arc_sweep = 270});
    overlay.PushClip({{50, 0}, {70, 120}});
    // Cut to x from 50 to 70: black at 45 and 75, green at 55.
    overlay.Add({.rect = {{40, 0}, {100, 40}}, .color = kGreen});
    overlay.PopClip();
    overlay.Add({.rect = {{60, 20}, {90, 30}}, .color = kWhite.WithAlpha(0.5)});

    const Image picture = ReadScreen();
    const struct {
        int x, y;
        std::string_view hue;
    } cases[] = {{30, 9, "red"},    {9, 30, "red"},   {9, 9, "black"},  {22, 22, "black"},
                 {38, 38, "black"}, {45, 5, "black"}, {55, 5, "green"}, {75, 5, "black"}};
    for (const auto& c : cases) EXPECT_EQ(Hue(picture.At(c.x, c.y)), c.hue) << c.x << ", " << c.y;
    EXPECT_NEAR(Brightness(picture.At(80, 25)), 128, 2);
    EXPECT_EQ(Statistics().draw_calls, 1);
    // What is added lasts for one frame, so running it leaves nothing to draw.
    engine.RunFrame();
    EXPECT_EQ(Statistics().draw_calls, 0);
}

TEST_F(Drawing, APhotographHoldsItsSubjectAloneOnATransparentGround) {
    Object& subject = AddSquare({{500, 0, 0}}, 2, Unlit(kRed)).Owner();
    // Switched off in the scene, the subject must still appear in its photograph, while the active
    // green square behind it must not.
    subject.SetActive(false);
    AddSquare({{500, 0, 1}}, 50, Unlit(kGreen));
    const auto photo = Photograph(subject, {.size = {64, 32}, .yaw = 180, .pitch = 0});
    EXPECT_EQ(photo->Pixels().At(32, 3), Pack(kRed));
    EXPECT_EQ(photo->Pixels().At(5, 16).a, 0);
}

TEST(DrawingAgain, AnAssetOutlivesOneWindowAndShowsInTheNext) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Made before either engine and used in both, so whatever the first window held of it must be
    // made again for the second.
    const auto square = UnitSquare();
    for (int launch = 0; launch < 2; ++launch) {
        const Engine engine;
        StartDrawing({.size = kSize, .wait_for_display = false});
        NewObject("Camera").Add<Camera>();
        NewObject("Square", {kForward}).Add<MeshRenderer>(square, Unlit(kRed));
        EXPECT_EQ(Hue(ReadScreen().At(80, 60)), "red");
    }
}

}  // namespace
}  // namespace fw
