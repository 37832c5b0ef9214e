#include "engine/widgets/rehearsal.h"

#include <utility>

#include "engine/core/processor_time.h"
#include "engine/markup/templates.h"
#include "engine/render/read_ahead.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"

namespace {

// What shows when the window opens: inactive parts wait for code that may never show them.
void CollectShown(Object& object, std::vector<Ref<Label>>& labels) {
    if (const Ref<Label> label = object.Get<Label>()) labels.push_back(label);
    for (const auto& child : object.Children()) {
        if (child->Active()) CollectShown(*child, labels);
    }
}

}  // namespace

void ReadPicturesAhead(const Object& object) {
    if (const Ref<Image> image = object.Get<Image>()) Service<ReadAhead>().Request(image->sprite);
    if (const Ref<SpriteView> view = object.Get<SpriteView>()) Service<ReadAhead>().Request(view->sprite);
    for (const auto& child : object.Children()) ReadPicturesAhead(*child);
}

float RestingPixelScale(const Object& object) {
    const Affine toPixels = Service<Screen>().CanvasView() * object.DrawnTransform();
    return std::max(Length(toPixels.x), Length(toPixels.y));
}

Rehearsal::~Rehearsal() {
    DropCopy();
    if (holder) holder->Destroy();
}

void Rehearsal::Add(std::string_view path) { queue.emplace_back(path); }

bool Rehearsal::Run(double milliseconds) {
    const double deadline = ThreadMilliseconds() + milliseconds;
    bool isFirst = true;
    while (HasWork() && Step(deadline, std::exchange(isFirst, false)) && ThreadMilliseconds() < deadline) {
    }
    return HasWork();
}

void Rehearsal::Clear() {
    queue.clear();
    DropCopy();
}

bool Rehearsal::Step(double deadline, bool isFirst) {
    if (copy) {
        const Ref<Label> label = labels[traced];
        // What is scaled to nothing will grow by a tween, and is drawn at sizes of its own on the way.
        const float scale = label ? RestingPixelScale(label->Owner()) : 0;
        if (scale <= 0 || label->Rehearse(scale, deadline)) {
            if (++traced == labels.size()) DropCopy();
            return true;
        }
        return false;
    }

    Templates& templates = Service<Templates>();
    const std::string path = queue.front();
    if (!templates.IsBuilt(path)) {
        if (!isFirst) return false;
        try {
            if (templates.IsPrepared(path)) {
                templates.Find(path);
                return true;
            }
            templates.Prepare(path);
        } catch (...) {
            // Bad markup is reported once, here; the window reports it again when it opens.
            queue.pop_front();
            throw;
        }
        if (!templates.IsPrepared(path)) queue.pop_front();  // There is no such template.
        return true;
    }
    queue.pop_front();
    const Ref<Object> original = templates.Find(path);
    if (!original) return true;
    copy = original->Clone(&Holder());
    CollectShown(*copy, labels);
    // What enabling would do: labels fit their texts, and the layouts then place them.
    for (const Ref<Label>& label : labels) label->FitText();
    if (fillTexts) fillTexts(*copy);
    Layout::Rebuild(*copy);
    if (labels.empty()) DropCopy();
    return true;
}

Object& Rehearsal::Holder() {
    if (!holder) {
        holder = Object::Create("Rehearsal", &Service<Scenes>().Storage());
        holder->SetActive(false);
    }
    holder->SetSize(Service<Screen>().CanvasSize());
    return *holder;
}

void Rehearsal::DropCopy() {
    if (copy) copy->Destroy();
    copy = nullptr;
    labels.clear();
    traced = 0;
}
