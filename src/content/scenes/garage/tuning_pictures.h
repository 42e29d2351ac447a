#pragma once

namespace fw {

// The shop's pictures of its bars, wheels and liveries, each taken when it is first shown.
void RegisterTuningPictures();

}  // namespace fw
