// A file in the player's data folder to which a stand-in appends what a real service would have sent away,
// a line for each record. At its size limit it becomes NAME.old and starts afresh, so it never fills the disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class RecordFile {
public:
    static constexpr size_t kMaxBytes = 1 << 20;

    explicit RecordFile(std::string name) : name(std::move(name)) {}

    // Does nothing in a run without a data folder. Trouble with the disk costs the record and one warning.
    void Append(std::string_view line);

private:
    std::string name;
    bool hasWarned = false;
};
