/*
 * Lets the player pick one city from a set of buttons that act as a radio group. A press goes from
 * the button up to the Cities above it, which stores the choice and puts out all lights; the
 * button then lights its own.
 */
#include "game/ui/main_menu/cities.h"

#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/profile/level.h"

namespace fw {

void Cities::SetCity(CityId id) {
    curr_city = id;
    val_city_->SetText(ToUpper(CityName(id)));
}

void Cities::RefreshCities() {
    for (Btn_City* button : cities_) button->TurnOff();
}

void Cities::OnCreate() {
    for (Btn_City* button : Owner().AllInTree<Btn_City>()) cities_.emplace_back(button);
    val_city_ = Owner().Require<ui::Label>("val_city");
}

void Cities::OnStart() {
    RefreshCities();
    val_city_->SetKey("SelectACity");
}

void Btn_City::TurnOn() {
    Cities& cities = *Owner().GetInParents<Cities>();
    cities.SetCity(id_);
    // Must come before Light(true), or it would put out this button's light too.
    cities.RefreshCities();
    Light(true);
    // The profile keeps the id as text: city 7 is stored as "7".
    Level::SetMultiplayerMap(std::to_string(id_));
}

void Btn_City::OnCreate() {
    Owner().Require<ui::Button>().on_click.Connect([this] { TurnOn(); });
}

void Btn_City::Light(bool on) {
    Owner().Require("img_off").SetActive(!on);
    Owner().Require("img_on").SetActive(on);
}

}  // namespace fw
