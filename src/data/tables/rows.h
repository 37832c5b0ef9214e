// Every row class, for code that reads many tables.
#pragma once

#include "data/tables/app_rows.h"
#include "data/tables/ball_rows.h"
#include "data/tables/costume_rows.h"
#include "data/tables/flight_rows.h"
#include "data/tables/ladder_rows.h"
#include "data/tables/reward_rows.h"
#include "data/tables/skill_rows.h"
#include "data/tables/stage_rows.h"
#include "data/tables/stat_rows.h"
#include "data/tables/unit_rows.h"
