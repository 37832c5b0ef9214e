// Makes room for a promotional panel above a popup's board or beside it. The panel is a child of the board and keeps
// its size when the board shrinks. Where there is no room, the popup goes back to its own layout.
#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

class PromoPopupLayout final : public Component {
public:
    NESTED_ENUM(Mode, Vertical, Horizontal);

    static Vec2 LocalCenterIn(const Object& parent, const Object& target);

    void Fields(FieldVisitor& field) override;

    // Answers whether the panel was placed.
    bool Layout(bool wantPromo);
    // Remembers the popup's own layout, once.
    void Capture();
    void Restore();

private:
    void OnCreate() override { Capture(); }

    bool PlaceAbove();
    bool PlaceBeside();
    Vec2 AvailableSize() const;
    float MarginShift() const { return (_marginBottom - _marginTop) / 2; }

    Mode _mode = Mode::Vertical;
    Ref<Object> _board, _promoRoot, _promoBoard;
    float _gap = 40;
    float _marginTop = 80;
    float _marginBottom = 80;
    float _marginSide = 40;
    float _minBoardScale = 0.7f;
    float _boardHeight = 0;  // 0: the board's own

    Vec2 _boardHome{};
    Vec2 _boardScale0{1};
    Vec2 _promoRootSize0{};
    Vec2 _promoRootPos0{};
    bool _captured = false;
};
