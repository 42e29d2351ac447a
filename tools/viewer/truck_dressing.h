#pragma once

namespace fw {

class Object;
struct ViewerOptions;

// Assembles the subject if it is a truck, in the form, tuning and lights that the options ask for.
void DressIfTruck(Object& subject, const ViewerOptions& options);

}  // namespace fw
