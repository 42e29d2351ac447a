# Compiler settings, and the helpers that declare a library or a program from a folder of sources.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Never -ffast-math: the tyre model relies on seeing a NaN.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -gline-tables-only -fno-math-errno")
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(FMT_SHARED GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=mold)

option(FIFTHWHEEL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(FIFTHWHEEL_SANITIZE)
    add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives `target` every source under the given folders. A main.cpp belongs to a program, never to a library.
function(add_folder_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
endfunction()

function(add_floor name folder)
    add_library(${name} STATIC)
    add_folder_sources(${name} ${folder})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
    add_dependencies(${name} check_floors)
endfunction()

function(add_tool name)
    add_executable(${name} tools/${name}/main.cpp)
    add_folder_sources(${name} tools/${name})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    target_precompile_headers(${name} REUSE_FROM app)
    target_link_libraries(${name} PRIVATE app ${ARGN})
endfunction()
