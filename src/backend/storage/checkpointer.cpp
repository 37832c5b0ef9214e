#include "backend/storage/checkpointer.h"

#include "backend/storage/sqlite_library.h"

namespace backend {
namespace {

constexpr int kPagesToStart = 1000;
// The log only starts afresh when nothing was written during a checkpoint. Writes that never pause must wait for one,
// or the log grows with them, to hundreds of megabytes for a few of data.
constexpr int kPagesToWait = 4'000;

// One that fails leaves the log as it is, and the next commit tries again.
void CheckpointFile(const std::string& file) {
    sqlite3* connection = nullptr;
    if (Sqlite().sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        Sqlite().sqlite3_exec(connection, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
    }
    Sqlite().sqlite3_close(connection);
}

}  // namespace

Checkpointer::Checkpointer(sqlite3& connection, std::string file) : connection(connection), file(std::move(file)) {
    const auto onCommit = [](void* self, sqlite3*, const char*, int pagesInLog) noexcept {
        static_cast<Checkpointer*>(self)->OnCommit(pagesInLog);
        return SQLITE_OK;
    };
    Sqlite().sqlite3_wal_hook(&connection, onCommit, this);
}

Checkpointer::~Checkpointer() { Sqlite().sqlite3_wal_hook(&connection, nullptr, nullptr); }

void Checkpointer::OnCommit(int pagesInLog) {
    if (pagesInLog < kPagesToStart) return;
    if (running.valid() && running.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    running = std::async(std::launch::async, CheckpointFile, file);
    if (pagesInLog >= kPagesToWait) running.wait();
}

}  // namespace backend
