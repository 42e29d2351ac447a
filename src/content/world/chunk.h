#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>

#include "content/scenery/trees.h"
#include "content/shapes/mesh_builder.h"
#include "content/world/ground_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/instanced_renderer.h"

namespace fw {

class Object;

// A piece of a region that is drawn, culled and collided with by itself. It is plain data, filled on a worker with
// places in the world. Each of its meshes that is not left empty costs one draw call.
class Chunk {
public:
    struct Prop {
        std::string art;
        Pose pose;
        std::function<void(Object&)> set_up;
    };

    Chunk(const Vec2& near, bool is_drawn);

    const Vec3 origin;
    // Without a screen only what can be touched is worth making.
    const bool drawn;

    GroundMesh paving;    // a road to the wheels
    GroundMesh roadbed;   // the same, but never drawn: a few triangles under a finely shaded carriageway
    GroundMesh verges;    // off-road to the wheels, and drawn with the paving
    GroundMesh markings;  // paint, and whatever else is only drawn, with the paving
    GroundMesh grass;     // only drawn
    GroundMesh crops;
    GroundMesh soil;  // the part of the grass and the crops that a truck can get to; never drawn
    GroundMesh water;
    GroundMesh horizon;
    GroundMesh far_horizon;  // the same ground in half the detail, for where it is further off

    // These are in the scenery's material.
    MeshBuilder structures;  // seen as far as the road
    MeshBuilder buildings;
    MeshBuilder furniture;
    MeshBuilder skyline;  // hides inside the buildings, and is seen from any distance

    std::array<std::vector<MeshInstance>, kTreeKindCount> trees;
    std::vector<MeshInstance> lamps;
    std::vector<Prop> props;

    // Unseen, and solid from both sides.
    void AddWall(const Vec3& from, const Vec3& to, double height);
    void AddWalls(const Footprint& around, double height);
    // Its size, heading and shade follow from where it stands.
    void Plant(TreeKind kind, const Vec3& at, double size = 1);
    // The same, with a trunk that stops a truck.
    void PlantSolid(TreeKind kind, const Vec3& at, double size = 1);
    // Unseen: what stops a truck at a lamp's or a sign's post.
    void AddPost(const Pose& foot);
    // Its arm reaches to the pose's left.
    void AddLamp(const Pose& foot);
    void ParkCar(const Pose& pose);
    void Place(std::string art, const Pose& pose, std::function<void(Object&)> set_up = {});

    // Ends the filling, and prepares the three solids.
    void Solidify();

    SharedCollisionMesh road_solid;
    SharedCollisionMesh off_road_solid;
    SharedCollisionMesh wall_solid;

private:
    GroundMesh walls_;
};

// The chunks that one job makes.
class Chunks {
public:
    explicit Chunks(bool is_drawn) : drawn(is_drawn) {}

    Chunk& Add(const Vec2& near) { return all.emplace_back(near, drawn); }

    const bool drawn;
    std::deque<Chunk> all;
};

// Makes the same chunks every time, on any thread.
using ChunkJob = std::function<void(Chunks&)>;

}  // namespace fw
