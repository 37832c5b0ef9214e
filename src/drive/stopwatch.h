// Times the hitch that a player feels when a scene loads or a window opens: the dearest of its first frames, in the
// main thread's processor time. Those frames are drawn, so laying out texts and loading pictures count too.
#pragma once

#include <string>
#include <vector>

namespace drive {

class Session;

class Stopwatch {
public:
    // After every frame. Prints a line of JSON for each arrival whose first frames are over.
    void Watch(Session& session, double updateMilliseconds);

private:
    struct Arrival {
        const char* kind;
        std::string name;
        int framesLeft;
        double milliseconds = 0;
    };

    void Notice(const char* kind, int frames, std::vector<std::string>& known, std::vector<std::string> present);

    std::vector<std::string> scenes, windows;
    std::vector<Arrival> arrivals;
    int idleFrames = 0;
};

}  // namespace drive
