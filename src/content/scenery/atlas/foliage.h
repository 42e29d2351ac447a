// The cut-out cards that trees are made of.
#pragma once

#include "content/shapes/mesh_builder.h"
#include "engine/render/image.h"

namespace fw {

// Leaves are pale, for the vertex colour to dye; needles bring their own.
enum class Foliage { kSpray, kCrown, kBough, kSnowyBough, kFir, kSnowyFir, kBark, kDenseLeaves };

UvRect UvOf(Foliage foliage);
Image PaintFoliage();

}  // namespace fw
