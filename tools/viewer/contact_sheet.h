#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"

namespace fw {

struct Shot {
    std::string caption;
    Image picture;
};

// The pictures in a grid of cells of one size, each fitted into its cell over a mid grey.
Image ContactSheet(const std::vector<Shot>& shots, int cell_width, int cell_height, int columns);

}  // namespace fw
