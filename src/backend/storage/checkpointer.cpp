#include "backend/storage/checkpointer.h"

#include <sqlite3.h>

namespace backend {
namespace {

constexpr int kPagesToStart = 1000;
// The log only starts afresh when nothing was written during a checkpoint. Writes that never pause must wait for one,
// or the log grows with them, to hundreds of megabytes for a few of data.
constexpr int kPagesToWait = 4'000;

// One that fails leaves the log as it is, and the next commit tries again.
void CheckpointFile(const std::string& file) {
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_exec(connection, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
    }
    sqlite3_close(connection);
}

}  // namespace

Checkpointer::Checkpointer(sqlite3& connection, std::string file) : connection(connection), file(std::move(file)) {
    const auto onCommit = [](void* self, sqlite3*, const char*, int pagesInLog) noexcept {
        static_cast<Checkpointer*>(self)->OnCommit(pagesInLog);
        return SQLITE_OK;
    };
    sqlite3_wal_hook(&connection, onCommit, this);
}

Checkpointer::~Checkpointer() { sqlite3_wal_hook(&connection, nullptr, nullptr); }

void Checkpointer::OnCommit(int pagesInLog) {
    if (pagesInLog < kPagesToStart) return;
    if (running.valid() && running.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    running = std::async(std::launch::async, CheckpointFile, file);
    if (pagesInLog >= kPagesToWait) running.wait();
}

}  // namespace backend
