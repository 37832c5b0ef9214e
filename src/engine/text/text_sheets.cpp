#include "engine/text/text_sheets.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

constexpr int kSheetWidth = 2048;
constexpr int kSheetHeight = 1024;
// Shelves come in steps of this height, so that similar texts share one.
constexpr int kShelfStep = 8;
constexpr int kSheetsKept = 4;
// A banner's shelf would leave little room for others, and the sheet stays as long as any of them does.
constexpr int kOwnTextureHeight = kSheetHeight / 4;

struct Span {
    int top = 0;  // Of the shelf, which stays when shelves around it are split or merged.
    int left = 0;
    int right = 0;
};

}  // namespace

struct TextSheets::Sheet {
    struct Shelf {
        int top = 0;
        int height = 0;
        std::map<int, int> gaps;  // From left to right, merged.

        bool IsEmpty() const { return gaps.size() == 1 && gaps.begin()->second - gaps.begin()->first == kSheetWidth; }
    };

    explicit Sheet(int number) : texture(std::make_shared<Texture>(kSheetWidth, kSheetHeight)), number(number) {}

    // Pixels that the card has lost take their texts with them, and the whole sheet is free again.
    void Refresh() {
        if (generation == texture->Generation()) return;
        generation = texture->Generation();
        shelves.clear();
        released.clear();
        rooms = 0;
    }

    std::optional<Span> Take(int width, int height) {
        height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
        for (Shelf& shelf : shelves) {
            if (shelf.height != height) continue;
            for (auto gap = shelf.gaps.begin(); gap != shelf.gaps.end(); ++gap) {
                const auto [left, right] = *gap;
                if (right - left < width) continue;
                shelf.gaps.erase(gap);
                if (left + width < right) shelf.gaps.emplace(left + width, right);
                return Span{shelf.top, left, left + width};
            }
        }
        // An empty shelf, or the room below the last, is cut to the height.
        auto empty = std::ranges::find_if(
            shelves, [&](const Shelf& shelf) { return shelf.height >= height && shelf.IsEmpty(); });
        if (empty == shelves.end()) {
            const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
            if (top + height > kSheetHeight) return std::nullopt;
            empty = shelves.insert(shelves.end(), Shelf{top, height, {{0, kSheetWidth}}});
        } else if (empty->height > height) {
            const Shelf rest{empty->top + height, empty->height - height, {{0, kSheetWidth}}};
            empty->height = height;
            empty = std::prev(shelves.insert(std::next(empty), rest));
        }
        Shelf& shelf = *empty;
        shelf.gaps.clear();
        if (width < kSheetWidth) shelf.gaps.emplace(width, kSheetWidth);
        return Span{shelf.top, 0, width};
    }

    void GiveBack(const Span& span) {
        auto& gaps = std::ranges::find(shelves, span.top, &Shelf::top)->gaps;
        int left = span.left;
        int right = span.right;
        if (const auto after = gaps.find(right); after != gaps.end()) {
            right = after->second;
            gaps.erase(after);
        }
        if (const auto next = gaps.lower_bound(left); next != gaps.begin() && std::prev(next)->second == left) {
            left = std::prev(next)->first;
            gaps.erase(std::prev(next));
        }
        gaps.emplace(left, right);
    }

    void TakeBackReleased() {
        for (const Span& span : released) GiveBack(span);
        released.clear();
        // Empty shelves side by side become one, for texts of any height up to theirs; at the bottom they go.
        for (size_t shelf = 0; shelf + 1 < shelves.size();) {
            if (shelves[shelf].IsEmpty() && shelves[shelf + 1].IsEmpty()) {
                shelves[shelf].height += shelves[shelf + 1].height;
                shelves.erase(shelves.begin() + static_cast<long>(shelf) + 1);
            } else {
                ++shelf;
            }
        }
        if (!shelves.empty() && shelves.back().IsEmpty()) shelves.pop_back();
    }

    std::shared_ptr<Texture> texture;
    int number = 0;
    int generation = 0;
    std::vector<Shelf> shelves;
    std::vector<Span> released;
    int rooms = 0;
};

class SheetRoom {
public:
    SheetRoom(std::shared_ptr<TextSheets::Sheet> sheet, const Span& span)
        : sheet(std::move(sheet)), span(span), generation(this->sheet->generation) {
        ++this->sheet->rooms;
    }
    ~SheetRoom() {
        if (sheet->generation != generation) return;
        sheet->released.push_back(span);
        --sheet->rooms;
    }
    SheetRoom(const SheetRoom&) = delete;
    SheetRoom& operator=(const SheetRoom&) = delete;

private:
    std::shared_ptr<TextSheets::Sheet> sheet;
    Span span;
    int generation;
};

TextSheets::TextSheets() = default;
TextSheets::~TextSheets() = default;

SheetPatch TextSheets::Store(Bitmap pixels) {
    const Vec2 size(pixels.width, pixels.height);
    if (pixels.width > kSheetWidth || pixels.height > kOwnTextureHeight) {
        const auto own = std::make_shared<Texture>(pixels.width, pixels.height);
        own->Paste(0, 0, std::move(pixels));
        return {own, {{}, size}, own->Generation(), sheetNumber};
    }

    std::shared_ptr<Sheet> sheet;
    std::optional<Span> span;
    // The newest first, which the texts being drawn now are likely on, and none that is about to be let go.
    for (auto older = sheets.rbegin(); older != sheets.rend() && !span; ++older) {
        if (sheetNumber - (*older)->number >= kSheetsKept) break;
        (*older)->Refresh();
        sheet = *older;
        span = sheet->Take(pixels.width, pixels.height);
    }
    if (!span) {
        sheet = sheets.emplace_back(std::make_shared<Sheet>(++sheetNumber));
        sheet->Refresh();
        span = sheet->Take(pixels.width, pixels.height);
    }

    const int top = span->top;
    sheet->texture->Paste(span->left, top, std::move(pixels));
    const Vec2 corner(span->left, top);
    return {sheet->texture,
            {corner, corner + size},
            sheet->generation,
            sheet->number,
            std::make_shared<SheetRoom>(sheet, *span)};
}

bool TextSheets::Holds(const SheetPatch& patch) const {
    return patch.generation == patch.sheet->Generation() && sheetNumber - patch.sheetNumber < kSheetsKept;
}

void TextSheets::OnFrameEnd() {
    for (const auto& sheet : sheets) {
        sheet->Refresh();
        sheet->TakeBackReleased();
    }
    // The newest stays for the texts to come.
    std::erase_if(sheets, [&](const auto& sheet) { return sheet->rooms == 0 && sheet->number != sheetNumber; });
}
