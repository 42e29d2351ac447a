#pragma once

#include <string_view>

#include "engine/render/text_mesh.h"

namespace fw {

// The text of a truck's name plate, or its company's name.
class NamePlatePart : public Component {
public:
    explicit NamePlatePart(TextMesh& text) : textmesh_(text) {}

    void SetText(std::string_view text) { textmesh_->SetText(text); }

private:
    Handle<TextMesh> textmesh_;
};

}  // namespace fw
