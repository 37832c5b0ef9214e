// `thirdtouch-server-bench players ...`: a few players at a player's pace, who count the requests that failed.
#pragma once

int RunPlayers(int argc, char** argv);
