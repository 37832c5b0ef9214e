// Holds many connections open on a running server, idle ones or slow ones, while something else measures it.
#pragma once

namespace hold {

// Its own options after "hold"; answers the exit status.
int Run(int argc, char** argv);

}  // namespace hold
