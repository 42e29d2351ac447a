#pragma once

#include "content/world/plan/raster.h"
#include "content/world/plan/road.h"

namespace fw {

class DataNode;
struct Europe;

inline constexpr double kSeaLevel = -4;

// The shape of the land. Any thread may read it.
class Terrain {
public:
    static constexpr double kRoadReach = 800;  // no road is looked for further off than this

    struct NearRoad {
        const Road* road = nullptr;  // a motorway
        double along = 0;
        double distance = kRoadReach;
    };

    // It needs the cities, the ports and the course of the motorways, but not yet their heights.
    void Shape(const Europe& europe, const DataNode& map);

    // Metres from the shore, negative on the water.
    double Inland(const Vec2& at) const { return inland_.Blend(at); }
    const Raster<float>& InlandRaster() const { return inland_; }
    // The height of the peaks hereabouts; zero away from the ranges.
    double Relief(const Vec2& at) const { return relief_.Blend(at); }
    NearRoad NearestRoad(const Vec2& at) const;
    // The land as it was before the motorways were cut into it.
    double NaturalHeight(const Vec2& at) const;
    // It is level with each motorway for far enough that a mesh with cells of `cell_size` stays under the road.
    double Height(const Vec2& at, double cell_size) const;

private:
    struct RoadPoint {
        int road = kNoId;
        int point = 0;
    };

    void IndexMotorways();
    void RaiseLand();
    void CutWaters(const DataNode& waters);
    void RaiseRanges(const DataNode& ranges);
    void Level(const Footprint& ground);
    double MountainHeight(const Vec2& at) const;
    double DredgeHarbours(const Vec2& at, double height) const;

    const Europe* europe_ = nullptr;
    Raster<float> inland_;
    Raster<float> relief_;
    Raster<float> wildness_{1};  // 0 where the land must lie flat at height 0
    Raster<float> road_distance_{kRoadReach};
    Raster<RoadPoint> road_point_;
};

}  // namespace fw
