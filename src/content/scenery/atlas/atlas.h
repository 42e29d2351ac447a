// One texture holds every surface of the scenery, so that a whole block of a town is one draw call.
#pragma once

#include "content/shapes/mesh_builder.h"
#include "engine/render/image.h"

namespace fw {

// Tiles are pale wherever the vertex colour is meant to dye them. Some come in numbered variants.
enum class Tile {
    kFacade,  // by Facade: four bays by two storeys
    kRoofTiles,
    kSlates,
    kHedge,
    kAshlar,
    kBricks,
    kCladding,
    kPlanks,
    kConcrete,
    kShop,      // two bays
    kEntrance,  // two bays
    kCompanyLogo,
    kAdvert,
    kGlazing,
    kSpeedLimit,  // from 30 km/h, in tens
    kNotice,      // by Notice
    kPlain,
    kDistantFacade,
    kGothicBay,
    kArcadeBay,
    kPalaceBay,
    kClock,
    kRoseWindow,
    kRollerDoor,
    kPump,
    kStripes,
    kParcels,
    kCoin,
    kPriceBoard,
    kCityName,  // by city id
    kBoard,     // by Board
    kArrow,     // by SignArrow
};

enum class Facade {
    kBoulevard,
    kShuttered,
    kBalconied,
    kBaroque,
    kPlaster,
    kRedBrick,
    kDarkBrick,
    kYellowBrick,
    kPanel,
    kOffice,
    kCurtainWall,
    kHalfTimbered,
};

// The name boards of facilities.
enum class Board { kFuel, kService, kMotel, kDiner, kWash, kWeighbridge, kPolice, kToll, kFerry, kShippingLine };

inline constexpr int kFacadeCount = 12;
inline constexpr int kFacadeBays = 4;
inline constexpr int kFacadeStoreys = 2;
inline constexpr int kDistantFacadeCells = 8;  // bays and storeys
inline constexpr int kShopCount = 12;
inline constexpr int kEntranceCount = 4;
inline constexpr int kAdvertCount = 4;
inline constexpr int kBoardCount = 10;
inline constexpr int kLowestSignedLimit = 30;
inline constexpr int kSpeedLimitCount = 11;
inline constexpr double kBoardAspect = 5.25;
inline constexpr double kLogoAspect = 4;

// A tile with its variant.
struct Swatch {
    Tile tile;
    int variant = 0;

    constexpr Swatch(Tile kind, int number = 0) : tile(kind), variant(number) {}
    constexpr Swatch(Facade facade) : Swatch(Tile::kFacade, static_cast<int>(facade)) {}
    constexpr Swatch(Board board) : Swatch(Tile::kBoard, static_cast<int>(board)) {}
};

UvRect UvOf(const Swatch& swatch);

// These set a builder's pen.
MeshBuilder& Plain(MeshBuilder& mesh, const Color& color);
MeshBuilder& Textured(MeshBuilder& mesh, const Swatch& swatch, const Color& color = kWhite);
// Shines in its own colours by night, as far as `glow` says.
MeshBuilder& Luminous(MeshBuilder& mesh, const Swatch& swatch, const Color& color = kWhite, double glow = 1);

struct AtlasImages {
    Image day;
    Image night;  // the light that windows give off
};

AtlasImages PaintAtlas();

}  // namespace fw
