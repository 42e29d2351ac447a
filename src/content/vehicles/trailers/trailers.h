#pragma once

namespace fw {

// For each cargo, the object "Trailers/trailerN" and its picture "Trailers_Pics/trailerN".
void RegisterTrailers();

}  // namespace fw
