// The four kinds of scripted flight, each with a table of its own.
#pragma once

#include "engine/core/enum_names.h"

NAMED_ENUM(eTrajectory, BEZIER, SPLINE, LINEAR, WALTZ, Max);
