/*
 * Brings the resources folder up to date with a plan. Each task gets a key, a digest of its name,
 * code, settings and inputs, and is skipped if the ledger holds the same key and its files still
 * exist. Three ledgers take part: "before" is what the last bake left and stays fixed, "saved"
 * mirrors the file on disk during the run, and "after" grows as tasks finish. Jobs run in
 * parallel, then stale files go, and checks follow only if nothing has failed.
 */
#include "bake/pipeline/baker.h"

#include <algorithm>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "bake/pipeline/parallel.h"
#include "engine/core/strings.h"

namespace bake {
namespace {

constexpr std::string_view kLedgerName = ".ledger";

// Both presets bake into one folder, and may do so at the same moment.
class WaitingLock {
public:
    explicit WaitingLock(const Path& folder) {
        std::filesystem::create_directories(folder);
        // The folder itself is locked, which needs no extra file. Closing on exec keeps a child
        // program from holding the lock any longer than this process does.
        descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) throw Error("{}: cannot be opened", folder.string());
        flock(descriptor, LOCK_EX);
    }
    // A copy would close the same descriptor twice and let go of the lock too early.
    WaitingLock(const WaitingLock&) = delete;
    WaitingLock& operator=(const WaitingLock&) = delete;
    ~WaitingLock() { close(descriptor); }

private:
    int descriptor;
};

// An empty key marks a result that has to be made again, while its files still count as belonging
// to the task.
struct Record {
    std::string key;
    std::vector<std::string> files;

    bool operator==(const Record&) const = default;
};

// One line a task: its name, its key and its files, between tabs.
using Ledger = std::map<std::string, Record>;

Ledger ReadLedger(const Path& file) {
    Ledger ledger;
    if (!std::filesystem::exists(file)) return ledger;
    const std::string text = ReadFile(file);
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> cells = Split(line, '\t');
        // Passes over the empty rest after the last newline, and makes sure that there are two
        // cells to step over below.
        if (cells.size() < 2) continue;
        ledger[std::string(cells[0])] = {std::string(cells[1]), {cells.begin() + 2, cells.end()}};
    }
    return ledger;
}

// The map is sorted by name, so the text does not depend on which job finished first.
std::string LedgerText(const Ledger& ledger) {
    std::string text;
    for (const auto& [name, record] : ledger) {
        text += name + '\t' + record.key;
        for (const std::string& file : record.files) text += '\t' + file;
        text += '\n';
    }
    return text;
}

class Baker {
public:
    Baker(const Plan& plan, const Path& resources, const Cache& cache)
        : plan(plan), resources(resources), cache(cache), lock(resources), before(ReadLedger(resources / kLedgerName)) {
        saved = before;
    }

    Report Run() {
        RunAll(plan.Jobs());
        RemoveStaleFiles();
        // Taken while "after" holds only jobs. It goes into the key of each check, so a change in
        // any job's key or files runs the checks again.
        jobsDigest = Digest(LedgerText(after));
        if (report.errors.empty()) RunAll(plan.Checks());
        if (after != saved) WriteFile(resources / kLedgerName, LedgerText(after));
        if (report.baked > 0) cache.Shrink();
        std::sort(report.errors.begin(), report.errors.end());
        // Errors arrive in the order the threads met them; sorting makes the report steady and
        // brings equal messages together for unique.
        report.errors.erase(std::unique(report.errors.begin(), report.errors.end()), report.errors.end());
        return report;
    }

private:
    template <class Task>
    void RunAll(const std::vector<Plan::Entry<Task>>& entries) {
        ParallelFor(entries.size(), [&](size_t index) {
            const auto& [task, codeDigest] = entries[index];
            // A job that throws keeps this record: its earlier files are not stale, and the empty
            // key makes it run next time.
            Record record{.files = Previous(task.name).files};
            try {
                record = Update(task, codeDigest);
            } catch (const ContentError& error) {
                Fail(error.what());
            } catch (const std::exception& error) {
                Fail(fmt::format("{}: {}", task.name, error.what()));
            }
            const std::scoped_lock guard(mutex);
            // Pushed directly, because Fail would lock the mutex that is already held here.
            if (!after.emplace(task.name, record).second) report.errors.push_back(task.name + ": planned twice");
        });
    }

    Record Update(const Job& job, const std::string& codeDigest) {
        Record record{.key = Key(job.name, job.inputs, codeDigest + job.settings)};
        if (IsCurrent(job.name, record.key)) return Previous(job.name);

        std::optional<Outputs> outputs = job.cached ? cache.Find(record.key) : std::nullopt;
        const bool reused = outputs.has_value();
        if (!reused) outputs = job.run();
        // An input saved while the job ran would file the new result under the old key.
        const bool settled = reused || record.key == Key(job.name, job.inputs, codeDigest + job.settings);
        if (!reused && settled && job.cached) cache.Store(record.key, *outputs);
        // The result is still written, but without a key, so the next bake makes it again from the
        // settled input.
        if (!settled) record.key.clear();

        Disown(job.name);
        for (const auto& [name, bytes] : *outputs) {
            WriteFile(resources / name, bytes);
            record.files.push_back(name);
        }
        const std::scoped_lock guard(mutex);
        ++(reused ? report.reused : report.baked);
        return record;
    }

    Record Update(const Check& check, const std::string& codeDigest) {
        const std::string key = Key(check.name, check.inputs, codeDigest + jobsDigest);
        if (IsCurrent(check.name, key)) return {key};
        Problems problems;
        check.run(resources, problems);
        for (const std::string& message : problems.messages) Fail(message);
        // A failed check is recorded without a key, so it runs and reports again until it passes.
        return {problems.messages.empty() ? key : ""};
    }

    // Paths count from the content folder, so that every checkout arrives at the same key.
    std::string Key(const std::string& name, const std::vector<Path>& inputs, const std::string& rest) const {
        std::string all = name + '\n' + rest;
        for (const Path& input : inputs) {
            // With content in /a/content, the input /a/content/art/x.xml counts as "art/x.xml",
            // while /a/fonts/y.ttf would start with ".." and counts only as "y.ttf".
            const std::string inside = input.lexically_relative(plan.Content()).string();
            const bool isContent = !inside.empty() && !inside.starts_with("..");
            all += '\n' + (isContent ? inside : input.filename().string()) + Digest(ReadFile(input));
        }
        return Digest(all);
    }

    // Needs no lock, since "before" does not change while the threads run.
    Record Previous(const std::string& name) const {
        const auto found = before.find(name);
        return found == before.end() ? Record{} : found->second;
    }

    bool IsCurrent(const std::string& name, const std::string& key) const {
        const Record previous = Previous(name);
        const auto exists = [this](const std::string& file) { return std::filesystem::exists(resources / file); };
        return previous.key == key && std::all_of(previous.files.begin(), previous.files.end(), exists);
    }

    // Should the bake be interrupted, the ledger must not vouch for files that were being replaced.
    void Disown(const std::string& name) {
        const std::scoped_lock guard(mutex);
        const auto found = saved.find(name);
        // A job that the ledger does not know has nothing to withdraw.
        if (found == saved.end()) return;
        found->second.key.clear();
        WriteFile(resources / kLedgerName, LedgerText(saved));
    }

    void RemoveStaleFiles() {
        std::set<std::string> wanted;
        for (auto& [name, record] : after) {
            for (const std::string& file : record.files) {
                // The first job to name a file claims it, and a second one is an error.
                if (wanted.insert(file).second) continue;
                Fail(fmt::format("{}: another job also writes {}", name, file));
            }
        }
        for (const auto& [name, record] : before) {
            for (const std::string& file : record.files) {
                if (!wanted.contains(file)) std::filesystem::remove(resources / file);
            }
        }
    }

    void Fail(std::string message) {
        const std::scoped_lock guard(mutex);
        report.errors.push_back(std::move(message));
    }

    const Plan& plan;
    const Path& resources;
    const Cache& cache;
    // Declared ahead of "before", so that the ledger is read only once the lock is held.
    const WaitingLock lock;
    const Ledger before;
    std::string jobsDigest;

    // Guards the two ledgers below and the report while tasks run in parallel.
    std::mutex mutex;
    Ledger saved;
    Ledger after;
    Report report;
};

}  // namespace

Report Bake(const Plan& plan, const Path& resources, const Cache& cache) { return Baker(plan, resources, cache).Run(); }

}  // namespace bake
