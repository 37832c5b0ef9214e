/*
 * Expands a scene or template into object trees in which constants, styles, parts, includes and
 * repeats are resolved. ExpandInto decides by tag what becomes of an element and recurses through
 * ExpandChildren; a part or an include goes to Use, which expands its body with the names of the
 * place that defines it, then lets Amend lay over it what the caller wrote. A Scope carries the
 * visible definitions, the parameters and the depth. Documents and definitions are cached by
 * resource, and definitions point into the cached documents, so those nodes must stay where they
 * are.
 */
#include "engine/markup/expander.h"

#include <algorithm>
#include <cctype>

#include "engine/core/strings.h"
#include "engine/core/value_text.h"
#include "engine/io/resources.h"
#include "engine/markup/object_attributes.h"
#include "engine/scene/engine.h"

namespace {

// Entering a constant, style or part adds one to the depth of the scope. Beyond this limit it is
// taken for a cycle, so finite nesting has to stay within it too.
constexpr int kMaxDepth = 40;
constexpr const char* kKitFolder = "Templates/Kit";

bool IsDefinition(const MarkupNode& node) { return node.tag == "const" || node.tag == "style" || node.tag == "part"; }
// Only an empty text and "false" count as false; "0" is true.
bool IsTrue(std::string_view value) { return !value.empty() && value != "false"; }
std::string TemplateResource(std::string_view path) { return fmt::format("Templates/{}.xml", path); }

// The nearest object of that name under `node`.
MarkupNode* FindObject(MarkupNode& node, std::string_view name) {
    // All direct children are compared before any is entered. Below them, the first branch that
    // holds the name wins.
    for (MarkupNode& child : node.children) {
        const MarkupAttribute* childName = child.tag == "object" ? child.Find("name") : nullptr;
        if (childName && childName->value == name) return &child;
    }
    for (MarkupNode& child : node.children) {
        if (MarkupNode* found = FindObject(child, name)) return found;
    }
    return nullptr;
}

// Replaces the `<slot/>` under `node` by `content`; false when there is none.
bool FillSlot(MarkupNode& node, std::vector<MarkupNode>& content) {
    const auto slot = std::ranges::find(node.children, "slot", &MarkupNode::tag);
    if (slot == node.children.end()) {
        // Stops at the first slot that is filled, since the content has been moved out by then.
        return std::ranges::any_of(node.children, [&](MarkupNode& child) { return FillSlot(child, content); });
    }
    // Erasing gives the position after the slot, so the content lands between the slot's former
    // neighbours. Empty content just removes the slot.
    std::ranges::move(content, std::inserter(node.children, node.children.erase(slot)));
    return true;
}

void MergeComponent(MarkupNode& object, MarkupNode component) {
    // Components are matched by tag: a second one of the same tag overrides attributes of the
    // first and appends its children, rather than standing beside it.
    const auto existing = std::ranges::find(object.children, component.tag, &MarkupNode::tag);
    if (existing == object.children.end()) return object.children.push_back(std::move(component));
    for (MarkupAttribute& attribute : component.attributes) existing->Set(std::move(attribute));
    std::ranges::move(component.children, std::back_inserter(existing->children));
}

// What the object itself does not understand is a field of its first component.
void SetAttribute(MarkupNode& object, MarkupAttribute attribute) {
    const auto first = std::ranges::find_if(object.children, &MarkupNode::IsComponent);
    const bool isField = !IsObjectAttribute(attribute.name) && first != object.children.end();
    (isField ? *first : object).Set(std::move(attribute));
}

// Adds to an expanded part what was written where it is used.
void Amend(MarkupNode& object, MarkupNode use) {
    // A part's usual size would otherwise be added to that of the parent it now fills.
    if (const MarkupAttribute* anchor = use.Find("anchor"); anchor && anchor->value == "fill") object.Take("size");
    // Comes before the children are merged, so an object without a component keeps these
    // attributes itself instead of passing them to a component that the use adds.
    for (MarkupAttribute& attribute : use.attributes) SetAttribute(object, std::move(attribute));

    std::vector<MarkupNode> content;
    for (MarkupNode& child : use.children) {
        if (child.IsComponent()) {
            MergeComponent(object, std::move(child));
        } else if (child.tag == "edit") {
            // Taken out, or the recursive call would set it on the target as an attribute.
            // "Panel/Title" finds Panel at any depth, then Title anywhere under it.
            const std::string path = child.Take("path");
            MarkupNode* target = &object;
            for (const std::string_view name : Split(path, '/')) target = target ? FindObject(*target, name) : nullptr;
            if (!target) throw MarkupError(child.where, fmt::format("no object \"{}\" to edit", path));
            Amend(*target, std::move(child));
        } else {
            content.push_back(std::move(child));
        }
    }
    // An edit without content leaves the target's slot for a later use to fill. Any other use
    // settles the slot, even with nothing; without a slot, its content goes after the existing
    // children.
    const bool keepsSlot = use.tag == "edit" && content.empty();
    if (!keepsSlot && !FillSlot(object, content)) std::ranges::move(content, std::back_inserter(object.children));
}

}  // namespace

const Expander::Definitions::Entry* Expander::Definitions::Find(std::string_view tag, std::string_view name) const {
    // The tag is part of the key, so a style and a part can share a name. Own entries are tried
    // before the fallback and therefore hide those of the kit folder.
    const auto found = entries.find(fmt::format("{} {}", tag, name));
    if (found != entries.end()) return &found->second;
    return fallback ? fallback->Find(tag, name) : nullptr;
}

const MarkupNode& Expander::Document(const std::string& resource) {
    auto found = documents.find(resource);
    if (found == documents.end()) {
        found = documents.emplace(resource, MarkupNode::Parse(Service<Resources>().Read(resource), resource)).first;
    }
    return found->second;
}

std::vector<MarkupNode> Expander::Expand(const std::string& resource) {
    const MarkupNode& document = Document(resource);
    if (document.tag == "scene") return ExpandChildren(document, {&DefinitionsOf(resource)});
    if (document.tag != "template") throw MarkupError(document.where, "expected <scene> or <template>");
    // A template opened by itself is treated like an include without attributes, so its parameters
    // take their defaults.
    return {Use(document, DefinitionsOf(resource), {.tag = "include", .where = document.where}, {&Kit()})};
}

const Expander::Definitions& Expander::Kit() {
    const auto [kit, isNew] = definitions.try_emplace(kKitFolder);
    if (isNew) {
        // All files in the folder fill one set, so a name may be defined only once among them.
        for (const std::string& resource : Service<Resources>().List(kKitFolder))
            Collect(Document(resource), kit->second);
    }
    return kit->second;
}

const Expander::Definitions& Expander::DefinitionsOf(const std::string& resource) {
    // The entry exists before it is filled, so kits that import each other do not recurse forever:
    // the inner request gets what has been collected so far. Filling may add further entries, so
    // the container must keep this iterator valid meanwhile.
    const auto [own, isNew] = definitions.try_emplace(resource);
    if (isNew) {
        own->second.fallback = &Kit();
        Collect(Document(resource), own->second);
    }
    return own->second;
}

void Expander::Collect(const MarkupNode& document, Definitions& into) {
    for (const MarkupNode& node : document.children) {
        if (node.tag == "import") {
            const MarkupAttribute& kit = node.Require("kit");
            const auto imported = Blaming(kit, [&] { return DefinitionsOf(TemplateResource(kit.value)).entries; });
            // The copies keep their home, so an imported part still finds the constants of its own
            // kit. Insert skips names that are already present, so the earlier one stays; a
            // definition further down with an imported name is reported as defined twice.
            into.entries.insert(imported.begin(), imported.end());
        } else if (IsDefinition(node)) {
            const std::string key = node.tag + " " + node.Require("name").value;
            if (!into.entries.emplace(key, Definitions::Entry{&node, &into}).second) {
                throw MarkupError(node.where, key + " is defined twice");
            }
        } else if (document.tag == "kit") {
            throw MarkupError(node.where, "a kit holds only constants, styles, parts and imports");
        }
    }
}

std::string Expander::Substitute(const MarkupAttribute& attribute, const Scope& scope) const {
    if (scope.depth > kMaxDepth) throw MarkupError(attribute.where, "a definition uses itself");
    std::string result;
    std::string_view rest = attribute.value;
    // With kind set to gold, "Icon_${kind}_2" gives "Icon_gold_2". Without the braces the name
    // would run on to "kind_2", because underscores and digits belong to names.
    for (size_t sign = rest.find('$'); sign != rest.npos; sign = rest.find('$')) {
        result += rest.substr(0, sign);
        rest.remove_prefix(sign + 1);
        const bool braced = rest.starts_with('{');
        rest.remove_prefix(braced);
        const auto end = std::ranges::find_if(rest, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        const std::string_view name(rest.begin(), end);
        // Drops the closing brace along with the name; the minimum covers a text that ends before
        // one.
        rest.remove_prefix(std::min(rest.size(), name.size() + braced));

        // A parameter hides a constant of the same name. Its value is inserted as it is, and a "$"
        // within it is not looked at again.
        if (const auto parameter = scope.parameters.find(name); parameter != scope.parameters.end()) {
            result += parameter->second;
        } else if (const Definitions::Entry* constant = scope.definitions->Find("const", name)) {
            // The constant is read where it was defined and without parameters, so it can build on
            // constants visible there but not on anything of the caller.
            result += Substitute(constant->node->Require("value"), {constant->home, {}, scope.depth + 1});
        } else {
            throw MarkupError(attribute.where, fmt::format("unknown name ${}", name));
        }
    }
    return result.append(rest);
}

// The element without its children, its values filled in.
MarkupNode Expander::Instantiate(const MarkupNode& source, const Scope& scope) const {
    MarkupNode node{.tag = source.tag, .where = source.where};
    for (const MarkupAttribute& attribute : source.attributes) {
        // An attribute that was written empty is kept; only one that became empty is dropped.
        std::string value = Substitute(attribute, scope);
        // A parameter that was not given leaves the field at its default.
        if (value.empty() && !attribute.value.empty()) continue;
        node.attributes.push_back({attribute.name, std::move(value), attribute.where});
    }
    return node;
}

// What is written on the element wins over its styles, and a later style over an earlier one.
void Expander::ApplyStyles(MarkupNode& node, const Scope& scope) const {
    if (scope.depth > kMaxDepth) throw MarkupError(node.where, "a style uses itself");
    const std::string styles = node.Take("style");
    const std::vector<std::string_view> names = Words(styles);
    // Runs from the last style to the first and adds only what is missing. If "base big" both set
    // a size, big comes first and its size stays.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const Definitions::Entry* entry = scope.definitions->Find("style", *name);
        if (!entry) throw MarkupError(node.where, fmt::format("unknown style \"{}\"", *name));
        const Scope home{entry->home, {}, scope.depth + 1};
        MarkupNode style = Instantiate(*entry->node, home);
        // This is the name of the style, which must not become the name of the element.
        style.Take("name");
        // Resolved before the copying below, so the styles a style builds on rank under its own
        // attributes but above styles listed earlier on the element.
        ApplyStyles(style, home);
        for (MarkupAttribute& attribute : style.attributes) {
            if (!node.Find(attribute.name)) node.attributes.push_back(std::move(attribute));
        }
    }
}

Expander::Nodes Expander::ExpandChildren(const MarkupNode& source, const Scope& scope, bool areFields) {
    Nodes nodes;
    for (const MarkupNode& child : source.children) ExpandInto(nodes, child, scope, areFields);
    return nodes;
}

void Expander::ExpandInto(Nodes& out, const MarkupNode& source, const Scope& scope, bool isField) {
    // Inside a component, children are data, so there a tag such as "style" is an ordinary field
    // and not a definition.
    if (!isField && (IsDefinition(source) || source.tag == "import")) return;
    const MarkupAttribute* condition = source.Find("if");
    const MarkupAttribute* exception = source.Find("unless");
    // Decided before anything else is substituted, so an element left out cannot fail over an
    // unknown name inside it. A condition of "$title" holds when the title is neither empty nor
    // "false".
    if (condition && !IsTrue(Substitute(*condition, scope))) return;
    if (exception && IsTrue(Substitute(*exception, scope))) return;

    MarkupNode node = Instantiate(source, scope);
    node.Take("if");
    node.Take("unless");
    // Leaves before the children are expanded, because they need a fresh expansion with other
    // parameters on each turn.
    if (node.tag == "repeat") return Repeat(out, std::move(node), source, scope, isField);

    // The children are expanded in the scope of the place where they are written, so content given
    // to a part sees the caller's parameters and not those of the part.
    node.children = ExpandChildren(source, scope, isField || node.IsComponent());
    if (isField || node.IsComponent() || node.tag == "object" || node.tag == "edit" || node.tag == "slot") {
        ApplyStyles(node, scope);
        out.push_back(std::move(node));
    } else if (node.tag == "include") {
        // A copy, because the next line removes the attribute while its value and place are still
        // needed.
        const MarkupAttribute path = node.Require("template");
        node.Take("template");
        const std::string resource = TemplateResource(path.value);
        const MarkupNode& included = *Blaming(path, [&] { return &Document(resource); });
        out.push_back(Use(included, DefinitionsOf(resource), std::move(node), scope));
    } else if (const Definitions::Entry* part = scope.definitions->Find("part", node.tag)) {
        out.push_back(Use(*part->node, *part->home, std::move(node), scope));
    } else {
        throw MarkupError(node.where, fmt::format("unknown part <{}>", node.tag));
    }
}

// The scope is taken by value, so the parameters set on each turn do not reach the elements after
// the repeat.
void Expander::Repeat(Nodes& out, MarkupNode head, const MarkupNode& source, Scope scope, bool areFields) {
    const auto number = [](const MarkupAttribute& a) { return Blaming(a, [&] { return Parse<int>(a.value); }); };
    const MarkupAttribute* each = head.Find("each");
    const std::vector<std::string_view> items = each ? Words(each->value) : std::vector<std::string_view>();
    const int count = each ? static_cast<int>(items.size()) : number(head.Require("count"));
    const int from = head.Find("from") ? number(*head.Find("from")) : 0;
    const std::vector<std::string_view> names =
        Words(head.Find("as") ? std::string_view(head.Find("as")->value) : "item");

    for (int i = 0; i < count; ++i) {
        // With from at 1 and a count of 3, $i runs through 1, 2 and 3.
        scope.parameters["i"] = std::to_string(from + i);
        if (each) {
            const std::vector<std::string_view> values = Split(items[i], ':');
            if (values.size() != names.size()) throw MarkupError(head.where, "each item needs one value per name");
            // For the item "gold:10" and the names "kind amount", $kind is gold and $amount is 10.
            for (size_t n = 0; n < names.size(); ++n) scope.parameters[std::string(names[n])] = values[n];
        }
        std::ranges::move(ExpandChildren(source, scope, areFields), std::back_inserter(out));
    }
}

// The attributes of a part or template are its parameters with their defaults.
MarkupNode Expander::Use(const MarkupNode& part, const Definitions& home, MarkupNode use, const Scope& scope) {
    if (scope.depth > kMaxDepth) throw MarkupError(use.where, fmt::format("<{}> contains itself", use.tag));
    // Applied before the parameters are read, so that a style can supply them too. A part that
    // declares a style parameter receives the text itself and decides where to use it.
    if (!part.Find("style")) ApplyStyles(use, scope);

    Scope inner{&home, {}, scope.depth + 1};
    for (const MarkupAttribute& parameter : part.attributes) {
        if (parameter.name == "name") continue;
        // Taking the value keeps it from being set on the object by Amend, which gets only what is
        // not a parameter. A default is read in the inner scope, so it can refer to parameters
        // declared before it.
        std::string value = use.Find(parameter.name) ? use.Take(parameter.name) : Substitute(parameter, inner);
        inner.parameters[parameter.name] = std::move(value);
    }

    Nodes body = ExpandChildren(part, inner);
    // The caller puts one node in place of the use, and Amend needs a single object to work on.
    if (body.size() != 1 || body[0].tag != "object")
        throw MarkupError(part.where, "expected exactly one object inside");
    // From here on the object carries the place of its use, not that of the definition.
    body[0].where = use.where;
    Amend(body[0], std::move(use));
    return std::move(body[0]);
}
