// Copies a database's write-ahead log into its file on another thread. Left to SQLite, that wait for the disk would
// fall on whichever request fills the log, and in the game on a frame.
#pragma once

#include <future>
#include <string>

struct sqlite3;

namespace backend {

class Checkpointer {
public:
    // The connection must outlive it.
    Checkpointer(sqlite3& connection, std::string file);
    ~Checkpointer();

private:
    void OnCommit(int pagesInLog);

    sqlite3& connection;
    std::string file;
    std::future<void> running;
};

}  // namespace backend
