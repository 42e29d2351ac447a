#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace fw {

class MeshRenderer;

// A ribbon through points of its object's space, lying flat, with round joins and ends. Its texture's v runs across it.
class Polyline : public Component {
public:
    Polyline(std::shared_ptr<Material> material, double width) : material_(std::move(material)), width_(width) {}

    void SetPoints(std::vector<Vec3> points);
    std::span<const Vec3> Points() const { return points_; }
    void SetWidth(double metres);

private:
    void Rebuild();

    std::shared_ptr<Material> material_;
    double width_;
    std::vector<Vec3> points_;
    Handle<MeshRenderer> renderer_;
};

}  // namespace fw
