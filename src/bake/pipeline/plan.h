// What a bake has to do. Each step looks at the content folder and adds jobs, which make files, and checks,
// which look at the finished resources. Planning runs on every build, so the work belongs inside `run`.
#pragma once

#include <functional>
#include <map>

#include "bake/pipeline/files.h"

namespace bake {

// The bytes of each file by its path inside the resources folder.
using Outputs = std::map<std::string, std::string>;

// Runs again only when an input's bytes, `settings` or the code of its step have changed.
struct Job {
    std::string name;
    // Every file that `run` reads.
    std::vector<Path> inputs;
    // Whatever else shapes the result, such as the one table row that it uses or a library's version.
    std::string settings;
    // Whether the result is slow enough to be worth keeping in the cache.
    bool cached = true;
    // Runs beside other jobs, and throws a ContentError on bad content.
    std::function<Outputs()> run;
};

// Gathers what a check finds, so that an author sees all of it at once.
class Problems {
public:
    template <class... Args>
    void Add(const SourceLine& where, fmt::format_string<Args...> format, Args&&... args) {
        messages.emplace_back(ContentError(where, format, std::forward<Args>(args)...).what());
    }

    std::vector<std::string> messages;
};

// Runs once every job has succeeded, unless neither a job nor one of its own inputs has changed.
struct Check {
    std::string name;
    std::vector<Path> inputs;
    std::function<void(const Path& resources, Problems& problems)> run;
};

class Plan {
public:
    explicit Plan(Path content) : content(std::move(content)) {}

    const Path& Content() const { return content; }

    // The calling file, with all the bake's code that it includes, counts as an input.
    // The file comes from a builtin, because not every compiler that reads this code has std::source_location.
    void Add(Job job, const char* callerFile = __builtin_FILE());
    void AddCheck(Check check, const char* callerFile = __builtin_FILE());

    template <class Task>
    struct Entry {
        Task task;
        std::string codeDigest;
    };
    const std::vector<Entry<Job>>& Jobs() const { return jobs; }
    const std::vector<Entry<Check>>& Checks() const { return checks; }

private:
    const std::string& DigestOfCaller(const char* callerFile);

    Path content;
    std::vector<Entry<Job>> jobs;
    std::vector<Entry<Check>> checks;
    std::map<std::string, std::string> codeDigests;
};

}  // namespace bake
