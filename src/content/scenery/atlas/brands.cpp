// Logos, name boards and adverts. Each is one unit high.
#include "content/scenery/atlas/atlas.h"
#include "content/scenery/atlas/painters.h"
#include "content/scenery/liveries.h"
#include "content/scenery/palette.h"
#include "game/profile/company.h"

namespace fw {
namespace {

// Holds bare pointers, so the texts must outlive it. Only PaintAdvert reads the slogan.
struct Brand {
    const char* name;
    const char* icon;
    Color ground;
    Color ink = kWhite;
    const char* slogan = "";
};

// By Board.
constexpr Brand kBoards[kBoardCount] = {
    {"SOLARA", "local_gas_station", palette::kFuelRed},
    {"TRUCK SERVICE", "build", palette::kServiceBlue},
    {"MOTEL", "hotel", palette::kMotelPlum, Color::Hex(0xffe2a0)},
    {"DINER", "restaurant", palette::kDinerRed, Color::Hex(0xfff0d0)},
    {"TRUCK WASH", "local_car_wash", palette::kWashCyan},
    {"WEIGH STATION", "scale", palette::kWarningYellow, palette::kCharcoal},
    {"POLICE", "local_police", palette::kPoliceBlue},
    {"TOLL", "euro", palette::kSignBlue},
    {"FERRY", "directions_boat", palette::kNavy},
    {"NARROW SEAS", "waves", palette::kNavy},
};

// Indexed by the tile's variant. Raising kAdvertCount without adding a row would leave an entry
// with a null name.
constexpr Brand kAdverts[kAdvertCount] = {
    {"SOLARA", "local_gas_station", palette::kFuelRed, kWhite, "Go further"},
    {"Alpenmilk", "landscape", Color::Hex(0x3c8fc4), kWhite, "Fresh from the top"},
    {"Roadbean", "local_cafe", Color::Hex(0x4a2c1e), Color::Hex(0xffd9a0), "Stay awake"},
    {"Costa Sol", "beach_access", Color::Hex(0xf0a22c), kWhite, "Summer is waiting"},
};

// The icon and the name side by side, in the middle of the easel.
void DrawBrand(Easel& easel, const Brand& brand, double size, Font font) {
    constexpr double kIconRoom = 1.25;  // of the size
    // The name may take what is left after the icon's room and a margin of 0.3 of the size at
    // either end. On a board 5.25 wide with size 0.72 that is 5.25 - 0.72 * 1.85, about 3.92.
    const Lettering lettering{
        .size = size, .font = font, .align = Lettered::kFromLeft, .max_width = easel.size.x - size * (kIconRoom + 0.6)};
    // Takes the limited width for a long name, so that icon and name are centred as they are
    // drawn. At the limit on a board, `left` comes to about 0.22.
    const double width = std::min(TextWidth(brand.name, lettering), lettering.max_width) + size * kIconRoom;
    const double left = (easel.size.x - width) / 2;
    easel.day.Flood(brand.ground).Icon(brand.icon, {left + size / 2, 0.5}, size * 1.15).Fill(brand.ink);
    easel.day.Text(brand.name, {left + size * kIconRoom, 0.5}, lettering).Fill(brand.ink);
}

}  // namespace

void PaintCompanyLogo(Easel& easel) {
    const CompanyLivery& livery = kCompanyLiveries[easel.variant];
    // Brand keeps only a pointer, so this local string owns the characters until DrawBrand
    // returns.
    const std::string name(Company::NameOf(easel.variant));
    DrawBrand(easel, {name.c_str(), livery.icon, livery.color, livery.lettering}, 0.56, Font::kBlackItalic);
}

// The variant is the value of a Board, so the rows of kBoards must follow that enum.
void PaintBoard(Easel& easel) { DrawBrand(easel, kBoards[easel.variant], 0.72, Font::kBlack); }

void PaintAdvert(Easel& easel) {
    const Brand& brand = kAdverts[easel.variant];
    easel.day.Flood(Ink::Linear({}, easel.size, brand.ground.Shaded(1.15), brand.ground.Shaded(0.75)));
    // The pale disc goes down first and the icon over it. The tile is two units wide, and the icon
    // keeps to the left, from 0.08 to 0.68.
    easel.day.Circle({0.3, 0.55}, 0.52).Fill(kWhite.WithAlpha(0.16)).Icon(brand.icon, {0.38, 0.5}, 0.6).Fill(brand.ink);
    easel.day.Text(brand.name, {1.36, 0.4}, {.size = 0.27, .font = Font::kBlackItalic, .max_width = 1.1});
    easel.day.Text(brand.slogan, {1.36, 0.68}, {.size = 0.14, .font = Font::kMedium, .max_width = 1.05})
        .Fill(brand.ink);
}

// The tile is 64 by 96 pixels and 1.5 units high, so x runs to 1 and y, downwards, to 1.5.
void PaintPump(Easel& easel) {
    const Pane display{{0.2, 0.38}, {0.6, 0.26}};
    easel.day.Flood(Grey(0.92));
    Fill(easel.day, {{}, {1, 0.26}}, palette::kFuelRed);
    Fill(easel.day, display.Grown(0.05), palette::kCharcoal);
    // The digits go on both canvases, so they alone stay lit at night while the rest of the pump
    // is dark.
    for (Canvas* canvas : {&easel.day, &easel.night})
        canvas->Text("88.80", display.At({0.5, 0.5}), {.size = 0.2}).Fill(Color::Hex(0xb8f0c0));
    // Nozzles start at 0.16, 0.41 and 0.66, and the last ends at 0.84, which leaves equal margins.
    double x = 0.16;
    for (const Color& nozzle : {palette::kCharcoal, palette::kWarningYellow, Color::Hex(0x2f9e58)}) {
        // The hose runs down the middle of its 0.18 wide nozzle and is drawn first, so that the
        // nozzle covers its upper end.
        easel.day.Line({x + 0.09, 1}, {x + 0.09, 1.4}).Stroke(palette::kCharcoal, 0.04);
        easel.day.RoundedRect({x, 0.8}, {0.18, 0.26}, 0.04).Fill(nozzle);
        x += 0.25;
    }
}

void PaintPriceBoard(Easel& easel) {
    easel.day.Flood(palette::kCharcoal);
    // Lines at 0.2, 0.5 and 0.8 lie evenly about the middle; a fourth would fall at 1.1, off the
    // tile.
    double y = 0.2;
    for (const char* line : {"DIESEL", "SHOP", "24 h"}) {
        easel.day.Text(line, {0.5, y}, {.size = 0.24}).Fill(palette::kWarningYellow);
        y += 0.3;
    }
}

void PaintCoin(Easel& easel) {
    const Color gold = palette::kGold;
    const Lettering lettering{.size = 0.62, .font = Font::kBlack};
    // With a radius of 0.41 the ring stays inside the tile, whose edge is 0.5 from the middle.
    easel.day.Flood(Ink::Linear({}, easel.size, Color::Hex(0xffe98a), gold))
        .Circle(easel.Middle(), 0.41)
        .Stroke(gold.Shaded(0.75), 0.035);
    // Drawn twice to look raised: first a dark sign, then a pale one 0.02 up and to the left. In
    // the other order the shadow would cover the face.
    easel.day.Text("§", {0.52, 0.47}, lettering)
        .Fill(gold.Shaded(0.6))
        .Text("§", {0.5, 0.45}, lettering)
        .Fill(Color::Hex(0xfff6c4));
}

}  // namespace fw
