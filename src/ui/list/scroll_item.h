// The base of every entry of a recycling list. The list tells the item which data index it shows; a subclass
// overrides `SetData`, calls this one, and fills itself from its window's data.
#pragma once

#include <any>
#include <vector>

#include "engine/scene/component.h"

class ScrollItem : public Component {
public:
    using Options = std::vector<std::any>;

    virtual int GetIndex() const { return _index; }
    virtual const Options& GetOptionList() const { return _optionList; }
    // May come again with the same index after a data refresh.
    virtual void SetData(int index, const Options& optionList);
    void ClearData() { _index = -1; }

protected:
    int _index = -1;
    Options _optionList;
};
