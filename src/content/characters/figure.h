#pragma once

#include <memory>
#include <string>

#include "content/characters/skeleton.h"
#include "engine/scene/component.h"

namespace fw {

class Mesh;
class MeshBuilder;
struct Body;

// A person, drawn in one call. The mesh is bent only when the stance changes and a camera is near enough to tell.
class Figure : public Component {
public:
    Figure(std::shared_ptr<const Body> body, const Stance& stance);

    const Stance& CurrentStance() const { return stance_; }
    void Strike(const Stance& stance);

private:
    friend Figure& AddFigure(Object& object, const std::string& outfit, const Stance& stance);

    void OnLateFrame() override;

    std::shared_ptr<const Body> body_;
    std::shared_ptr<Mesh> mesh_;
    Stance stance_;
    bool stale_ = false;
};

// `outfit` names an entry of data/characters.yaml.
Figure& AddFigure(Object& object, const std::string& outfit, const Stance& stance);
// A person who never moves, to merge into another mesh.
void AppendStillFigure(MeshBuilder& mesh, const std::string& outfit, const Stance& stance);

}  // namespace fw
