// The run's settings, and the one place where a program swaps the harmless default services for real ones.
// The game calls `Configure`, `ConnectToSystem` and `ConnectToSoundCard`; the driver keeps its virtual clock and stays
// silent.
#pragma once

#include <string>

#include "engine/core/settings.h"
#include "engine/scene/engine.h"

// `Service<Configuration>().Text("network.ca_file")`; the defaults until `Configure` is called.
class Configuration final : public System, public Settings {};

// Reads the overrides, when a file is named, and applies the locale, country, time zone and reachability.
// Throws, naming the file and line, for any fault.
void Configure(const std::string& settingsFile);

// Real HTTP in place of no network.
void ConnectToNetwork();

// The network, and the system's clock, locale and browser. Settings that were given still hold.
void ConnectToSystem();

// The sound output, opened on a thread of its own. The game asks for it once its first frame is out, because opening a
// sound card loads the mixer and can wait on a sound server, each for some tens of milliseconds.
void ConnectToSoundCard();
