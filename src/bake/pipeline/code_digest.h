// Tells when the code behind a step has changed. The build compiles a digest of each source file into the program,
// so that editing one step, or the engine, bakes nothing else again.
#pragma once

#include <string>
#include <string_view>

namespace bake {

// Covers the file whose path ends as `source` does, its header, and in turn what they include from the bake
// and the data tables.
// A job whose output depends on engine code adds, say, CodeDigest("engine/core/strings.cpp") to its settings.
std::string CodeDigest(std::string_view source);

}  // namespace bake
