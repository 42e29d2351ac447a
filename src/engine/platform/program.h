#pragma once

#include <functional>

namespace CLI {
class App;
}

namespace fw {

// The frame of every main(): `declare` lists the options, and then `run` does the work. A wrong option, or any
// error, ends the program with one line that names it and an exit code that is not zero.
int RunProgram(int argc, char** argv, const char* description, const std::function<void(CLI::App&)>& declare,
               const std::function<void()>& run);

}  // namespace fw
