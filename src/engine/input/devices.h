#pragma once

namespace fw {

// From now on the keyboard, mouse, touch screen, accelerometer and game controllers report to Input, and closing
// the window quits. It needs the window.
void ListenToDevices();

}  // namespace fw
