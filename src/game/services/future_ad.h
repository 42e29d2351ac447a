#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace fw {

class Texture;

// Fetches the promotion of another game, if the settings name a server. Each field is empty until it has arrived.
class FutureAd : public Component {
public:
    std::string variabila;  // the campaign, and the stored key of its counter
    std::string link_app;
    std::string link_image;
    std::shared_ptr<Texture> textura;

private:
    void OnCreate() override;
    Routine WaitForLink(std::string address);
    Routine WaitForTexture();
};

}  // namespace fw
