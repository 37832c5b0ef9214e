// The lineup window's unit pool: a card for each owned unit of the selected slot's position, strongest first.
#pragma once

#include <vector>

#include "data/enums/position_type.h"
#include "engine/scene/component.h"

class Button;
class Canvas;
class FrameItem;
class Label;
class ScrollView;

class UserMatchUnitItem final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Setup();
    void Refresh();

    int unitIdx = 0;
    Event<int> onSelect;

private:
    Ref<FrameItem> _frameItem;
    Ref<Label> _lblName, _lblPower, _lblATK, _lblDEF, _lblJMP, _lblSPD;
    Ref<Button> _btnSelect;
    Ref<Object> _imaAlready;
    Ref<Label> _lblAlready;
};

class UserMatchPoolPanel final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Setup();
    void Refresh();
    void Open() { Owner().SetActive(true); }
    // Raises `onClose` even when it was not open.
    void Close();
    // Lifts the pool above the window's dim layer.
    void Highlight(bool on);
    void OnSelect(int unitIdx) { onSelect.Raise(unitIdx); }

    ePositionType positionType() const { return _positionType; }
    void SetPositionType(ePositionType position);

    int teamIdx = 0;
    Event<> onClose;
    Event<int> onSelect;

private:
    void AddCard(int unitIdx);

    Ref<Object> _imgWS, _imgMB, _imgSE;
    Ref<Button> _btnClose;
    Ref<ScrollView> _scrollRect;
    Ref<Canvas> _canvas;
    Ref<Object> _pUnitItem;
    std::vector<Ref<UserMatchUnitItem>> _unitItems;
    ePositionType _positionType = ePositionType::WS;
    bool _isRebuild = false;
};
