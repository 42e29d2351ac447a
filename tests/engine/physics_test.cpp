/*
 * Runs small scenes through the physics and checks motion, triggers, contacts, layers, casts and
 * couplings. The fixture builds boxes, weightless crates and a floor, and Witness components write
 * down the callbacks they get. A typical test places objects, lets Step or RunFor carry the
 * simulation on, then reads poses, velocities or the witnesses' notes. Casts and overlaps need no
 * step first: they find objects that have only just been made.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/coupling_joint.h"
#include "engine/physics/rigid_body.h"

namespace fw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes are kept in the order of the calls, while impact and normal hold the latest contact only.
struct Witness : Component {
    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.Owner().name); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Owner().name); }
    void OnContactEnd() override { heard.push_back("part"); }
    void OnContact(const Contact& contact) override {
        heard.push_back("hit " + contact.other.Owner().name + " with " + contact.own.Owner().name);
        impact = contact.relative_velocity;
        normal = contact.points.front().normal;
    }
    void OnStep() override { stepped_at = Owner().Position(); }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    Vec3 impact{}, normal{}, stepped_at{};
};

class Physics : public testing::Test {
protected:
    static BoxCollider& NewBox(const std::string& name, const Pose& pose, const Vec3& size = {1, 1, 1}) {
        return NewObject(name, pose).Add<BoxCollider>(size);
    }
    // Weightless, with its collider on a child.
    static RigidBody& NewCrate(const std::string& name, const Vec3& position) {
        Object& crate = NewObject(name, {position});
        crate.AddChild(name + " shell").Add<BoxCollider>(Vec3{1, 1, 1});
        RigidBody& body = crate.Add<RigidBody>(10.0);
        body.SetUseGravity(false);
        return body;
    }
    static MeshCollider& NewFloor() {
        return NewObject("floor").Add<MeshCollider>(
            PrepareCollisionMesh({{-9, 0, -9}, {-9, 0, 9}, {9, 0, 9}, {9, 0, -9}}, {0, 1, 2, 0, 2, 3}));
    }
    void Step() { engine.RunFor(0.05); }

    Engine engine;
};

TEST_F(Physics, ABodyIsDrawnBetweenItsStepsAndSteppedAtItsTruePose) {
    // At 6 per second a frame of 1/60 s covers 0.1 but a step of 0.03 s covers 0.18, so some
    // frames run no step and the drawn pose has to lie between two.
    The<Clock>().step_time = 0.03;
    RigidBody& body = NewCrate("crate", {});
    const Witness& witness = body.Owner().Add<Witness>();
    body.SetVelocity({0, 0, 6});
    engine.RunFor(0.1);
    for (int frame = 0; frame < 20; ++frame) {
        const double before = body.Owner().Position().z;
        body.Owner().SetRotation(Yaw(frame + 1));  // steering it must not cost it any way
        engine.RunFrame();
        EXPECT_NEAR(body.Owner().Position().z - before, 0.1, 1e-6);
        // Inside a step the body stands at whole multiples of 0.18, not at the pose it was drawn
        // at.
        EXPECT_NEAR(std::remainder(witness.stepped_at.z, 6 * 0.03), 0, 1e-6);
    }
}

TEST_F(Physics, MovingAParentTeleportsBodiesAndScenery) {
    Object& parent = NewObject("parent");
    RigidBody& body = NewCrate("crate", {});
    body.Owner().SetParent(&parent);
    NewBox("post", {{5, 0, 0}}).Owner().SetParent(&parent);
    Step();
    parent.SetPosition({0, 0, 12000});
    engine.RunFrame(0.001);
    EXPECT_NEAR(body.Owner().Position().z, 12000, 1e-6);
    Step();
    // The jump must not be taken for motion, which would leave a huge speed.
    EXPECT_EQ(body.Speed(), 0);
    EXPECT_THAT(OverlapSphere({}, 20), IsEmpty());
    EXPECT_EQ(OverlapSphere({0, 0, 12000}, 20).size(), 2u);
}

TEST_F(Physics, TriggersTestTrueShapesAndTellBothSides) {
    // Turned by 45 degrees, the zone runs 10 either way along the diagonal x = z. Its bounding box
    // reaches (10 + 0.5) * 0.707 = 7.4, so it holds (5, 0, -5), which is 7.1 off the axis; (5, 0,
    // 5) lies on the axis.
    Witness& zone = NewBox("zone", {{}, Yaw(45)}, {1, 4, 20}).SetTrigger().Owner().Add<Witness>();
    RigidBody& body = NewCrate("crate", {5, 0, -5});  // inside the zone's bounding box
    body.SetKinematic(true);
    Witness& crate = body.Owner().Add<Witness>();
    Witness& shell = body.Owner().Require("crate shell").Add<Witness>();
    Step();
    EXPECT_THAT(zone.Take(), IsEmpty());

    body.Owner().SetPosition({5, 0, 5});
    Step();
    EXPECT_THAT(zone.Take(), ElementsAre("enter crate shell"));
    body.SetKinematic(false);  // it stays inside
    Step();
    zone.Owner().SetPosition({50, 0, 0});
    Step();
    EXPECT_THAT(zone.Take(), ElementsAre("exit crate shell"));
    // Both the body's owner and the child that holds the collider are told.
    EXPECT_THAT(crate.Take(), ElementsAre("enter zone", "exit zone"));
    EXPECT_THAT(shell.Take(), ElementsAre("enter zone", "exit zone"));
}

TEST_F(Physics, AColliderThatIsDisabledOrDestroyedLeavesSilentlyAndEntersAnew) {
    Witness& zone = NewBox("zone", {}, {9, 9, 9}).SetTrigger().Owner().Add<Witness>();
    Object& crate = NewCrate("crate", {}).Owner();
    Step();
    // Off and on between two steps still counts as a new entry, though no exit is heard for it.
    crate.SetActive(false);
    crate.SetActive(true);
    Step();
    Destroy(crate);
    Step();
    Step();
    EXPECT_THAT(zone.Take(), ElementsAre("enter crate shell", "enter crate shell"));
}

TEST_F(Physics, LayersDecideForEachPartOfABody) {
    SetLayersMeet(3, LayerBit(0), false);
    NewFloor();
    Witness& zone = NewBox("zone", {}, {9, 9, 9}).SetTrigger().Owner().Add<Witness>();
    RigidBody& body = NewCrate("crate", {0, 3, 0});
    body.SetUseGravity(true);
    // If the ghost met the floor, the crate would rest at 1 + 0.5 = 1.5; the shell alone lets it
    // down to 0.5.
    Object& ghost = body.Owner().AddChild("ghost", {0, -1, 0});
    ghost.SetLayer(3);
    ghost.Add<SphereCollider>(0.5);
    engine.RunFor(3);
    EXPECT_NEAR(body.Owner().Position().y, 0.5, 0.05);
    EXPECT_THAT(zone.Take(), ElementsAre("enter crate shell"));

    body.Owner().SetLayerRecursively(3);
    engine.RunFor(1);
    EXPECT_LT(body.Owner().Position().y, -3);
}

TEST_F(Physics, AContactNamesItsCollidersAndTheSpeedBeforeTheImpact) {
    // The wall's near face is at 2.5 and the bumper's front at -0.5, so at speed 5 they meet after
    // 0.6 s, within the run.
    NewBox("wall", {{0, 0, 3}}, {9, 9, 1});
    RigidBody& body = NewCrate("crate", {0, 0, -2});
    body.Owner().AddChild("bumper", {0, 0, 1}).Add<BoxCollider>(Vec3{1, 1, 1});
    Witness& witness = body.Owner().Add<Witness>();
    body.SetVelocity({0, 0, 5});
    engine.RunFor(1);
    body.SetVelocity({0, 0, -5});
    engine.RunFor(0.5);
    EXPECT_THAT(witness.Take(), ElementsAre("hit wall with bumper", "part"));
    // Measured as the wall's velocity less the crate's, 0 - 5, from before the wall stops it.
    EXPECT_NEAR(witness.impact.z, -5, 1e-6);
    EXPECT_NEAR(witness.normal.z, -1, 1e-3);
}

TEST_F(Physics, AKinematicBodyPushesAndAFrozenOneStaysPut) {
    RigidBody& ram = NewCrate("ram", {});
    ram.SetKinematic(true);
    RigidBody& loose = NewCrate("loose", {0, 0, 1.5});
    // It overlaps the ram by 0.1 at the start and has gravity on, yet may not move at all.
    RigidBody& frozen = NewCrate("frozen", {0, 0.9, 0});
    frozen.SetUseGravity(true);
    frozen.SetFrozen(Freeze::kAll);
    for (int frame = 1; frame <= 60; ++frame) {
        ram.Owner().SetPosition({0, 0, frame * 0.05});
        engine.RunFrame();
    }
    // The ram ends at 3, so a crate pushed ahead of it stands near 3 + 0.5 + 0.5 = 4.
    EXPECT_GT(loose.Owner().Position().z, 3.8);
    EXPECT_EQ(frozen.Owner().Position(), Vec3(0, 0.9, 0));
}

TEST_F(Physics, CastsFindTheNearestSolidOnTheirLayers) {
    // Static because the collider is given its address, which is compared below.
    static constexpr SurfaceMaterial kIce{0.01};
    NewFloor().SetMaterial(&kIce);
    NewBox("zone", {{0, 6, 0}}).SetTrigger();
    NewBox("roof", {{0, 3, 0}, Yaw(30)}, {2000, 1, 2000}).Owner().SetLayer(5);
    NewObject("pole", {{4, 1, 0}}).Add<CapsuleCollider>(0.5, 2.0);

    const Vec3 above{0, 10, 0};
    EXPECT_NEAR(Raycast(above, -kUp, 20)->distance, 6.5, 1e-9);
    EXPECT_NEAR(Raycast(above, -kUp, 20)->normal.y, 1, 1e-9);
    // The roof's top is at 3.5, so a ray of 6 ends 0.5 short of it.
    EXPECT_FALSE(Raycast(above, -kUp, 6));
    EXPECT_EQ(Raycast(above, -kUp, 20, kAllLayers, Triggers::kInclude)->collider->Owner().name, "zone");
    EXPECT_EQ(Raycast(above, -kUp, 20, LayerBit(0))->collider->Material(), &kIce);
    EXPECT_NEAR(Raycast({0, 3, 0}, -kUp, 20)->distance, 3, 1e-9);  // from inside the roof
    EXPECT_NEAR(Raycast({0, 1, 0}, kRight, 20)->distance, 3.5, 0.01);
    EXPECT_NEAR(SphereCast({4, 1, 0}, 0.4, kUp, 20)->distance, 1.1, 0.01);  // from inside the pole
    EXPECT_NEAR(SphereCast({0, 2, 0}, 0.4, -kUp, 20)->distance, 1.6, 0.01);
    EXPECT_THAT(OverlapSphere({0, 1, 0}, 0.9), IsEmpty());
    // Sizes are whole widths: the box spans 0.4 to 3.6 in x and -0.1 to 2.1 in y, which takes in
    // the pole and the floor but not the roof, whose underside is at 2.5.
    EXPECT_EQ(OverlapBox({{2, 1, 0}}, {3.2, 2.2, 1}).size(), 2u);
}

TEST_F(Physics, ACouplingTowsFollowsTeleportsAndOutlivesItsTrailer) {
    RigidBody& tractor = NewCrate("tractor", {});
    RigidBody& first = NewCrate("first", {7, 0, 0});
    RigidBody& second = NewCrate("second", {9, 0, 0});
    first.Owner().Add<CouplingJoint>(second, -kForward, kForward);
    tractor.Owner().Add<CouplingJoint>(first, -kForward, kForward);
    Step();
    tractor.Owner().SetPose({{500, 0, 0}, Yaw(180)});
    Step();
    // The tractor now faces -z, so its rear is towards +z. Each coupling joins two points that lie
    // 1 from the centres, so the trailers follow 2 and 4 behind.
    EXPECT_LT(glm::distance(second.Owner().Position(), Vec3{500, 0, 4}), 1e-3);
    EXPECT_LT(second.Speed(), 1e-3);

    tractor.SetVelocity({0, 0, -3});
    Step();
    // Three equal masses share the tractor's momentum: 3 / 3 = 1.
    EXPECT_NEAR(second.Velocity().z, -1, 0.05);
    // Both couplings lose a body here, and the tractor must then roll on unhindered.
    Destroy(first.Owner());
    Step();
    tractor.SetVelocity({0, 0, -3});
    Step();
    EXPECT_NEAR(tractor.Velocity().z, -3, 1e-6);
}

}  // namespace
}  // namespace fw
