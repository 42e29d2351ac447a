// Ground floors. Measures are metres.
#include "content/scenery/atlas/atlas.h"
#include "content/scenery/atlas/painters.h"

namespace fw {
namespace {

constexpr Color kCream = Color::Hex(0xf6ecd2);
constexpr Color kShopLight = Color::Hex(0xc8a068);
constexpr Color kGoods[] = {Color::Hex(0xc8553d), Color::Hex(0xe8c468), Color::Hex(0x6a994e),
                            Color::Hex(0xe9e4d8), Color::Hex(0x4f7cac), Color::Hex(0xb5835a)};

struct ShopLook {
    const char* name;
    const char* icon;
    Color color;
};

// Words that read the same all over Europe.
constexpr ShopLook kShops[kShopCount] = {
    {"CAFÉ", "local_cafe", Color::Hex(0x5a3526)},          {"PIZZERIA", "local_pizza", Color::Hex(0x9c2a22)},
    {"MARKET", "shopping_basket", Color::Hex(0x2d6a3e)},   {"HOTEL", "hotel", Color::Hex(0x1f3354)},
    {"BISTRO", "restaurant", Color::Hex(0x6b1f33)},        {"BOUTIQUE", "checkroom", Color::Hex(0x26262a)},
    {"PHARMA", "local_pharmacy", Color::Hex(0x1c7c6c)},    {"BANK", "account_balance", Color::Hex(0x3c4650)},
    {"FLORA", "local_florist", Color::Hex(0x5c7040)},      {"FOTO", "photo_camera", Color::Hex(0xb4661c)},
    {"PATISSERIE", "bakery_dining", Color::Hex(0x3f6a86)}, {"VELO", "pedal_bike", Color::Hex(0x7c3a1e)},
};
constexpr Color kDoorColors[kEntranceCount] = {Color::Hex(0x2c4a3c), Color::Hex(0x5c3422), Color::Hex(0x243450),
                                               Color::Hex(0x70262a)};

// Shelves of goods behind lit glass.
void DrawDisplay(Easel& easel, const Pane& window) {
    Glaze(easel, window, false);
    Fill(easel.day, window,
         Ink::Linear(window.corner, window.At({0, 1}), kShopLight.WithAlpha(0.15), kShopLight.WithAlpha(0.5)));
    Fill(easel.night, window, Ink::Linear(window.corner, window.At({0, 1}), kShopLight, kShopLight.Shaded(0.55)));
    for (const double shelf : {0.62, 0.97}) {
        for (Canvas* canvas : {&easel.day, &easel.night})
            Fill(*canvas, {window.At({0, shelf}), {window.size.x, 0.06}}, Shadow(0.6));
        for (double x = 0.15; x < window.size.x - 0.4; x += easel.random.Real(0.28, 0.45)) {
            const double height = easel.random.Real(0.2, 0.48);
            const Pane article{window.At({0, shelf}) + Vec2{x, -height}, {0.26, height}};
            const Color color = easel.random.Pick(kGoods);
            Fill(easel.day, article, color.WithAlpha(0.75));
            Fill(easel.night, article, color.Shaded(0.5));
        }
    }
}

void DrawPlinth(Easel& easel) {
    LayCourses(easel, {1.8, 0.45}, Grey(0.8), Grey(0.6), 0.03);
    Fill(easel.day, {{0, easel.size.y - 0.45}, {easel.size.x, 0.45}}, Shadow(0.3));
    Fill(easel.day, {{}, {easel.size.x, 0.16}}, Grey(0.96));
}

}  // namespace

void PaintShop(Easel& easel) {
    const ShopLook& shop = kShops[easel.variant];
    DrawPlinth(easel);
    Fill(easel.day, {{0.25, 0.2}, {6.7, 3.4}}, shop.color);
    const bool door_on_left = easel.variant % 2 == 0;
    const Pane window{{door_on_left ? 1.95 : 0.5, 1.15}, {4.75, 1.95}},
        door{{door_on_left ? 0.55 : 5.5, 1.15}, {1.15, 2.3}};
    DrawDisplay(easel, window);
    DrawGlazingBars(easel, window, {3, 1}, shop.color.Shaded(1.25), 0.09);
    Glaze(easel, door, true);
    DrawGlazingBars(easel, door, {1, 2}, shop.color.Shaded(1.25), 0.1);
    Fill(easel.day, {{0.25, 1}, {6.7, 0.4}}, Ink::Linear({0, 1}, {0, 1.4}, Shadow(0.6), Shadow(0)));
    const Lettering lettering{.size = 0.62, .spacing = 0.08};
    const double icon_x = easel.Middle().x - TextWidth(shop.name, lettering) / 2 - 0.15;
    for (Canvas* canvas : {&easel.day, &easel.night})
        canvas->Text(shop.name, {easel.Middle().x + 0.35, 0.6}, lettering)
            .Icon(shop.icon, {icon_x, 0.6}, 0.62)
            .Fill(kCream);
}

void PaintEntrance(Easel& easel) {
    DrawPlinth(easel);
    const bool has_door = easel.variant % 2 == 0;
    for (const double middle : {1.8, 5.4}) {
        const bool is_door = has_door && middle < easel.Middle().x;
        const Pane opening{{middle - 0.75, 0.75}, {1.5, is_door ? 2.75 : 1.75}};
        Fill(easel.day, opening.Grown(0.2), Shadow(0.25));
        Fill(easel.day, opening.Grown(0.16), Grey(0.96));
        const Pane glass{opening.corner, {opening.size.x, is_door ? 0.5 : opening.size.y}};
        if (is_door) {
            Fill(easel.day, opening, kDoorColors[easel.variant]);
            DrawGlazingBars(easel, opening, {2, 3}, Shadow(0.4), 0.07);
        }
        Glaze(easel, glass, is_door || easel.random.Chance(0.3));
        DrawGlazingBars(easel, glass, {2, is_door ? 1 : 2}, kWhite, 0.07);
    }
}

void PaintGlazing(Easel& easel) {
    const Pane whole{{}, easel.size};
    DrawDisplay(easel, {{}, easel.size - Vec2{0, 0.3}});
    Fill(easel.day, {{0, easel.size.y - 0.3}, {easel.size.x, 0.3}}, Grey(0.25));
    DrawGlazingBars(easel, whole, {4, 1}, Grey(0.22), 0.12);
}

}  // namespace fw
