/*
 * Builds a truck's chassis from the measures of its model and cab, from the frame rails to the
 * tail lamps. DrawChassis makes one ChassisDrawing and calls Draw, which runs the Add methods in
 * turn. They share two meshes, frame_ for bare parts and paint_ for those in the cab's paint,
 * while chassis_ gathers finished meshes and the points for lamps and smoke. Draw shades and takes
 * both meshes after the last Add method, so a new part has to be added before that. X grows to the
 * right, y upwards and z towards the front.
 */
#include "content/vehicles/parts/running_gear.h"
#include "content/vehicles/trucks/bodywork.h"
#include "content/vehicles/trucks/truck_blueprints.h"
#include "content/vehicles/trucks/truck_lettering.h"

namespace fw {
namespace {

// The catwalk and the coupling's pedestals stand on the rail's top and the axles are hung from its
// bottom, so they move along with these.
constexpr double kRailBottom = 0.7, kRailTop = 0.97;
constexpr double kTankBottom = 0.36, kTankTop = 0.98, kTankOuter = 1.2;
constexpr double kWheelRoom = 0.7;  // from an axle to what hangs beside the frame
// How far the skirts run past the bay at each end.
constexpr double kSkirtOverlap = 0.05;

// Good for one drawing, since Draw moves the result out. It keeps references to the model and the
// lines, which must outlive it.
class ChassisDrawing {
public:
    // With the front axle at 1.8 and the first rear one at -1.8, the bay runs from 1.1 back to
    // -1.1. A bonnet takes another 0.22 off its front.
    ChassisDrawing(const TruckModel& model, const CabLines& lines)
        : model_(model),
          family_(model.family),
          lines_(lines),
          bay_front_(family_.FrontAxle() - kWheelRoom - (family_.bonnet ? 0.22 : 0)),
          bay_back_(model.FirstRearAxle() + kWheelRoom) {}

    Blueprint Draw() {
        // AddFrame draws the right half only and is mirrored here. The other methods have parts in
        // the middle or on one side, so they mirror what they need themselves.
        frame_.Mirrored([&] { AddFrame(); });
        AddDriveLine();
        AddSideBays();
        AddMudguards();
        AddCatwalk();
        AddFifthWheel();
        AddTail();
        ShadeUnderside(frame_);
        ShadeUnderside(paint_);
        chassis_.AddMesh("chassis", frame_.Take(), VehicleMaterial("chassis_ext"));

        // Without skirts or chrome the mudguards go into frame_ and nothing is painted, so there
        // is no such mesh to add.
        if (!paint_.IsEmpty()) chassis_.AddMesh("cabin", WithLivery(paint_, lines_), PlainPaint(family_));
        // A member is not moved out by a plain return, so the move is spelled out.
        return std::move(chassis_);
    }

private:
    void AddFrame() {
        AddChassisRail(frame_, family_.Nose() - 0.3, model_.Tail(), kRailBottom, kRailTop);
        for (const double z : model_.running_gear.axles_z) AddAxle(frame_, z, kRailBottom);
        // Cross members every 1.1 from the tail to the cab. Each box reaches from the middle to
        // the rail, and its two end faces are left out because the other half and the rail hide
        // them.
        for (double z = model_.Tail() + 0.06; z < family_.CabBack(); z += 1.1)
            Use(frame_, coat::kFrame)
                .Box({kRailOffset / 2, 0.84, z}, {kRailOffset, 0.18, 0.1}, {Face::kLeft, Face::kRight});
    }

    void AddDriveLine() {
        // Whichever lies further back: with the cab's back at 0.5 and the front axle at 1.8, it is
        // the smaller of 0.6 and 1.0.
        const double gearbox = std::min(family_.CabBack() + 0.1, family_.FrontAxle() - 0.8);
        Use(frame_, coat::kFrame.Shaded(0.7))
            .BoxBetween({-0.32, 0.42, gearbox - 0.5}, {0.32, 0.94, family_.Nose() - 0.3})
            .BoxBetween({-1.05, 0.9, family_.CabBack() + 0.05}, {1.05, 1.06, family_.FrontAxle() - 0.66});
        Use(frame_, coat::kSteel).Cylinder({0, 0.68, gearbox}, {0, kWheelRadius, model_.LastAxle()}, 0.055, 6, kNoCaps);
        // Starts at 1 because the first axle in the list is the front one, which gets no
        // differential.
        for (std::size_t axle = 1; axle < model_.running_gear.axles_z.size(); ++axle)
            Use(frame_, coat::kFrame)
                .Ellipsoid({0, kWheelRadius, model_.running_gear.axles_z[axle]}, {0.24, 0.22, 0.26}, 8);
    }

    void AddTank(double front, double back) {
        const Vec2 middle{(kRailOffset + 0.06 + kTankOuter) / 2, (kTankBottom + kTankTop) / 2};
        const Vec2 size{kTankOuter - kRailOffset - 0.06, kTankTop - kTankBottom};
        // The section at z, with grown added to its whole width and height, so half of it falls on
        // each side: -0.1 draws the ends in by 5 cm, and 0.016 lets the straps stand out by 8 mm.
        const auto ring = [&](double grown, double z) {
            return RingAtZ(Moved(RoundedRectangleOutline(size + grown, family_.bonnet ? 0.3 : 0.17, 3), middle), z);
        };
        Use(frame_, family_.Has(Fitting::kChrome) ? coat::kChrome : coat::kAluminium)
            .Loft({ring(-0.1, back), ring(0, back + 0.04), ring(0, front - 0.04), ring(-0.1, front)});
        for (const double z : {back + 0.22, front - 0.22})
            Use(frame_, coat::kRubber).Loft({ring(0.016, z - 0.025), ring(0.016, z + 0.025)}, kNoCaps);
        const Vec3 filler{kTankOuter - 0.15, kTankTop - 0.06, front - 0.4};
        Use(frame_, coat::kPlastic).Cylinder(filler, filler + Vec3{0.04, 0.08, 0}, 0.055, 8);
    }

    // A locker with two treads, as a way up to the door or the catwalk.
    void AddStepBox(double front, double back) {
        const double z = (front + back) / 2, length = front - back;
        Use(frame_, coat::kPlastic).BevelledBox({0.8, 0.7, z}, {0.66, 0.54, length}, 0.04);
        // A tread spans x 1.10 to 1.24 while the box ends at 1.13, so its inner face is buried and
        // left out.
        for (const double y : {0.46, 0.78})
            Use(frame_, coat::kAluminium).Box({1.17, y, z}, {0.14, 0.03, length - 0.1}, {Face::kLeft});
    }

    // Goes into paint_ because the skirt wears the cab's paint. Its trim is bare and goes into
    // frame_ through AddSkirtTrim, over the same length.
    void AddSkirt() {
        const double x = lines_.WingHalfWidth(), top = kTankTop + 0.03;
        const Outline section{{0.75, top},      {x - 0.07, top}, {x - 0.005, top - 0.06}, {x, 0.62}, {x - 0.02, 0.56},
                              {x - 0.025, 0.4}, {0.75, 0.4}};
        Use(paint_, coat::kPaint)
            .Extrude(section, Axis::kZ, bay_back_ - kSkirtOverlap, bay_front_ + kSkirtOverlap, 0.015);
    }

    void AddSkirtTrim() {
        const double x = lines_.WingHalfWidth(), front = bay_front_ + kSkirtOverlap, back = bay_back_ - kSkirtOverlap;
        Use(frame_, coat::kPlastic).BoxBetween({0.8, 0.33, back}, {x - 0.01, 0.41, front});
        // Set off the panel by kDecal so that the two surfaces don't flicker. The tread below lies
        // along its lower edge, at 0.77 - 0.06 = 0.71.
        Use(frame_, coat::kHollow).Plate({x + kDecal, 0.77, back + 0.34}, {0.36, 0.12}, Face::kRight);
        Use(frame_, coat::kAluminium).Box({x, 0.71, back + 0.34}, {0.04, 0.02, 0.36});
        for (double z = back + 0.7; z < front; z += 0.8)
            Use(frame_, coat::kAmberLens).Box({x - 0.02, 0.48, z}, {0.02, 0.035, 0.1}, {Face::kLeft});
    }

    void AddSideBays() {
        const double step_length = family_.bonnet ? 0.85 : 0.6;
        frame_.Mirrored([&] {
            if (family_.Has(Fitting::kSkirts)) return AddSkirtTrim();
            // A step box is fitted only where at least 0.8 is left for the tank, so a cab without
            // a bonnet needs a bay of over 1.4.
            const bool has_step = bay_front_ - bay_back_ > step_length + 0.8;
            if (has_step) AddStepBox(bay_front_, bay_front_ - step_length);
            const double tank_front = bay_front_ - (has_step ? step_length + 0.05 : 0);
            // The tank ends at the bay's back or after 1.9, whichever comes first. In a bay from
            // 1.1 to -1.1 the step box takes 1.1 to 0.5 and the tank runs from 0.45 to -1.1.
            AddTank(tank_front, std::max(bay_back_, tank_front - 1.9));
        });
        // A mirror works on its own builder only, so the painted skirts need one apart from the
        // trim's.
        if (family_.Has(Fitting::kSkirts)) paint_.Mirrored([&] { AddSkirt(); });
        // Trucks with stacks get no low exhaust pipe and no smoke point here. This must come after
        // the tanks and skirts, which they still need.
        if (family_.Has(Fitting::kStacks)) return;
        const Vec3 outlet{-1.15, 0.3, bay_front_ - 0.4};
        Use(frame_, coat::kSteel).Cylinder({-0.4, 0.36, outlet.z + 0.2}, outlet, 0.055, 8);
        chassis_.Add("ref_smokeexhaust_0", {outlet, Yaw(-120)});
    }

    void AddMudguards() {
        const bool painted = family_.Has(Fitting::kSkirts) || family_.Has(Fitting::kChrome);
        // Both branches give a builder with its coat already set, so the guards are drawn alike
        // and only the mesh they land in differs.
        MeshBuilder& guards = painted ? Use(paint_, coat::kPaint) : Use(frame_, coat::kPlastic);
        guards.Mirrored([&] { AddMudguard(guards, model_.FirstRearAxle(), model_.LastAxle()); });
        frame_.Mirrored([&] {
            AddMudflap(frame_, model_.LastAxle());
            const double z = family_.FrontAxle() - CabLines::kArchRadius;
            Use(frame_, coat::kRubber).BoxBetween({0.78, 0.24, z - 0.02}, {1.22, 1.04, z});
        });
    }

    void AddCatwalk() {
        constexpr double kSlatPitch = 0.09, kHalfWidth = 0.5;
        // The hitch keeps the catwalk clear of the coupling, and 1.3 is its greatest length.
        // MakeModel puts the hitch at least 2.2 behind the cab, so hitch + 0.85 never passes front
        // - 1.3 and the full length fits.
        const double front = family_.CabBack() - 0.05, back = std::max(model_.running_gear.hitch_z + 0.85, front - 1.3),
                     y = kRailTop + 0.04;
        Use(frame_, coat::kAluminium.Shaded(0.85))
            .BoxBetween({-kHalfWidth, kRailTop, back}, {kHalfWidth, y, front}, {Face::kBottom});
        // The coat stays in force until the next Use, so once before the loop is enough.
        Use(frame_, coat::kFrame);
        for (double z = back + kSlatPitch; z < front - 0.05; z += kSlatPitch)
            frame_.Mirrored([&] {
                frame_.Plate({kHalfWidth / 2, y + kDecal, z}, {kHalfWidth - 0.1, 0.03}, Face::kTop);
            });
    }

    // A horseshoe with its throat to the rear, on two pedestals.
    void AddFifthWheel() {
        // Moves the origin to the hitch for as long as pen lives, so it must be kept to the end of
        // the method. Every z below counts from the hitch.
        const auto pen = frame_.At({0, 0, model_.running_gear.hitch_z});
        // The right half, going from the front round the outside to the rear and back in along the
        // throat. The first and last points lie at x = 0, where the halves join.
        const Outline plate = Symmetric({{0, 0.42},
                                         {0.24, 0.38},
                                         {0.41, 0.22},
                                         {0.47, -0.02},
                                         {0.44, -0.3},
                                         {0.36, -0.56},
                                         {0.24, -0.58},
                                         {0.06, -0.16},
                                         {0.05, 0.02},
                                         {0, 0.05}});
        Use(frame_, coat::kSteel.Shaded(0.8))
            .Extrude(plate, Axis::kY, kHitchHeight - 0.07, kHitchHeight - 0.005, 0.015);
        Use(frame_, coat::kFrame).BoxBetween({-0.5, kRailTop, -0.42}, {0.5, kRailTop + 0.025, 0.42}, {Face::kBottom});
        frame_.Mirrored([&] {
            Use(frame_, coat::kFrame)
                .Extrude({{-0.26, kRailTop}, {-0.1, kHitchHeight - 0.06}, {0.1, kHitchHeight - 0.06}, {0.26, kRailTop}},
                         Axis::kX, 0.3, 0.44);
            Ring grease;
            // The strip is 0.022 thick around a height of 0.012 below the hitch, so it shows 4 mm
            // above the plate and stays 1 mm under the hitch height.
            for (const Vec2& point : Arc({}, 0.29, -45, 80, 5)) grease.push_back(AtHeight(point, kHitchHeight - 0.012));
            Use(frame_, coat::kGlossBlack).Sweep(RectangleOutline({0.09, 0.022}), grease, kNoCaps);
        });
        frame_.Surface(Color::Hex(0xe0b018), finish::kEnamel)
            .Tube({{0.4, 1.08, 0.1}, {0.72, 1.08, 0.2}, {0.72, 1.08, 0.34}}, 0.014, 4);
    }

    void AddTail() {
        const double z = model_.Tail();
        const Vec3 cluster{0.92, 0.8, z - 0.02};
        // Drawn for the right side in builders of their own. The housing then joins the frame and
        // is shaded with it, while the lenses become a mesh apart because they have another
        // material.
        MeshBuilder housing, lenses;
        const TailLamp lamp = AddTailLamp(housing, lenses, cluster);
        Use(housing, coat::kFrame)
            .Beam({kRailOffset, cluster.y, z + 0.1}, {cluster.x, cluster.y, z + 0.1}, {0.06, 0.06}, kNoCaps);
        frame_.Append(BothSides(housing).Data());
        chassis_.AddMesh("glass_stop", BothSides(lenses).Take(), VehicleMaterial("glass_stopuri"));
        Use(frame_, coat::kFrame).BevelledBox({0, 0.83, z}, {2 * kRailOffset + 0.04, 0.28, 0.06}, 0.015);
        // The beam's rear face lies at z - 0.03, so the lettering stands 4 mm behind it.
        AddTailLettering(chassis_, family_, {0, 0.83, z - 0.034}, MudflapFace(model_.LastAxle()));

        // The pair is turned to shine backwards. Blinkers have a name for each side, and the other
        // lamps share one.
        const auto add_points = [&](const char* left, const char* right, const Vec3& lens) {
            chassis_.AddPair(left, right, {lens, Yaw(180)});
        };
        add_points("blinker_left", "blinker_right", lamp.blinker);
        add_points("stop_light", "stop_light", lamp.stop);
        add_points("position_light", "position_light", lamp.position);
        add_points("reverse_light", "reverse_light", lamp.reverse);
    }

    const TruckModel& model_;
    const TruckFamily& family_;
    const CabLines& lines_;
    // Must stay below model_ and family_: members are set up in the order they are declared, and
    // these two are worked out from those.
    const double bay_front_, bay_back_;  // the room between the wheels
    MeshBuilder frame_, paint_;
    Blueprint chassis_;
};

}  // namespace

Blueprint DrawChassis(const TruckModel& model, const CabLines& lines) { return ChassisDrawing(model, lines).Draw(); }

}  // namespace fw
