// `thirdtouch-server-bench load ...`: the game's request mix against running servers.
#pragma once

int RunLoad(int argc, char** argv);
