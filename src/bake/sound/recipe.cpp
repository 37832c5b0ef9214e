/*
 * Turns recipe text into trees of layers and renders them. ReadRecipes gathers the definitions of
 * all files before it expands a sound, so a line may use a name that is defined later or
 * elsewhere. Expand and ReadLayer call each other: one fills in and splits the lines of a body,
 * the other resolves the head of a line, which may lead to another body. Layer::Render then works
 * from the sources up to the mix.
 */
#include "bake/sound/recipe.h"

#include <cmath>
#include <map>

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/core/value_text.h"

namespace bake {
namespace {

// A sound starts at depth 0 and each use inside it adds one, so a cycle of names ends in an error
// at depth 17 instead of recursing forever.
constexpr int kDeepestNesting = 16;

using Values = std::map<std::string, std::string>;

struct Line {
    SourceLine where;
    std::string text;
};

// A "sound" or a "part" before its parameters are filled in.
struct Definition {
    SourceLine where;
    bool isSound = false;
    Values values;
    std::vector<Line> body;
};
using Definitions = std::map<std::string, Definition>;

double Number(std::string_view text, const SourceLine& where) {
    const std::optional<double> number = TryParse<double>(text);
    if (!number) throw ContentError(where, "\"{}\" is not a number", text);
    return *number;
}

double Time(std::string_view text, const SourceLine& where) {
    const double seconds = Number(text, where);
    // Negating the whole range test also refuses NaN, for which both comparisons are false.
    if (!(seconds >= 0 && seconds <= 60)) throw ContentError(where, "{} is not a time of 0 to 60 seconds", text);
    return seconds;
}

// Sorts the words into "name=value" pairs and the rest.
Arguments TakeValues(std::string_view text, Values& values) {
    Arguments rest;
    for (const std::string_view word : Words(text)) {
        const size_t equals = word.find('=');
        if (equals != word.npos && equals > 0)
            values[std::string(word.substr(0, equals))] = word.substr(equals + 1);
        else
            rest.emplace_back(word);
    }
    return rest;
}

// Taking a setting out marks it as understood, so whatever RequireNone still finds afterwards is a
// name that nothing here uses.
std::optional<std::string> Remove(Values& values, const std::string& name) {
    const auto entry = values.extract(name);
    return entry ? std::optional(entry.mapped()) : std::nullopt;
}

void RequireNone(const Values& values, const SourceLine& where) {
    if (!values.empty()) throw ContentError(where, "there is no setting \"{}\" here", values.begin()->first);
}

Definition& Define(Definitions& definitions, const Line& heading) {
    Definition definition{.where = heading.where, .isSound = heading.text.starts_with("sound ")};
    // Pairs in a heading are a sound's settings or a part's parameters with their defaults: "part
    // hit freq=200" gives the name "hit" and the default 200 for freq.
    const Arguments words = TakeValues(heading.text, definition.values);
    if (words.size() < 2 || (!definition.isSound && words[0] != "part"))
        throw ContentError(heading.where, "expected \"sound NAME\", \"part NAME\" or an indented layer");
    const std::string name = fmt::format("{}", fmt::join(words.begin() + 1, words.end(), " "));
    const auto [entry, isNew] = definitions.emplace(name, std::move(definition));
    if (!isNew) throw ContentError(heading.where, "\"{}\" is defined twice", name);
    // A std::map does not move its entries, so the reference stays valid while later headings are
    // added.
    return entry->second;
}

void ReadDefinitions(const Path& file, Definitions& definitions) {
    const std::string content = ReadFile(file);
    Definition* current = nullptr;
    SourceLine where{file, 0};
    for (const std::string_view text : Split(content, '\n')) {
        ++where.line;
        const Line line{where, std::string(Trim(text.substr(0, text.find('#'))))};
        if (line.text.empty()) continue;
        // Looks at the untrimmed text, because indentation alone ties a line to the heading above
        // it.
        if (current && (text[0] == ' ' || text[0] == '\t'))
            current->body.push_back(line);
        else
            current = &Define(definitions, line);
    }
}

std::string FillIn(const Line& line, const Values& values) {
    std::string text = line.text;
    for (size_t at = 0; (at = text.find('$', at)) != text.npos;) {
        // A name ends at the first character that is not a lowercase letter or underscore: with
        // freq=200, "$freq2" becomes "2002". The minimum covers a name that runs to the end of the
        // text.
        const size_t end = std::min(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz_", at + 1), text.size());
        const auto value = values.find(text.substr(at + 1, end - at - 1));
        if (value == values.end()) throw ContentError(line.where, "{} has no value", text.substr(at, end - at));
        text.replace(at, end - at, value->second);
        // Continues after the inserted value, so a dollar sign inside it is not expanded again.
        at += value->second.size();
    }
    return text;
}

void Place(Layer& layer, Values& values) {
    if (const auto times = Remove(values, "at")) {
        layer.starts.clear();
        for (const std::string_view time : Split(*times, ',')) layer.starts.push_back(Time(time, layer.where));
    }
    layer.gainDb = static_cast<float>(Number(Remove(values, "gain").value_or("0"), layer.where));
    layer.pan = static_cast<float>(Number(Remove(values, "pan").value_or("0"), layer.where));
}

Layer Expand(const Definitions& definitions, const Definition& definition, const Values& values, int depth);

// The head of a line names a part, a sound or a source.
Layer ReadLayer(const Definitions& definitions, std::string_view head, const SourceLine& where, int depth) {
    Values given;
    Layer layer{.where = where, .source = TakeValues(head, given)};
    if (layer.source.empty()) throw ContentError(where, "the layer names nothing to play");
    // Runs before parameters are matched, so at, gain and pan always place the layer and never
    // reach a part's parameters of the same name.
    Place(layer, given);

    if (const auto used = definitions.find(layer.source[0]); used != definitions.end() && layer.source.size() == 1) {
        // A sound's own values, level and loop, belong to its recipe and have no effect when it
        // serves as a layer. A part starts from its defaults, and only names listed there can be
        // overridden; the rest stay in `given` and are refused below.
        Values values = used->second.isSound ? Values{} : used->second.values;
        for (auto& [name, value] : values) value = Remove(given, name).value_or(value);
        layer.layers.push_back(Expand(definitions, used->second, values, depth + 1));
    } else if (layer.source.size() == 1) {
        throw ContentError(where, "there is no part or sound \"{}\"", layer.source[0]);
    }
    RequireNone(given, where);
    return layer;
}

Layer Expand(const Definitions& definitions, const Definition& definition, const Values& values, int depth) {
    if (depth > kDeepestNesting) throw ContentError(definition.where, "this uses itself");
    Layer mix{.where = definition.where};
    for (const Line& line : definition.body) {
        // Filling in comes before splitting, so a line inside a part can hand its own parameter
        // on, as in "freq=$freq".
        const std::string text = FillIn(line, values);
        const std::vector<std::string_view> stages = Split(text, '|');
        // A line that begins with a bar filters the whole mix.
        Layer& layer =
            stages[0].empty() ? mix : mix.layers.emplace_back(ReadLayer(definitions, stages[0], line.where, depth));
        // The mix applies its own effects after adding up its layers, so a line that starts with a
        // bar also filters the layers written below it.
        for (size_t i = 1; i < stages.size(); ++i) {
            const std::vector<std::string_view> words = Words(stages[i]);
            layer.effects.emplace_back(words.begin(), words.end());
        }
    }
    // Render takes a layer without layers of its own for a source, and the mix has no source words
    // to play.
    if (mix.layers.empty()) throw ContentError(definition.where, "this has no layers");
    return mix;
}

// Silence follows the notes, so that a fade may be longer than they are.
Waveform Play(std::string_view tempo, std::string_view setup, std::string_view notes, const SourceLine& where) {
    constexpr std::string_view kTune = "X:1\nM:none\nL:1/8\nQ:1/4={}\nK:C\n%%MIDI beat 110 110 110 1\n{}\n{}\n";
    Waveform played = Perform(fmt::format(kTune, tempo, setup, notes), Room::Dry, where);
    played.frames.resize(played.frames.size() + Waveform::kRate);
    return played;
}

// "play PROGRAM TEMPO NOTES...", "drum KEY SECONDS", or anything else for sox.
Waveform RenderSource(const Arguments& source, const SourceLine& where) {
    if (source[0] == "play" && source.size() >= 4) {
        const std::string notes = fmt::format("{}", fmt::join(source.begin() + 3, source.end(), " "));
        return Play(source[2], "%%MIDI program " + source[1], notes, where);
    }
    if (source[0] == "drum" && source.size() == 3) {
        // At tempo 60 a quarter note lasts one second and the unit, an eighth, half a second. A
        // time of 0.25 gives C16/32, which is half a unit and so 0.25 seconds.
        const std::string note = fmt::format("C{}/32", std::lround(Time(source[2], where) * 64));
        return Play("60", "%%MIDI channel 10\n%%MIDI drummap C " + source[1], note, where);
    }
    return Synthesize(source, where);
}

}  // namespace

Waveform Layer::Render() const {
    Waveform result = layers.empty() ? RenderSource(source, where) : Waveform();
    for (const Layer& layer : layers) {
        Waveform heard = layer.Render();
        // Evens out how loud the layers came out, so that their gains compare on one scale. One
        // rendering serves all the starts.
        heard.NormalizePeak(0);
        for (const double start : layer.starts) result.Add(heard, start, layer.gainDb, layer.pan);
    }
    for (const Arguments& chain : effects) result = ApplyEffects(std::move(result), chain, where);
    return result;
}

// `where` stays out of the text, so moving a recipe to other lines does not change it.
std::string Layer::Describe() const {
    std::string text =
        fmt::format("{} at {} gain {} pan {}", fmt::join(source, " "), fmt::join(starts, ","), gainDb, pan);
    for (const Layer& layer : layers) text += "(" + layer.Describe() + ")";
    for (const Arguments& chain : effects) text += fmt::format("|{}", fmt::join(chain, " "));
    return text;
}

std::vector<Recipe> ReadRecipes(const std::vector<Path>& files) {
    Definitions definitions;
    for (const Path& file : files) ReadDefinitions(file, definitions);

    std::vector<Recipe> recipes;
    // The map runs in name order, so the recipes do too, whatever the order of the files. Parts
    // are expanded only where a sound uses them, with the values of that use.
    for (const auto& [name, definition] : definitions) {
        if (!definition.isSound) continue;
        Values values = definition.values;
        Recipe recipe{.name = name, .mix = Expand(definitions, definition, {}, 0)};
        recipe.levelDb = static_cast<float>(Number(Remove(values, "level").value_or("0"), definition.where));
        if (const auto loop = Remove(values, "loop")) recipe.loopSeconds = Time(*loop, definition.where);
        RequireNone(values, definition.where);
        recipes.push_back(std::move(recipe));
    }
    return recipes;
}

}  // namespace bake
