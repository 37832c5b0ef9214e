/*
 * Gives group 0 of its list ten thousand entries at the start and switches it on; only entries
 * near the view get items.
 */
#include "ui/list/scroll_area.h"

namespace {

// Fills the list of the scene "Showcase".
class Showcase final : public Component {
public:
    void Fields(FieldVisitor& field) override { field("list", list); }

private:
    void OnStart() override {
        constexpr int kRows = 10000;
        list->SetScrollItemIndexCount(0, kRows);
        list->SetActive(0, true, true);
    }

    Ref<ScrollArea> list;
};

}  // namespace

REGISTER_COMPONENT(Showcase);
