#pragma once

#include "engine/scene/object.h"

namespace fw {

// A privacy button that stands apart from the menu's own: it opens the privacy policy when clicked.
class PrivacyPolicy : public Component {
public:
    void OnClick();

private:
    void OnCreate() override;
};

}  // namespace fw
