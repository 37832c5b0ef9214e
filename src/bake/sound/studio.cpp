/*
 * Runs sox, abc2midi and FluidSynth as child processes. Each public function opens a Session, puts
 * its input, if it has one, into the scratch folder, runs programs there and takes the result back
 * as samples or bytes. Samples travel as headerless 32-bit floats, two to a frame at
 * Waveform::kRate, which is also how Waveform::Frame lies in memory. `where` goes along only to
 * name the line of content in errors.
 */
#include "bake/sound/studio.h"

#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/strings.h"
#include "engine/core/utf8.h"

namespace bake {
namespace {

constexpr float kEffectInputPeakDb = -15;
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

Arguments Join(std::initializer_list<Arguments> lists) {
    Arguments all;
    for (const Arguments& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

// A scratch folder in which programs run and pass files to each other.
class Session {
public:
    explicit Session(SourceLine where) : where(std::move(where)) {}

    void Put(std::string_view name, std::string_view bytes) const { WriteFile(folder / name, bytes); }
    std::string Take(std::string_view name) const { return ReadFile(folder / name); }

    void PutSamples(std::string_view name, const Waveform& waveform) const {
        const auto& frames = waveform.frames;
        Put(name, {reinterpret_cast<const char*>(frames.data()), frames.size() * sizeof(Waveform::Frame)});
    }

    Waveform TakeSamples(std::string_view name) const {
        const std::string bytes = Take(name);
        Waveform waveform;
        // The division drops an incomplete frame at the end: 20 bytes hold two frames of 8 bytes.
        waveform.frames.resize(bytes.size() / sizeof(Waveform::Frame));
        // Callers can therefore count on at least one frame.
        if (waveform.frames.empty()) throw ContentError(where, "this makes no sound");
        std::memcpy(static_cast<void*>(waveform.frames.data()), bytes.data(),
                    waveform.frames.size() * sizeof(Waveform::Frame));
        return waveform;
    }

    void Sox(const Arguments& input, const Arguments& output, const Arguments& chain = {}) const {
        // -R repeats the same random numbers in every run and --no-dither adds no noise, which
        // keeps results repeatable.
        Run(Join({{"sox", "-R", "--no-dither"}, input, output, chain}));
    }

    void Run(Arguments command) const {
        const bool succeeded = Spawn(command);
        // Read even after success, because a program can complain and still exit with 0. Spawn
        // empties the log at each start, so it holds this command's output alone.
        const std::string log = Take("log");
        for (const std::string_view line : Split(log, '\n')) {
            const std::string lowerCase = ToLower(line);
            for (const std::string_view sign : {"warn", "error", "fail"})
                if (lowerCase.find(sign) != lowerCase.npos) throw ContentError(where, "{}: {}", command[0], line);
        }
        if (!succeeded) throw ContentError(where, "{} failed: {}", command[0], Trim(log));
    }

private:
    bool Spawn(Arguments& command) const {
        std::vector<char*> arguments;
        // The pointers lead into the strings of `command`, which must stay unchanged until the
        // spawn. The list has to end with a null pointer.
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child carries out these actions in order. The folder must change first, since "log"
        // is a relative name, and standard error can copy standard output only once that is open;
        // both then share one log.
        posix_spawn_file_actions_addchdir_np(&actions, folder.Path().c_str());
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "log", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t child = 0;
        const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // posix_spawnp returns the error number itself. A program that cannot start is no mistake
        // in the content, so this is a plain Error without a line.
        if (failure) throw Error("cannot run {} (see packages.txt): {}", command[0], std::strerror(failure));

        int status = 0;
        return waitpid(child, &status, 0) == child && status == 0;
    }

    SourceLine where;
    TemporaryFolder folder;
};

std::string Rate() { return std::to_string(Waveform::kRate); }
// Raw samples have no header, so sox must be told their type, rate and channels for input and
// output alike, ahead of the file name.
Arguments Samples(const std::string& file) { return {"-t", "f32", "-r", Rate(), "-c", "2", file}; }

}  // namespace

Waveform Synthesize(const Arguments& chain, const SourceLine& where) {
    const Session session(where);
    session.Sox({"-r", Rate(), "-c", "1", "-n"}, Samples("out"), chain);
    return session.TakeSamples("out");
}

Waveform ApplyEffects(Waveform input, const Arguments& chain, const SourceLine& where) {
    const Session session(where);
    input.NormalizePeak(kEffectInputPeakDb);
    session.PutSamples("in", input);
    session.Sox(Samples("in"), Samples("out"), chain);
    return session.TakeSamples("out");
}

Waveform Perform(std::string_view score, Room room, const SourceLine& where) {
    const Session session(where);
    session.Put("score.abc", score);
    session.Run({"abc2midi", "score.abc", "-o", "score.mid"});
    // The empty command file keeps a user's own FluidSynth settings out.
    session.Run(Join({{"fluidsynth", "-niq", "-f", "/dev/null", "-r", Rate(), "-T", "raw", "-O", "float", "-F", "out"},
                      {"--chorus=0", room == Room::Hall ? "--reverb=1" : "--reverb=0"},
                      {"-o", "synth.reverb.room-size=0.6", "-o", "synth.reverb.damp=0.4", "-o", "synth.reverb.width=1"},
                      {"-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", kSoundFont, "score.mid"}}));
    Waveform waveform = session.TakeSamples("out");
    waveform.TrimTail();
    return waveform;
}

std::string EncodeOgg(const Waveform& waveform, const SourceLine& where) {
    const Session session(where);
    session.PutSamples("in", waveform);
    session.Sox(Samples("in"), {"--compression", "5", "--comment", "", "out.ogg"});
    return session.Take("out.ogg");
}

Waveform DecodeOgg(std::string_view bytes, const SourceLine& where) {
    const Session session(where);
    session.Put("in.ogg", bytes);
    // Naming the rate and channels of the output lets the decoded frames be compared with the
    // original ones.
    session.Sox({"in.ogg"}, Samples("out"));
    return session.TakeSamples("out");
}

}  // namespace bake
