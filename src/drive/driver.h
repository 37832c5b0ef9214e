// Follows a script of one command a line (docs/driver.md). Apart from `open` it acts only through real input.
// A command that fails throws an error that names the script and the line.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/proofreader.h"
#include "drive/session.h"

namespace drive {

class Driver {
public:
    explicit Driver(const Options& options);

    // "-" is standard input.
    void RunFile(const std::string& path);
    void Run(std::istream& script, const std::string& name);
    // Throws what the proofreader has found.
    void Finish();

private:
    // The words after the command.
    struct Arguments;
    struct Command;

    void RunLine(std::string_view line);

    void Wait(const Arguments& arguments);
    void Until(const Arguments& arguments) { Await(arguments, true); }
    void Gone(const Arguments& arguments) { Await(arguments, false); }
    void Await(const Arguments& arguments, bool wantsPresent);
    void Tap(const Arguments& arguments);
    void Press(const Arguments& arguments);
    void Move(const Arguments& arguments);
    void Release(const Arguments& arguments);
    void HitKey(const Arguments& arguments);
    void Type(const Arguments& arguments);
    void Back(const Arguments& arguments);
    void Suspend(const Arguments& arguments);
    void Resume(const Arguments& arguments);
    void Expect(const Arguments& arguments);
    void Wears(const Arguments& arguments);
    void MoveClock(const Arguments& arguments);
    void Open(const Arguments& arguments);
    void Include(const Arguments& arguments);
    void Retry(const Arguments& arguments);
    void Reach(const Arguments& arguments);
    void RepeatUntil(const Arguments& arguments, bool isPresent);
    void RunNeighbour(const std::string& file);
    void Shot(const Arguments& arguments);
    void PrintDump(const Arguments& arguments);
    void Monkey(const Arguments& arguments);
    void Damage(const Arguments& arguments);
    void PrintBench(const Arguments& arguments);

    Session session;
    Random monkeyRandom;
    std::optional<Proofreader> proofreader;
    std::vector<std::string> openScripts;
};

}  // namespace drive
