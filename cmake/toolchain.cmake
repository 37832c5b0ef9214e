# Compiler and linker settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Fused multiply-add would make the rules' float sums differ between processors.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)
# Designated initialisers leave fields out on purpose; GCC 12 misfires -Wrestrict on string concatenation.
add_compile_options(-Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

option(THIRDTOUCH_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(THIRDTOUCH_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The sanitizers' instrumentation makes GCC see uninitialised reads that do not exist.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Without this ccache declines every file built with a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Sets `out` to every source file under the given folders.
function(sources_in out)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# The standard and library headers that most files include: a target with many files parses them once, not once a file.
set(THIRDTOUCH_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <utility> <vector>
    <fmt/core.h> <glm/ext/vector_float2.hpp> <glm/ext/vector_float3.hpp> <glm/ext/vector_float4.hpp>)
function(precompile_common_headers target)
    target_precompile_headers(${target} PRIVATE ${THIRDTOUCH_COMMON_HEADERS} ${ARGN})
    # Through a precompiled header GCC 12 no longer hides this warning's false alarms inside std::string.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overflow>)
endfunction()
