// A sound among the baked resources. It knows its length without being decoded; the samples are the device's affair.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct AudioClip {
    // "payment_0" for the resource "Sound/SFX/payment_0".
    std::string name;
    std::string file;
    double seconds = 0;
};

// The playing time of a whole Ogg Vorbis file, from its first and last page; nothing for any other bytes.
std::optional<double> OggSeconds(std::string_view bytes);
