// Loads a real `thirdtouch-server` on 127.0.0.1 over HTTPS: requests per second and latency at several numbers of
// players, the latency that a player sees while slow connections hang on, and what a flood of accounts leaves behind.
#pragma once

namespace door_load {

// "door", "slow" or "flood"; answers the exit status.
int Run(const char* mode);

}  // namespace door_load
