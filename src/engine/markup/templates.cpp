/*
 * Builds each template once under a holder in the scenes' storage and hands out clones of it.
 * `Create` goes through `Find`, which takes markup left by `Prepare` or expands it itself, then
 * passes it to `BuildTree`. Building can come back into `Find` for templates that the markup
 * refers to, so `built` also marks those still in progress. Scenes are built straight into the
 * caller's parent, with no such original.
 */
#include "engine/markup/templates.h"

#include "engine/io/resources.h"
#include "engine/markup/expander.h"
#include "engine/markup/tree_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"

namespace {
constexpr std::string_view kFolder = "Templates/";
constexpr std::string_view kExtension = ".xml";
}  // namespace

Templates::Templates() : expander(std::make_unique<Expander>()) {}
Templates::~Templates() = default;

Ref<Object> Templates::Find(std::string_view path) {
    if (const auto found = built.find(path); found != built.end()) {
        // An empty entry means that the template is still being built further up the call stack,
        // so a cycle ends here instead of recursing without end.
        if (!found->second) throw Error("the template {} refers to itself", path);
        return found->second;
    }
    const std::string resource = fmt::format("{}{}{}", kFolder, path, kExtension);
    if (!Service<Resources>().Exists(resource)) return nullptr;

    std::vector<MarkupNode> objects;
    if (const auto ready = prepared.find(path); ready != prepared.end()) {
        objects = std::move(ready->second);
        prepared.erase(ready);
    }
    // The marker must be in place before `BuildTree` runs. Nested calls may add entries meanwhile,
    // which leaves a map iterator valid.
    const auto entry = built.emplace(path, nullptr).first;
    const Ref<Object> holder = Object::Create("", &Service<Scenes>().Storage());
    try {
        if (objects.empty()) objects = expander->Expand(resource);
        BuildTree(objects, *holder);
    } catch (...) {
        // Without this, the next `Find` would take the leftover marker for a cycle instead of
        // trying again.
        built.erase(entry);
        holder->Destroy();
        throw;
    }
    const Ref<Object> root = holder->Child(0);
    // An unnamed root is called after the last part of its path: "Popup/Common" gives "Common".
    // Without a slash, `npos + 1` wraps to 0 and the whole path is used.
    if (root->Name().empty()) root->SetName(std::string(path.substr(path.rfind('/') + 1)));
    return entry->second = root;
}

void Templates::Prepare(std::string_view path) {
    if (built.contains(path) || prepared.contains(path)) return;
    const std::string resource = fmt::format("{}{}{}", kFolder, path, kExtension);
    if (Service<Resources>().Exists(resource)) prepared.emplace(path, expander->Expand(resource));
}

Ref<Object> Templates::Create(std::string_view path, Object* parent) {
    const Ref<Object> original = Find(path);
    if (!original) throw ResourceError("there is no template {}", path);
    return original->Clone(parent);
}

std::vector<std::string> Templates::List(std::string_view folder) {
    std::vector<std::string> paths;
    for (const std::string& resource : Service<Resources>().List(fmt::format("{}{}", kFolder, folder))) {
        // Only the root tag matters here, so the file is read but not expanded.
        if (expander->Document(resource).tag != "template") continue;
        paths.push_back(resource.substr(kFolder.size(), resource.size() - kFolder.size() - kExtension.size()));
    }
    return paths;
}

void Templates::BuildScene(std::string_view name, Object& parent) {
    const std::string resource = fmt::format("Scenes/{}{}", name, kExtension);
    if (!keepsScenes) return BuildTree(expander->Expand(resource), parent);
    auto kept = keptScenes.find(name);
    if (kept == keptScenes.end()) kept = keptScenes.emplace(name, expander->Expand(resource)).first;
    // `BuildTree` only reads the nodes, so one kept expansion serves any number of builds.
    BuildTree(kept->second, parent);
}
