// The settings window's data sync: the cloud save takes the place of the device's, at most once in 24 hours.
#pragma once

#include "engine/async/async.h"

// Tells the player the outcome, or how long they must wait. A failed attempt starts the wait too.
Routine SyncFromServer();

// The message box after a download. Its button redraws every window.
void ReportDataSync(bool succeeded);
