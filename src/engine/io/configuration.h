// The run's settings, and the one place where a program swaps the harmless default services for real ones.
// The game calls `Configure` and `ConnectToSystem`; the driver keeps its virtual clock and stays silent.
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

// The network, and the system's clock, locale, browser and sound output. Settings that were given still hold.
void ConnectToSystem();
