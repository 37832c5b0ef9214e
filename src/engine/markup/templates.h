// Object templates by path: "OutGame/Popup/Common/CommonPopup" is the resource of that name under "Templates/".
// A template is built once, is never active itself, and comes to life as a copy. Bad markup throws `Error`.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/markup/markup_node.h"
#include "engine/scene/object.h"
#include "engine/scene/system.h"

class Expander;

class Templates final : public System {
public:
    Templates();
    ~Templates() override;

    // Empty when there is no such template.
    Ref<Object> Find(std::string_view path);
    // Whether `Find` has built it already.
    bool IsBuilt(std::string_view path) const { return built.contains(path); }
    // Reads and expands the markup, which is about half of building, and keeps it for `Find`: for work that is cut
    // into short steps. Nothing happens for a template that is built, prepared or missing.
    void Prepare(std::string_view path);
    bool IsPrepared(std::string_view path) const { return prepared.contains(path); }

    // A live copy; throws when there is no such template.
    Ref<Object> Create(std::string_view path, Object* parent = nullptr);

    // The paths of the templates under a folder, at any depth; "" lists all.
    std::vector<std::string> List(std::string_view folder);

    // Builds a scene's objects under an inactive parent.
    void BuildScene(std::string_view name, Object& parent);
    // For a run that loads the same scenes again and again: each keeps its markup expanded, at the cost of memory.
    void KeepScenes() { keepsScenes = true; }

private:
    std::unique_ptr<Expander> expander;
    std::map<std::string, Ref<Object>, std::less<>> built;
    std::map<std::string, std::vector<MarkupNode>, std::less<>> prepared;
    bool keepsScenes = false;
    std::map<std::string, std::vector<MarkupNode>, std::less<>> keptScenes;
};
