#pragma once

namespace fw {

// Left alone, the allocator hands the rasteriser's buffers back to the system and fetches them again in every frame.
void KeepFreedMemory();
// Gives back all that is free. It takes some milliseconds, so it is for after a load.
void ReturnFreedMemory();

}  // namespace fw
