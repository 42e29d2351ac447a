// Where the art keeps the trucks and the trailers.
#pragma once

#include <string>

namespace fw {

inline std::string TruckArt(int truck_id) { return "Trucks/truck" + std::to_string(truck_id); }
inline std::string TrailerArt(int cargo) { return "Trailers/trailer" + std::to_string(cargo); }

}  // namespace fw
