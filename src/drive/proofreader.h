// Reads the texts on the screen without drawing them, and collects those that a player could not read: clipped, cut
// off by the screen's edge, shrunk too far, a text key, an unfilled "{0}" or a character that no font has.
#pragma once

#include <set>
#include <string>

namespace drive {

class Proofreader {
public:
    void ReadScreen();

    // One line each: what is wrong, the label and its text.
    const std::set<std::string>& Faults() const { return faults; }

private:
    std::set<std::string> faults;
};

}  // namespace drive
