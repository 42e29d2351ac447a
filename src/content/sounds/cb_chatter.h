#pragma once

namespace fw {

class Object;

// The lines of data/cb_radio.yaml as clips, "Radio/ask_weather0" and so on, each voiced when it is first wanted.
void RegisterChatter();
void BuildCBRadio(Object& root);

}  // namespace fw
