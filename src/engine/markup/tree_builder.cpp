/*
 * Turns expanded markup into live objects in two passes. `BuildObject` first creates the whole
 * tree and adds its components, noting each with its node, and only then does `FieldFiller` fill
 * them, since a reference may name an object that is written later. Filling follows each field's
 * type: text goes through `FromText`, child elements through `FromElement`, and both recurse into
 * element types. References are looked up from the component's owner outwards to the parent given
 * to `BuildTree`.
 */
#include "engine/markup/tree_builder.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/markup/markup_node.h"
#include "engine/markup/object_attributes.h"
#include "engine/markup/templates.h"
#include "engine/scene/component.h"

namespace {

using Kind = FieldType::Kind;

constexpr std::string_view kTemplatePrefix = "template:";

// Fills the fields of the components of one object.
class FieldFiller {
public:
    FieldFiller(Object& object, const Object& top) : object(object), top(top) {}

    void FillRecord(const MarkupNode& node, const std::vector<Field>& fields) const {
        const auto requireField = [&](const std::string& name, const SourceLine& where) {
            if (std::ranges::count(fields, name, &Field::name) > 0) return;
            throw MarkupError(where, fmt::format("{} has no field \"{}\"", node.tag, name));
        };
        // Names are checked against the fields first, since the loop below goes by field and would
        // silently pass over a misspelt one.
        for (const MarkupAttribute& attribute : node.attributes) requireField(attribute.name, attribute.where);
        for (const MarkupNode& child : node.children) requireField(child.tag, child.where);
        for (const Field& field : fields) FillField(node, field);
    }

private:
    void FillField(const MarkupNode& node, const Field& field) const {
        const MarkupAttribute* attribute = node.Find(field.name);
        if (attribute) Blaming(*attribute, [&] { FromText(attribute->value, field.value, *field.type); });

        // Counts the elements of this field alone. Index 0 makes `FromElement` clear the list, so
        // elements replace the defaults and also a list given as an attribute.
        size_t count = 0;
        for (const MarkupNode& child : node.children) {
            if (child.tag == field.name) FromElement(child, count++, field.value, *field.type);
        }

        if (field.type->kind != Kind::Reference) return;
        // Without an attribute, a reference binds to an object below that has the field's own
        // name. A failed attempt is no error yet: the next line accepts it if the field is
        // optional or already has a target.
        if (!attribute) Bind(object.FindBelow(field.name), field.value, *field.type);
        if (field.optional || field.type->target(field.value)) return;
        throw MarkupError(node.where, fmt::format("{}.{} is not bound to any {}", node.tag, field.name,
                                                  ClassName(*field.type->targetClass)));
    }

    void FromText(std::string_view text, void* value, const FieldType& type) const {
        switch (type.kind) {
            case Kind::Reference:
                // "none" skips the lookup and, as an attribute, the search by field name too. A
                // field that is not optional still has to have a target afterwards.
                if (text != "none") BindOrThrow(Resolve(text), text, value, type);
                return;
            // Adding the entry gives the optional a value, which is then parsed as its element
            // type.
            case Kind::Optional: return FromText(text, type.add(value, 0, ""), type.element());
            case Kind::List: return ListFromText(text, value, type);
            case Kind::Record:
            case Kind::Map: throw Error("must be written as an element");
            default: return type.parse(value, text);
        }
    }

    void ListFromText(std::string_view text, void* list, const FieldType& type) const {
        type.clear(list);
        size_t count = 0;
        for (const std::string_view word : Words(text)) {
            // Only lists of references expand a trailing star; in other lists it stays part of the
            // word. With objects Cell1 and Cell2, "Title Cell*" gives three entries, numbered on
            // through `count`.
            if (type.element().kind != Kind::Reference || !word.ends_with('*')) {
                FromText(word, type.add(list, count++, ""), type.element());
                continue;
            }
            for (Object* match : Matching(word.substr(0, word.size() - 1))) {
                BindOrThrow(match, match->Name(), type.add(list, count++, ""), type.element());
            }
        }
    }

    // Each element named after a list or map adds one entry to it.
    void FromElement(MarkupNode element, size_t index, void* value, const FieldType& type) const {
        if (type.kind == Kind::Record) return FillRecord(element, FieldsOf(value, type));
        // A type without `add` holds a single value, which the element must give in its "value"
        // attribute.
        if (!type.add) {
            const MarkupAttribute& text = element.Require("value");
            return Blaming(text, [&] { FromText(text.value, value, type); });
        }
        if (index == 0) type.clear(value);
        // The key is taken out of the element, which is why that is passed by value: a record
        // entry would otherwise reject "key" as an unknown field. The made-up attribute carries
        // the element's tag and line, so that a failing `add` is reported there.
        const MarkupAttribute key{element.tag, type.kind == Kind::Map ? element.Take("key") : "", element.where};
        void* entry = Blaming(key, [&] { return type.add(value, index, key.value); });
        // For a list inside a list or map, "value" holds the whole inner list: "1 2 3" gives three
        // numbers. The call below would treat the element as one inner entry and parse all of it
        // as a single number.
        if (const MarkupAttribute* text = element.Find("value"); text && type.element().kind == Kind::List) {
            return Blaming(*text, [&] { FromText(text->value, entry, type.element()); });
        }
        FromElement(std::move(element), 0, entry, type.element());
    }

    // The nearest object of that name: under this object first, then under each ancestor in turn.
    Object* Resolve(std::string_view path) const {
        if (path.starts_with(kTemplatePrefix)) return Service<Templates>().Find(path.substr(kTemplatePrefix.size()));
        // The whole path is tried anew from each base. For "Row/Label", a base with a Row but no
        // Label in it counts as a miss, and the search moves one object outwards.
        for (Object* base = &object; base; base = Outward(*base)) {
            Object* found = base;
            for (const std::string_view name : Split(path, '/')) {
                // Once a step fails, `found` stays null and the remaining names are skipped.
                if (!found || name == ".") continue;
                found = name == ".." ? found->Parent() : found->FindBelow(name).Get();
            }
            if (found) return found;
            // `top` is itself searched before the walk ends.
            if (base == &top) break;
        }
        return nullptr;
    }

    // "Cell*" or "Row/Cell*": the objects whose names start so, in tree order.
    std::vector<Object*> Matching(std::string_view pattern) const {
        // Without a slash, `npos + 1` wraps to 0 and the whole pattern is the prefix. "Row/Cell"
        // looks for "Cell" below the object that "Row" resolves to.
        const size_t slash = pattern.rfind('/');
        const std::string_view prefix = pattern.substr(slash + 1);
        Object* base = slash == pattern.npos ? &object : Resolve(pattern.substr(0, slash));
        std::vector<Object*> matches;
        if (base) Collect(*base, prefix, matches);
        if (matches.empty()) throw Error("no object matches \"{}*\"", pattern);
        return matches;
    }

    static void Collect(const Object& base, std::string_view prefix, std::vector<Object*>& matches) {
        for (const auto& child : base.Children()) {
            // A match is not searched further, so a CellIcon inside Cell1 is not collected for
            // "Cell*".
            child->Name().starts_with(prefix) ? matches.push_back(child.get()) : Collect(*child, prefix, matches);
        }
    }

    // An object without a parent goes on at `top`. `Resolve` stops there before asking again, so
    // the walk ends.
    Object* Outward(const Object& inner) const { return inner.Parent() ? inner.Parent() : const_cast<Object*>(&top); }

    static bool Bind(Object* target, void* value, const FieldType& type) {
        if (!target) return false;
        // The object itself is offered first, then its components in order; the first that the
        // field type accepts is bound.
        return type.bind(value, target) ||
               std::ranges::any_of(target->Components(), [&](const auto& c) { return type.bind(value, c.get()); });
    }

    static void BindOrThrow(Object* target, std::string_view name, void* value, const FieldType& type) {
        if (!target) throw Error("no object \"{}\"", name);
        if (!Bind(target, value, type)) throw Error("\"{}\" has no {}", name, ClassName(*type.targetClass));
    }

    Object& object;
    const Object& top;
};

using Unfilled = std::vector<std::pair<const MarkupNode*, Component*>>;

void BuildObject(const MarkupNode& node, Object& parent, Unfilled& unfilled) {
    // Only objects and components can be built, so a directive or part left over from expansion
    // stops here.
    if (node.tag != "object") throw MarkupError(node.where, fmt::format("<{}> is out of place", node.tag));
    Object& object = *Object::Create("", &parent);
    ApplyObjectAttributes(node, object);
    for (const MarkupNode& child : node.children) {
        if (!child.IsComponent()) {
            BuildObject(child, object, unfilled);
        } else if (const ComponentFactory factory = ComponentRegistry::Find(child.tag)) {
            // Keeps a pointer to the node, so the markup must outlive the filling pass.
            unfilled.emplace_back(&child, &object.Add(factory));
        } else {
            throw MarkupError(child.where, fmt::format("unknown component <{}>", child.tag));
        }
    }
}

}  // namespace

void BuildTree(const std::vector<MarkupNode>& objects, Object& parent) {
    Unfilled unfilled;
    for (const MarkupNode& node : objects) BuildObject(node, parent, unfilled);
    for (const auto& [node, component] : unfilled) {
        bool enabled = component->Enabled();
        std::vector<Field> fields = FieldsOf(*component);
        // "enabled" is not among the component's own fields, so a local variable stands in as one.
        // It starts with the current state, which stays if the markup says nothing, and is applied
        // only after the other fields are filled.
        fields.push_back({"enabled", &enabled, &FieldTypeOf<bool>()});
        FieldFiller(component->Owner(), parent).FillRecord(*node, fields);
        component->SetEnabled(enabled);
    }
}
