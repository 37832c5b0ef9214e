/*
 * Examines each visible label of the scenes and files the first fault found under the label's
 * path. Faults gather in a set across calls, so a text seen on several screens is listed once.
 */
#include "drive/proofreader.h"

#include <algorithm>
#include <regex>

#include <fmt/format.h>

#include "drive/sight.h"
#include "engine/core/strings.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/glyph_coverage.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"

namespace drive {
namespace {

// In design pixels. The kit's smallest style has 20.
constexpr float kSmallestReadableSize = 16;

bool IsShrunkTooFar(const Label& label) {
    if (!label.shrink || label.Owner().LocalRect().Empty()) return false;
    TextBlock block;
    TextStyle style = label.style;
    // Lowering the minimum lets the fit go below the label's own limit and shows what size the
    // text really needs.
    style.minSize = 1;
    block.SetStyle(style);
    block.SetText(label.Text());
    // A style of 30 fails below 16, but one of 12 only below 12, as it was never meant to be
    // larger.
    return block.FittedSize(label.Owner().Size()) < std::min(kSmallestReadableSize, style.size);
}

// Only a label under no mask counts: a list's rows may run off the screen.
bool LeavesTheScreen(const Label& label) {
    const Placement placement = PlacementOf(label.Owner());
    const Rect screen{{}, Service<Screen>().Size()};
    // The clip covers the whole screen only if their intersection is as large as the screen.
    const bool isMasked = placement.clip.Intersection(screen).Size() != screen.Size();
    if (!placement.onScreenCanvas || isMasked) return false;
    const auto isOutside = [&](size_t index) {
        return !screen.Contains(placement.toPixels.Point(label.Caret(index).Centre()));
    };
    // Carets count characters without markup, so the end comes from the plain text, not from the
    // label's raw text.
    return isOutside(0) || isOutside(ParseMarkup(label.Text(), label.style.size).plain.size());
}

std::string_view FaultOf(const Label& label) {
    // Finds "Shop_Title" anywhere in a text, but "Null" only when it is the entire text.
    static const std::regex kKey(R"(\b[A-Za-z][A-Za-z0-9]*_[A-Za-z0-9]\w*|^Null$)");
    static const std::regex kPlaceholder(R"(\{\d)");
    const std::string shown = ParseMarkup(label.Text(), label.style.size).plain;
    if (label.style.tags && std::regex_search(shown, kKey)) return "raw key";
    if (label.style.tags && std::regex_search(shown, kPlaceholder)) return "unfilled";
    if (!HasEveryGlyph(shown)) return "missing glyph";
    if (label.Clipped()) return "clipped";
    if (IsShrunkTooFar(label)) return "too small";
    if (LeavesTheScreen(label)) return "off the screen";
    return {};
}

}  // namespace

void Proofreader::ReadScreen() {
    for (const Label* label : Service<Scenes>().FindAll<Label>()) {
        if (label->Text().empty() || label->Alpha() <= 0 || !VisibleRect(label->Owner())) continue;
        const std::string_view fault = FaultOf(*label);
        if (fault.empty()) continue;
        // Escaped line breaks keep each fault on one line.
        faults.insert(fmt::format("{}: {}: {}", fault, label->Owner().Path(), ReplaceAll(label->Text(), "\n", "\\n")));
    }
}

}  // namespace drive
