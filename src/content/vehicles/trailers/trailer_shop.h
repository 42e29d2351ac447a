// Where trailers are built. Heights are above the road, and z runs from the king pin, forwards.
#pragma once

#include <functional>

#include "content/shapes/canvas.h"
#include "content/vehicles/parts/running_gear.h"

namespace fw {

inline constexpr double kTrailerHalfWidth = 1.27;
inline constexpr double kDeckBottom = 1.18;
inline constexpr double kDeckTop = 1.36;
inline constexpr double kTrailerRoof = 4;

struct TrailerLayout {
    double front = 1.4;
    double body_back = -11.4;
    double back = -11.4;  // beyond the body where the trailer tows another
    std::vector<double> axles_z = {-6.5, -7.8, -9.1};

    double BodyLength() const { return front - body_back; }
    double BodyMiddle() const { return (front + body_back) / 2; }
};

// The parts of a trailer's one texture.
namespace sheet {
inline constexpr UvRect kSide{{0.004, 0.008}, {0.996, 0.492}};
inline constexpr UvRect kRear{{0.004, 0.508}, {0.246, 0.992}};
inline constexpr UvRect kPattern{{0.254, 0.508}, {0.746, 0.992}};
inline constexpr UvRect kDetail{{0.754, 0.508}, {0.996, 0.79}};
inline constexpr UvRect kBumper{{0.754, 0.81}, {0.996, 0.87}};
inline constexpr UvRect kBlank{{0.9, 0.95}, {0.9, 0.95}};
}  // namespace sheet

class TrailerShop {
public:
    explicit TrailerShop(TrailerLayout trailer_layout);

    // Paints a part of the texture in metres, from its top left corner.
    void Paint(const UvRect& part, const Vec2& size, const Ink& ground, const std::function<void(Canvas&)>& paint);
    // Whatever `build` adds wears that part of the texture.
    void Wearing(const UvRect& part, const Finish& finish, const std::function<void()>& build);
    // A picture on both sides, readable from each.
    void SidePictures(const UvRect& part, const Vec3& center, const Vec2& size, const Finish& finish = finish::kEnamel);
    Image Texture() const { return canvas_.ToImage(); }

    const TrailerLayout layout;
    MeshBuilder mesh;

private:
    Canvas canvas_;
};

// What every trailer has below its body. Returns the right-hand tail lamp.
TailLamp BuildUndercarriage(TrailerShop& shop, const Color& frame);
// Stands on the road, and is raised when the trailer is coupled.
MeshData BuildLandingGear();

// Decks and lashings.
void BuildFlatDeck(TrailerShop& shop, const Color& frame);
void AddHeadboard(TrailerShop& shop, const Color& frame, double top);
// Over a load whose right half has this outline, from its foot up.
void AddStrap(MeshBuilder& mesh, const Outline& right_half, double z);
void PaintChevrons(Canvas& canvas, const Vec2& top_left, const Vec2& size, const Color& first, const Color& second);

// The bodies, each with its load.
void BuildBeerCurtainSider(TrailerShop& shop);
void BuildImportedBeerCurtainSider(TrailerShop& shop);
void BuildElectronicsBox(TrailerShop& shop);
void BuildPhoneReefer(TrailerShop& shop);
void BuildLivestockVan(TrailerShop& shop);
void BuildContainerCarrier(TrailerShop& shop);
void BuildMilkTanker(TrailerShop& shop);
void BuildFuelTanker(TrailerShop& shop);
void BuildGasTanker(TrailerShop& shop);
void BuildCementSilo(TrailerShop& shop);
void BuildCrateFlatbed(TrailerShop& shop);
void BuildPipeFlatbed(TrailerShop& shop);
void BuildLogBunks(TrailerShop& shop);
void BuildTimberFlatbed(TrailerShop& shop);
void BuildHayFlatbed(TrailerShop& shop);
void BuildCarCarrier(TrailerShop& shop);
void BuildExcavatorLoader(TrailerShop& shop);
void BuildGeneratorLoader(TrailerShop& shop);
void BuildLocomotiveLoader(TrailerShop& shop);
void BuildBusLoader(TrailerShop& shop);

}  // namespace fw
