/*
 * Plans one job for each score and each recipe, both ending in an OGG file. Either way the sound
 * is rendered, freed of its offset, fitted to its loop if it has one, and mastered last to a
 * target level. Scores are read when their job runs, while recipes are read during planning and
 * travel inside the job.
 */
#include "bake/steps/sound_step.h"

#include <cstdlib>

#include "bake/sound/mastering.h"
#include "bake/sound/recipe.h"

namespace bake {
namespace {

// Effects are matched by their loudest moment, music by its loudest phrase, which stays below them.
constexpr Target kEffect = {.levelDb = -19, .stretchSeconds = 0.1};
constexpr Target kMusic = {.levelDb = -22, .stretchSeconds = 3, .loops = true};
constexpr double kLongestRingOutSeconds = 4;

// Some instruments sit off the zero line, which would thump when they start or stop.
Waveform Centred(Waveform waveform, const SourceLine& where) {
    return ApplyEffects(std::move(waveform), {"highpass", "22"}, where);
}

// The recipe's level is added to the common one, so -3 aims at -22 dB. The tail is trimmed before
// the loop is wrapped, and the target is told whether the result loops.
std::string BakeEffect(const Recipe& recipe) {
    Waveform waveform = Centred(recipe.mix.Render(), recipe.mix.where);
    waveform.TrimTail();
    if (recipe.loopSeconds) waveform.WrapInto(*recipe.loopSeconds);
    const Target target{kEffect.levelDb + recipe.levelDb, kEffect.stretchSeconds, recipe.loopSeconds.has_value()};
    return Master(std::move(waveform), target, recipe.mix.where);
}

// The newline put before the prefix makes it match only at the start of a line after the first.
// Text without digits reads as 0, so a missing line, a line without a number and a number below 1
// all end in the same error.
int HeaderNumber(const std::string& score, std::string_view prefix, const SourceLine& where) {
    const size_t at = score.find("\n" + std::string(prefix));
    const int number = at == score.npos ? 0 : std::atoi(score.c_str() + at + 1 + prefix.size());
    if (number <= 0) throw ContentError(where, "the score needs a line \"{}NUMBER\"", prefix);
    return number;
}

std::string BakeMusic(const Path& file) {
    const SourceLine where{file};
    const std::string score = ReadFile(file);
    // A score of 64 beats at 120 a minute takes 60 * 64 / 120 = 32 seconds, which is the length of
    // the loop.
    const double seconds = 60.0 * HeaderNumber(score, "%%beats ", where) / HeaderNumber(score, "Q:1/4=", where);

    Waveform waveform = Centred(Perform(score, Room::Hall, where), where);
    // Notes may ring on past the last beat, so 32 seconds of beats allow a performance of 32 to
    // 36. A shorter or longer one means that the header disagrees with the notes.
    if (waveform.Seconds() < seconds || waveform.Seconds() > seconds + kLongestRingOutSeconds)
        throw ContentError(where, "the score plays for {:.1f} s, but its beats take {:.1f} s", waveform.Seconds(),
                           seconds);
    waveform.WrapInto(seconds);
    return Master(std::move(waveform), kMusic, where);
}

}  // namespace

void PlanSounds(Plan& plan) {
    for (const Path& file : FilesUnder(plan.Content() / "music", ".abc")) {
        const std::string output = "Sound/BGM/" + file.stem().string() + ".ogg";
        plan.Add({.name = output, .inputs = {file}, .run = [=] { return Outputs{{output, BakeMusic(file)}}; }});
    }
    // These jobs list no input files: level, loop length and the description of the mix go into
    // the settings instead, so whatever changes the sound has to show there.
    for (const Recipe& recipe : ReadRecipes(FilesUnder(plan.Content() / "sound", ".sox"))) {
        const std::string output = "Sound/SFX/" + recipe.name + ".ogg";
        plan.Add(
            {.name = output,
             .settings = fmt::format("{} {} {}", recipe.levelDb, recipe.loopSeconds.value_or(0), recipe.mix.Describe()),
             .run = [=] {
                 return Outputs{{output, BakeEffect(recipe)}};
             }});
    }
}

}  // namespace bake
