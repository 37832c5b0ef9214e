// The real game on virtual time, with fingers and keys to play it by. A quit starts it again on the same saves.
// Every call that runs frames throws as soon as the game has logged an error.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/launch.h"
#include "drive/stopwatch.h"
#include "engine/widgets/input.h"

class Offscreen;
class TemporaryFolder;

namespace drive {

struct Options {
    LaunchOptions launch;
    // Prints what each scene and window takes to appear.
    bool timesArrivals = false;
    std::string size = "1920x1080";
    // In UTC, unless it ends in an offset such as +09:00.
    std::string clock;
    // A `shot` checks the texts on the screen in place of drawing them.
    bool proofreads = false;
};

class Session {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Session(const Options& options);
    ~Session();

    void RunFrames(int count);
    void RunSeconds(float seconds);
    // Quits for good.
    void Finish();

    // Points are pixels from the bottom left corner.
    void Press(Vec2 point, int finger);
    void Move(Vec2 point, int finger);
    void Release(int finger);
    void Tap(Vec2 point);
    void SetKey(Key key, bool isDown);
    void HitKey(Key key);
    // While the app is in the background, only the wall clock runs.
    void SetSuspended(bool value);
    // Quits, damages each of these files of the saves as a failing disk would, and starts again on them.
    void DamageSaves(const std::vector<std::string>& files);

    // Made on first use: most scripts never draw.
    Offscreen& Painter();

private:
    void Start();
    void Restart();
    void Stop();
    void ThrowIfErrorLogged() const;
    void Post(InputEvent event);
    Vec2& HeldFinger(int finger);

    LaunchOptions launchOptions;
    int width = 0;
    int height = 0;
    int errorsBefore = 0;
    bool isSuspended = false;
    std::unique_ptr<TemporaryFolder> temporaryData;
    std::unique_ptr<Offscreen> painter;
    std::unique_ptr<Launch> launch;
    std::optional<Stopwatch> stopwatch;
    std::map<int, Vec2> heldFingers;
};

}  // namespace drive
