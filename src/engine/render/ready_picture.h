// A picture kept as the graphics card takes it: premultiplied, with every smaller level made, each level compressed
// on its own. Reading one costs little more than copying its pixels, where a PNG is inflated, checked, premultiplied
// and halved, so the bake keeps in this form what the first frame after a launch draws.
#pragma once

#include <string>
#include <string_view>
#include <utility>

struct Picture;

namespace ReadyPicture {

inline constexpr std::string_view kExtension = ".levels";

bool Is(std::string_view file);
// The full size, from the header alone; nothing when the header is cut short.
std::pair<int, int> SizeOf(std::string_view file);
// Throws when the file is damaged. Levels that it lacks are made as a PNG's are.
Picture Read(std::string_view file, bool withMipmaps);
std::string Write(const Picture& picture);

}  // namespace ReadyPicture
