/*
 * Walks the source XML depth first and builds a second document in which the control elements are
 * replaced by what they produce. Each node goes through Expand, which guards depth and adds
 * locations to errors, and Dispatch, which picks the handler; handlers return to Expand for their
 * children. Scopes nest along the walk, while tables, parts, read files and the dice are shared by
 * all of it, so document order matters: a table or part must come before its use.
 */
#include "bake/art/expander.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace bake {
namespace {

constexpr int kMaxDepth = 200;

// The attribute is read as it stands, without formulas, so that Sources can find the same files
// without expanding anything. Normalising gives "a/../b.xml" and "b.xml" one path, on which the
// checks for repeated files rely.
Path IncludedFile(const XmlFile& from, pugi::xml_node include) {
    Path file = (from.File().parent_path() / include.attribute("file").value()).lexically_normal();
    if (!std::filesystem::is_regular_file(file)) {
        throw ContentError(from.Where(include), "there is no file {}", file.string());
    }
    return file;
}

void CollectSources(const Path& file, std::vector<Path>& sources) {
    // A file is listed before its includes are followed, so files that include each other end
    // here.
    if (std::find(sources.begin(), sources.end(), file) != sources.end()) return;
    sources.push_back(file);
    const XmlFile xml(file);
    for (const pugi::xml_node include : xml.Root().children("include")) {
        CollectSources(IncludedFile(xml, include), sources);
    }
}

}  // namespace

ExpandedXml::ExpandedXml(const Path& file, const Scope& values) {
    // Sources point to these files for as long as the object lives. A deque leaves its elements in
    // place when it grows at the end, so those pointers stay good as includes are added.
    const XmlFile& xml = files.emplace_back(file.lexically_normal());
    Scope scope{&values};
    Expand({&xml, xml.Root()}, scope, result);
}

std::vector<Path> ExpandedXml::Sources(const Path& file) {
    std::vector<Path> sources;
    CollectSources(file.lexically_normal(), sources);
    return sources;
}

// Only elements made by Copy have an origin; for any other node `at` throws.
SourceLine ExpandedXml::Where(pugi::xml_node element) const {
    const Source& origin = origins.at(element.internal_object());
    return origin.file->Where(origin.node);
}

void ExpandedXml::Expand(Source source, Scope& scope, pugi::xml_node target) {
    try {
        // Depth counts every nested node, not only parts, so ordinary nesting uses up the same
        // limit.
        if (++depth > kMaxDepth) throw Error("a part places itself without end");
        Dispatch(source, scope, target);
        --depth;
    } catch (const ContentError&) {
        // An error that already has a location passes through unchanged, so the innermost node is
        // reported and not each one around it.
        throw;
    } catch (const Error& error) {
        throw ContentError(source.file->Where(source.node), "{}", error.what());
    }
}

void ExpandedXml::ExpandChildren(Source parent, Scope& scope, pugi::xml_node target) {
    for (const pugi::xml_node child : parent.node) Expand({parent.file, child}, scope, target);
}

void ExpandedXml::Dispatch(Source source, Scope& scope, pugi::xml_node target) {
    const pugi::xml_node node = source.node;
    const std::string_view name = node.name();
    if (node.type() != pugi::node_element) {
        target.append_child(pugi::node_pcdata).set_value(Substitute(node.value(), scope, dice).c_str());
    } else if (name == "include") {
        Include(source, scope, target);
    } else if (name == "let") {
        // Binding into the scope being read lets a later attribute use an earlier one, and lets
        // following siblings see the values. Neither <if> nor <include> opens a scope, so a <let>
        // inside them stays known after them; one inside a copied element ends with it.
        Bind(node, scope, scope);
    } else if (name == "table" || name == "part") {
        auto& known = name == "table" ? tables : parts;
        const std::string id = Value(node, "id", scope);
        // The content is only remembered here and is expanded at each use, with the values known
        // there. Ids are shared by all files, whatever the scope.
        if (!known.emplace(id, source).second) throw Error("there is already a {} \"{}\"", name, id);
    } else if (name == "each") {
        Each(source, scope, target);
    } else if (name == "if") {
        if (ToNumber(Value(node, "test", scope)) != 0) ExpandChildren(source, scope, target);
    } else if (name == "place") {
        Place(source, scope, target);
    } else {
        Copy(source, scope, target);
    }
}

// Attributes are substituted before the dice change, so an element's own name and attributes still
// roll the previous dice. The new dice serve its content and whatever follows, until the next
// name.
void ExpandedXml::Copy(Source source, const Scope& scope, pugi::xml_node target) {
    pugi::xml_node copy = target.append_child(source.node.name());
    origins.emplace(copy.internal_object(), source);
    for (const pugi::xml_attribute attribute : source.node.attributes()) {
        copy.append_attribute(attribute.name()) = Substitute(attribute.value(), scope, dice).c_str();
    }
    // Whatever has a name rolls its own dice, so that editing one sprite does not reshuffle the next.
    if (const pugi::xml_attribute name = copy.attribute("name")) dice = Dice(name.value());
    Scope inner{&scope};
    ExpandChildren(source, inner, copy);
}

void ExpandedXml::Include(Source source, Scope& scope, pugi::xml_node target) {
    // Sources looks for includes only there; one placed deeper would be missing from a job's
    // inputs.
    if (source.node.parent() != source.file->Root()) throw Error("<include> belongs directly inside the root element");
    const Path file = IncludedFile(*source.file, source.node);
    // Each file is expanded once, at its first include. The main file is in the list too, so a
    // circle of includes ends.
    if (std::any_of(files.begin(), files.end(), [&](const XmlFile& read) { return read.File() == file; })) return;
    const XmlFile& xml = files.emplace_back(file);
    ExpandChildren({&xml, xml.Root()}, scope, target);
}

void ExpandedXml::Each(Source source, const Scope& scope, pugi::xml_node target) {
    const pugi::xml_node node = source.node;
    const auto repeatWith = [&](std::string value) {
        Scope inner{&scope, {{node.attribute("as").as_string("i"), std::move(value)}}};
        ExpandChildren(source, inner, target);
    };

    if (node.attribute("count")) {
        const double count = ToNumber(Value(node, "count", scope));
        // The count is evaluated once, before the first round. Indices start at 0, and a fraction
        // adds a round: 2.5 gives 0, 1 and 2.
        for (int index = 0; index < count; ++index) repeatWith(std::to_string(index));
    } else if (node.attribute("in")) {
        const std::string list = Value(node, "in", scope);
        for (const std::string_view word : Words(list)) repeatWith(std::string(word));
    } else {
        const std::string id = Value(node, "of", scope);
        const auto table = tables.find(id);
        if (table == tables.end()) throw Error("unknown table \"{}\"", id);
        for (const pugi::xml_node row : table->second.node.children("row")) {
            Scope inner{&scope};
            // The table's own attributes are defaults for its rows: they are bound first, and a
            // row's attribute of the same name replaces them. They are evaluated again for every
            // row, so a formula that rolls dice rolls anew.
            Bind(table->second.node, inner, inner, "id");
            Bind(row, inner, inner);
            ExpandChildren(source, inner, target);
        }
    }
}

void ExpandedXml::Place(Source source, const Scope& scope, pugi::xml_node target) {
    const std::string id = Value(source.node, "part", scope);
    const auto part = parts.find(id);
    if (part == parts.end()) throw Error("unknown part \"{}\"", id);
    Scope inner{&scope};
    // Arguments are evaluated in the caller's scope and stored in the part's, so an argument x
    // whose formula uses x means the caller's x.
    Bind(source.node, scope, inner, "part");
    for (const pugi::xml_attribute fallback : part->second.node.attributes()) {
        // Only arguments given to this <place> displace a fallback. A variable of the same name
        // around it does not, as `values` holds just this scope's own. Fallbacks are evaluated in
        // order and may use the arguments and earlier fallbacks.
        if (fallback.name() == std::string_view("id") || inner.values.contains(fallback.name())) continue;
        inner.values[fallback.name()] = Substitute(fallback.value(), inner, dice);
    }
    ExpandChildren(part->second, inner, target);
}

void ExpandedXml::Bind(pugi::xml_node node, const Scope& from, Scope& into, std::string_view except) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (attribute.name() != except) into.values[attribute.name()] = Substitute(attribute.value(), from, dice);
    }
}

std::string ExpandedXml::Value(pugi::xml_node node, const char* attribute, const Scope& scope) {
    if (!node.attribute(attribute)) throw Error("<{}> needs \"{}\"", node.name(), attribute);
    return Substitute(node.attribute(attribute).value(), scope, dice);
}

}  // namespace bake
