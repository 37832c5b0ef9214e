/*
 * Shapes a text with Pango at one fixed size and lays it out in ems. The constructor reads the
 * tags and gives Pango the plain text with its attributes; nothing is placed until Wrap, which has
 * to come before the size, runs, icons or caret are read. Wrap stacks the lines first and then
 * places their runs, since alignment needs the widest line. Runs and lines point into the Pango
 * layout, so they last only until it is wrapped or given attributes again.
 */
#include "engine/text/text_layout.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/text/text_settings.h"

namespace {

constexpr const char* kFontFamily = "Noto Sans";
// PANGO_SCALE is 1024, so an em is 65536 units.
constexpr float kUnitsPerEm = TextLayout::kShapingSize * PANGO_SCALE;
// Lines are centred on their capitals and equally tall in every script, whatever the fallback font claims.
constexpr float kCapHeight = 0.714f;
constexpr float kHalfLine = (1 + TextLayout::kLeading) / 2;
constexpr float kIconHeight = 1.1f;

float ToEms(int units) { return static_cast<float>(units) / kUnitsPerEm; }
int ToUnits(float ems) { return static_cast<int>(std::lround(ems * kUnitsPerEm)); }

// Without hinting, shapes and advances scale exactly.
PangoContext* SharedContext() {
    static PangoContext* const context = [] {
        PangoContext* created = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(created, options);
        cairo_font_options_destroy(options);
        // Otherwise advances would be rounded to whole pixels, 1/64 em here, and the error would
        // grow with the font size.
        pango_context_set_round_glyph_positions(created, FALSE);
        pango_context_set_language(created, pango_language_from_string("en"));
        return created;
    }();
    return context;
}

MarkedText Read(std::string_view text, const TextStyle& style) {
    // Pango and the phrase finder both need valid UTF-8. The copy supplies the terminating zero
    // that a view may lack.
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(std::string(text).c_str(), -1), g_free);
    if (style.tags) return ParseMarkup(valid.get(), style.size);
    const std::string plain = valid.get();
    return {plain, {{.end = plain.size()}}};
}

Sprite IconSprite(const std::string& name) {
    const bool namesAtlas = name.find('/') != name.npos;
    return namesAtlas ? Sprite::Find(name) : Sprite::Find(Service<TextSettings>().spriteAtlas, name);
}

Vec2 IconSize(const Sprite& sprite, float scale) {
    // As wide as the sprite's proportions ask: 64 by 32 pixels gives 2.2 by 1.1 ems at scale 1. An
    // unknown sprite takes a square.
    return Vec2{sprite ? sprite.Size().x / sprite.Size().y : 1, 1} * kIconHeight * scale;
}

PangoAttribute* IconRoom(const TextSpan& span) {
    const Sprite sprite = IconSprite(span.sprite);
    if (!sprite) Log::Error("a text asks for the unknown sprite \"{}\"", span.sprite);
    const PangoRectangle noInk{};
    // Just a width: line heights come from the span scales, and an icon without ink does not push
    // its line down.
    const PangoRectangle room{.width = ToUnits(IconSize(sprite, span.scale).x)};
    return pango_attr_shape_new(&noInk, &room);
}

// Pango lists the runs from left to right as displayed, which lets PlaceRuns simply advance its
// pen.
template <class Visit>
void ForEachRun(const PangoLayoutLine& line, Visit visit) {
    for (GSList* link = line.runs; link; link = link->next) visit(*static_cast<PangoGlyphItem*>(link->data));
}

}  // namespace

TextLayout::TextLayout(std::string_view source, const TextStyle& style)
    : style(style), text(Read(source, style)), layout(pango_layout_new(SharedContext()), g_object_unref) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, kFontFamily);
    // An absolute size ignores the screen's resolution, so the em stays 64 pixels.
    pango_font_description_set_absolute_size(font, kUnitsPerEm);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    pango_layout_set_text(layout.get(), text.plain.c_str(), -1);
    phrases = PhrasesToKeepWhole(text.plain, Service<TextSettings>().language);
    ApplySpans();
}

// Builds the whole list anew each time, since whether phrases are held together can change between
// wraps.
void TextLayout::ApplySpans() {
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(
        attributes, pango_attr_language_new(pango_language_from_string(Service<TextSettings>().language.c_str())));
    if (keepsPhrases) {
        for (const TextRange& phrase : phrases) {
            PangoAttribute* const whole = pango_attr_allow_breaks_new(FALSE);
            whole->start_index = static_cast<guint>(phrase.begin);
            whole->end_index = static_cast<guint>(phrase.end);
            pango_attr_list_insert(attributes, whole);
        }
    }
    if (style.letterSpacing != 0) {
        // The spacing is in the units of the font size: 2 at size 20 is 0.1 em, or 6554 units.
        pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(ToUnits(style.letterSpacing / style.size)));
    }
    for (const TextSpan& span : text.spans) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = span.begin;
            attribute->end_index = span.end;
            pango_attr_list_insert(attributes, attribute);
        };
        if (span.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        if (span.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
        if (span.scale != 1) add(pango_attr_scale_new(span.scale));
        // Only there to end a run where the colour changes.
        if (span.color) add(pango_attr_foreground_new(static_cast<guint16>(span.begin), 0, 0));
        if (!span.sprite.empty()) add(IconRoom(span));
    }
    // The layout takes its own reference to the list, and drops the lines it had.
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
}

void TextLayout::Wrap(float width, bool splitWords) {
    constexpr float kWidest = 1e4f;
    // The cap keeps the conversion inside an int: 10000 ems are 655360000 units. Pango reads -1 as
    // no wrapping.
    pango_layout_set_width(layout.get(), width > 0 ? ToUnits(std::min(width, kWidest)) : -1);
    pango_layout_set_wrap(layout.get(), splitWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    KeepPhrases(true);
    PlaceLines();
    // Only a phrase too long for its line is split, as a word would be.
    if (splitWords && width > 0 && size.x > width && !phrases.empty()) {
        KeepPhrases(false);
        PlaceLines();
    }

    runs.clear();
    icons.clear();
    // Inside out, so that the first glyph box replaces it; a text without glyphs leaves it so.
    ink = {Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (Line& line : lines) {
        // With a share of 0.5, a line of 6 ems in a text 10 ems wide starts at 2.
        line.left = (size.x - line.width) * AlignShare(style.align);
        PlaceRuns(line);
    }
}

void TextLayout::KeepPhrases(bool keep) {
    if (keepsPhrases == keep) return;
    keepsPhrases = keep;
    ApplySpans();
}

void TextLayout::PlaceLines() {
    lines.clear();
    size = {};
    float inkBottom = 0;
    for (GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next) {
        Line line{.shaped = static_cast<PangoLayoutLine*>(link->data)};
        PangoRectangle lineInk;
        PangoRectangle logical;
        pango_layout_line_get_extents(line.shaped, &lineInk, &logical);
        line.width = ToEms(logical.width);
        // Starting from 0 lets a line of small letters be lower than usual; an empty line has no
        // runs and keeps 1.
        if (line.shaped->runs) line.scale = 0;
        ForEachRun(*line.shaped, [&](PangoGlyphItem& run) { line.scale = std::max(line.scale, SpanOf(run).scale); });

        // At scale 1 the first baseline is at 0.6 + 0.357 = 0.957, and the line ends at 1.2.
        line.baseline = size.y + (kHalfLine + kCapHeight / 2) * line.scale;
        if (!lines.empty()) {
            // Extra spacing goes above a line, so the first has none: a spacing of 1.5 adds 0.6 em
            // at scale 1.
            line.baseline += 2 * kHalfLine * line.scale * (style.lineSpacing - 1);
            // Stacked marks, as in Thai, push their line down rather than touch the one above.
            line.baseline = std::max(line.baseline, inkBottom - ToEms(lineInk.y));
        }
        inkBottom = line.baseline + ToEms(lineInk.y + lineInk.height);
        size = {std::max(size.x, line.width), line.baseline + (kHalfLine - kCapHeight / 2) * line.scale};
        lines.push_back(line);
    }
}

void TextLayout::PlaceRuns(const Line& line) {
    Vec2 pen{line.left, line.baseline};
    ForEachRun(*line.shaped, [&](PangoGlyphItem& run) {
        const TextSpan& span = SpanOf(run);
        if (span.sprite.empty()) {
            PangoRectangle box;
            pango_glyph_string_extents(run.glyphs, run.item->analysis.font, &box, nullptr);
            const Vec2 corner = pen + Vec2{ToEms(box.x), ToEms(box.y)};
            ink = ink.Union({corner, corner + Vec2{ToEms(box.width), ToEms(box.height)}});
            runs.push_back({&run, pen, line.scale, span.color});
        } else if (const Sprite sprite = IconSprite(span.sprite)) {
            const Vec2 iconSize = IconSize(sprite, span.scale);
            // Centred on the capitals of its own span: at scale 1 the icon runs from 0.907 em
            // above the baseline to 0.193 below.
            const Vec2 corner = pen - Vec2{0, (kCapHeight * span.scale + iconSize.y) / 2};
            icons.push_back({sprite, {corner, corner + iconSize}});
        }
        // An icon moves the pen too, by the room reserved for it, even if its sprite is unknown.
        pen.x += ToEms(pango_glyph_string_get_width(run.glyphs));
    });
}

// Gives the span in which the run starts. The search leaves out the last span, which is the answer
// when no earlier one ends beyond the offset, so there must be at least one.
const TextSpan& TextLayout::SpanOf(const PangoGlyphItem& glyphs) const {
    const auto offset = static_cast<size_t>(glyphs.item->offset);
    return *std::find_if(text.spans.begin(), text.spans.end() - 1,
                         [&](const TextSpan& span) { return offset < span.end; });
}

Rect TextLayout::Caret(size_t index) const {
    int lineIndex = 0;
    int x = 0;
    pango_layout_index_to_line_x(layout.get(), static_cast<int>(std::min(index, text.plain.size())), FALSE, &lineIndex,
                                 &x);
    const Line& line = lines[std::max(lineIndex, 0)];
    const Vec2 middle{line.left + ToEms(x), line.baseline - kCapHeight / 2 * line.scale};
    // Covers the full line height: in a first line at scale 1 the caret goes from 0 to 1.2.
    const Vec2 reach{0, kHalfLine * line.scale};
    return {middle - reach, middle + reach};
}
