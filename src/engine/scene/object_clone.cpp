/*
 * Copies a tree in two passes. `CopyTree` builds the objects and components, copies the fields as
 * they are and notes which copy belongs to which original; `Remap` then redirects the references.
 * It has to wait for the whole tree, since a field may refer to something copied later. The copy
 * joins a scene last, so hooks find it complete.
 */
#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

struct Object::Copies {
    // Points the references in a copied field at the copies of their targets.
    void Remap(void* value, const FieldType& type) const {
        if (type.kind == FieldType::Kind::Reference) {
            const auto copy = of.find(type.target(value));
            // A target outside the copied tree has no entry, so the copy goes on sharing it with
            // the original.
            if (copy != of.end()) type.bind(value, copy->second);
        } else if (type.fields) {
            for (const Field& field : FieldsOf(value, type)) Remap(field.value, *field.type);
        } else if (type.forEach) {
            type.forEach(value, [&](std::string_view, void* element) { Remap(element, type.element()); });
        }
    }

    std::unordered_map<const Tracked*, Tracked*> of;
    // These point into the new components, which must stay where they are until `Clone` has
    // remapped them.
    std::vector<Field> fields;
};

Ref<Object> Object::Clone(Object* newParent) const {
    Copies copies;
    std::unique_ptr<Object> tree = CopyTree(copies);
    for (const Field& field : copies.fields) copies.Remap(field.value, *field.type);

    Object& copy = (newParent ? *newParent : Service<Scenes>().HomeRoot()).Adopt(std::move(tree));
    copy.UpdateActivity();
    return &copy;
}

std::unique_ptr<Object> Object::CopyTree(Copies& copies) const {
    std::unique_ptr<Object> copy(new Object(name));
    copies.of[this] = copy.get();
    copy->tag = tag;
    copy->layer = layer;
    copy->active = active;
    copy->place = place;
    // After `place`, because the start of the interpolation is taken from the pose.
    copy->SetInterpolated(motion.interpolated);

    for (const auto& component : components) {
        Component& twin = copy->Attach(component->factory);
        copies.of[component.get()] = &twin;
        twin.enabled = component->enabled;
        const std::vector<Field> sources = FieldsOf(*component);
        const std::vector<Field> targets = FieldsOf(twin);
        // Both lists match by index, as the twin came from the same factory.
        for (size_t i = 0; i < sources.size(); ++i) {
            targets[i].type->copy(targets[i].value, sources[i].value);
            copies.fields.push_back(targets[i]);
        }
    }
    for (const auto& child : children) copy->Adopt(child->CopyTree(copies));
    return copy;
}
