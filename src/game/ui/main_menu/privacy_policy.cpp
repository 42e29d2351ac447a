/*
 * Connects its object's button, if there is one, to the address that the service settings hold
 * under "links.privacy".
 */
#include "game/ui/main_menu/privacy_policy.h"

#include "engine/platform/window.h"
#include "engine/ui/button.h"
#include "game/services/service_settings.h"

namespace fw {

void PrivacyPolicy::OnCreate() {
    if (auto* button = Owner().Get<ui::Button>()) button->on_click.Connect([this] { OnClick(); });
}

void PrivacyPolicy::OnClick() { OpenLink(The<ServiceSettings>().Get("links.privacy")); }

}  // namespace fw
