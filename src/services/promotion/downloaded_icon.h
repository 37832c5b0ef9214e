// Makes a picture that came from outside the game drawable.
#pragma once

#include <string>

#include "engine/render/sprite.h"

// Throws `Error` unless `file` is a PNG of an icon's size. `name` tells it from other downloads.
Sprite DownloadedIcon(const std::string& name, std::string file);
