#pragma once

namespace fw {

// "Intro": the logo couples itself together, and then the main menu loads. Any key or touch cuts it short.
void RegisterTitleScene();

}  // namespace fw
