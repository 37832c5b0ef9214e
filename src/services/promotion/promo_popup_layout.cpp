/*
 * Places a promotional panel in the space around a popup's board. Layout starts from the captured
 * positions and scales, so repeated calls do not add up, and then tries the one placement that the
 * mode names. Both placements measure the room before they move anything, so a refusal leaves the
 * popup as restored. As the panel is a child of the board, its position and scale are divided by
 * the board's scale.
 */
#include "services/promotion/promo_popup_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"

REGISTER_COMPONENT(PromoPopupLayout);

namespace {

constexpr float kSmallestScale = 0.0001f;

Vec2 Middle(const Rect& rect) { return (rect.min + rect.max) * 0.5f; }

}  // namespace

void PromoPopupLayout::Fields(FieldVisitor& field) {
    field("_mode", _mode);
    field.Optional("_board", _board);
    field.Optional("_promoRoot", _promoRoot);
    field.Optional("_promoBoard", _promoBoard);
    field("_gap", _gap);
    field("_marginTop", _marginTop);
    field("_marginBottom", _marginBottom);
    field("_marginSide", _marginSide);
    field("_minBoardScale", _minBoardScale);
    field("_boardHeight", _boardHeight);
}

// Goes through world space and uses the middle of the rectangle, so the result does not depend on
// where the target's pivot lies.
Vec2 PromoPopupLayout::LocalCenterIn(const Object& parent, const Object& target) {
    return parent.ToLocal(target.ToWorld(Middle(target.LocalRect())));
}

void PromoPopupLayout::Capture() {
    // Only the first call records. A later one could take an already shifted layout for the
    // popup's own.
    if (std::exchange(_captured, true)) return;
    if (_board) {
        _boardHome = _board->AnchoredPosition();
        _boardScale0 = _board->Scale();
    }
    if (_promoRoot) {
        _promoRootSize0 = _promoRoot->SizeDelta();
        _promoRootPos0 = _promoRoot->AnchoredPosition();
    }
}

void PromoPopupLayout::Restore() {
    if (_board) {
        _board->SetAnchoredPosition(_boardHome);
        _board->SetScale(_boardScale0);
    }
    if (_promoRoot) {
        _promoRoot->SetAnchoredPosition(_promoRootPos0);
        _promoRoot->SetSizeDelta(_promoRootSize0);
        // The panel's scale is not captured; its own layout is taken to have a scale of 1.
        _promoRoot->SetScale(Vec2{1});
    }
}

bool PromoPopupLayout::Layout(bool wantPromo) {
    Capture();
    if (!_board) return false;
    // Has to come before placing, because PlaceBeside measures the board where it stands.
    Restore();
    if (!wantPromo || !_promoRoot) return false;
    return _mode == Mode::Horizontal ? PlaceBeside() : PlaceAbove();
}

Vec2 PromoPopupLayout::AvailableSize() const {
    const Vec2 screen = Service<Screen>().Size();
    const Vec2 parent = _board->Parent() ? _board->Parent()->Size() : Vec2{};
    // Each axis falls back to the screen on its own when the parent has no real extent there.
    return {parent.x > 1 ? parent.x : screen.x, parent.y > 1 ? parent.y : screen.y};
}

bool PromoPopupLayout::PlaceAbove() {
    const float panel = _promoRootSize0.y;
    const float board = _boardHeight > 0 ? _boardHeight : _board->Size().y;
    const float room = AvailableSize().y - _marginTop - _marginBottom - panel - _gap;
    // The board may shrink to fit but is never enlarged. With 1300 available, the default margins
    // and gap, and a panel of 300, the room is 1300 - 160 - 300 - 40 = 800, so a board of 1000
    // gets a scale of 0.8.
    const float scale = board > 0 ? std::min(room / board, 1.0f) : 1;
    if (room <= 0 || scale < _minBoardScale) return false;

    // Board, gap and panel are centred as one group, shifted when the margins differ. Continuing
    // the example with a board whose own scale is 1, the top is (800 + 300 + 40) / 2 = 570 and the
    // board's middle is 570 - 300 - 40 - 400 = -170.
    const float top = (board * scale + panel + _gap) / 2 + MarginShift();
    const float boardY = top - panel - _gap - board * scale / 2;
    _board->SetScale(_boardScale0 * scale);
    _board->SetAnchoredPosition({_boardHome.x, boardY});
    // The distance from the board's middle, in the board's shrunken units: (570 - 150 + 170) / 0.8
    // = 737.5.
    _promoRoot->SetAnchoredPosition({_promoRootPos0.x, (top - panel / 2 - boardY) / scale});
    _promoRoot->SetScale(Vec2{1 / scale});
    return true;
}

// Unlike PlaceAbove, this neither moves nor shrinks the board; only the panel is placed.
bool PromoPopupLayout::PlaceBeside() {
    const Object* parent = _board->Parent();
    if (!parent) return false;
    const Vec2 available = AvailableSize();
    const Vec2 centre = Middle(parent->LocalRect());
    const Vec2 boardCentre = LocalCenterIn(*parent, *_board);

    const float toLimit = available.x / 2 - _marginSide;
    const float toGapEnd = _board->Size().x * std::abs(_boardScale0.x) / 2 + _gap;
    // The room on a side runs from the gap's far end to the side margin. With 1600 available, a
    // centred board 600 wide and the default gap and margin, that is 760 - 340 = 420 on each side.
    const float roomLeft = (boardCentre.x - toGapEnd) - (centre.x - toLimit);
    const float roomRight = (centre.x + toLimit) - (boardCentre.x + toGapEnd);
    if (std::max(roomLeft, roomRight) < _promoRootSize0.x) return false;
    if (_promoRootSize0.y > available.y - _marginTop - _marginBottom) return false;

    // A scale of almost nothing counts as 1, so that the divisions below stay finite.
    const float scale = std::abs(_boardScale0.x) <= kSmallestScale ? 1 : _boardScale0.x;
    // The wider side wins, the left on a tie, and the panel is centred in that room: in the
    // example at -(340 + 210) = -550.
    const float fromBoard = roomLeft >= roomRight ? -(toGapEnd + roomLeft / 2) : toGapEnd + roomRight / 2;
    _promoRoot->SetAnchoredPosition(Vec2{fromBoard, centre.y + MarginShift() - boardCentre.y} / scale);
    _promoRoot->SetScale(Vec2{1 / scale});
    return true;
}
