#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace fw {

class Texture;

// PENDING: fetches the promotion of another game. All three are empty until they have arrived.
class FutureAd : public Component {
public:
    std::string variabila;  // the campaign, and the stored key of its counter
    std::string link_app;
    std::shared_ptr<Texture> textura;
};

}  // namespace fw
