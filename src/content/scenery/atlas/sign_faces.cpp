// Road signs. Each is one unit high.
#include "content/scenery/atlas/atlas.h"
#include "content/scenery/atlas/painters.h"
#include "content/scenery/palette.h"
#include "content/scenery/signs.h"
#include "game/profile/city.h"

namespace fw {
namespace {

constexpr Color kSignBlack = Color::Hex(0x16181c);

// By Notice.
constexpr const char* kNoticeIcons[kNoticeCount] = {
    "euro",         "scale", "local_police", "directions_boat", "local_gas_station",
    "build",        "hotel", "restaurant",   "local_car_wash",  "local_parking",
    "photo_camera", "train", "traffic",      "directions_walk"};

}  // namespace

const char* IconOf(Notice notice) { return kNoticeIcons[static_cast<int>(notice)]; }

void PaintSpeedLimit(Easel& easel) {
    const std::string number = std::to_string(kLowestSignedLimit + 10 * easel.variant);
    easel.day.Flood(palette::kSignRed).Circle(easel.Middle(), 0.38).Fill(kWhite);
    easel.day.Text(number, easel.Middle(), {.size = 0.47, .max_width = 0.62}).Fill(kSignBlack);
}

void PaintNotice(Easel& easel) {
    const auto notice = static_cast<Notice>(easel.variant);
    if (IsHazard(notice)) {
        easel.day.Flood(palette::kSignRed).Polygon({{0.17, 0.89}, {0.5, 0.23}, {0.83, 0.89}}).Fill(kWhite);
        easel.day.Icon(IconOf(notice), {0.5, 0.68}, 0.37).Fill(kSignBlack);
    } else {
        easel.day.Flood(palette::kSignBlue).RoundedRect({0.13, 0.13}, {0.74, 0.74}, 0.06).Fill(kWhite);
        easel.day.Icon(IconOf(notice), easel.Middle(), 0.64).Fill(kSignBlack);
    }
}

void PaintCityName(Easel& easel) {
    easel.day.Flood(palette::kSignBlue);
    easel.day.Text(CityName(easel.variant), easel.Middle(), {.size = 0.72, .max_width = 3.75}).Fill(kWhite);
}

void PaintArrow(Easel& easel) {
    easel.day.Flood(palette::kSignBlue).Move(easel.Middle()).Turn(90 * (easel.variant - 1));
    easel.day.Polygon(Symmetric({{0, -0.38}, {0.3, -0.02}, {0.09, -0.06}, {0.09, 0.38}})).Fill(kWhite);
}

}  // namespace fw
