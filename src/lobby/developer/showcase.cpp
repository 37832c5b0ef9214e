#include "data/data_manager_qd.h"
#include "match/costume/costume.h"
#include "ui/list/scroll_area.h"

namespace {

// Fills the list and dresses the athlete of the scene "Showcase".
class Showcase final : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("list", list);
        field("Model", model);
    }

private:
    void OnStart() override {
        constexpr int kRows = 10000;
        list->SetScrollItemIndexCount(0, kRows);
        list->SetActive(0, true, true);
        // Reloading would leave the rule lookups pointing at rows that are gone.
        if (!DataManagerQD::Tables().Find(GameTable::MetaData)) DataManagerQD::Load();
        model->SetCostume(0, std::nullopt);
    }

    Ref<ScrollArea> list;
    Ref<Costume> model;
};

}  // namespace

REGISTER_COMPONENT(Showcase);
