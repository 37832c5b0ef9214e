// The more-games scene: a card for each promoted game, which opens its store page.
#include "engine/widgets/button.h"
#include "engine/widgets/input.h"
#include "services/promotion/more_manager.h"

// One card of the list. Its icon is looked up once, when Show runs, so an icon that arrives later
// appears only after the scene has been opened again.
class MoreGameCard final : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("imgIcon", imgIcon);
        field("lblName", lblName);
        field("btnStore", btnStore);
    }

    // A game whose icon we do not have keeps the template's.
    void Show(const PromotedGame& game) {
        if (const Sprite icon = MoreManager::Instance().IconOf(game)) imgIcon->SetSprite(icon);
        lblName->SetText(game.title);
        // The handler keeps its own copy of the package id, so a click does not depend on the list
        // entry still being there.
        btnStore->onClick.Set(this, [package = game.package] { MoreManager::Instance().OpenMoregameUrl(package); });
    }

private:
    Ref<Image> imgIcon;
    Ref<Label> lblName;
    Ref<Button> btnStore;
};

// Builds its cards once, at the start, by cloning a template under the panel. Games that arrive
// later get no card in this opening.
class MoreScene final : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("originCard", originCard);
        field("pnlCards", pnlCards);
        field("btnClose", btnClose);
    }

private:
    void OnStart() override {
        btnClose->onClick.Add(this, [] { MoreManager::Instance().LeaveMoreGameScene(); });
        for (const PromotedGame& game : MoreManager::Instance().Games()) {
            const Ref<Object> card = originCard->Clone(pnlCards);
            card->SetName(game.package);
            // Each clone is switched on explicitly, so the template itself can stay inactive and
            // unseen.
            card->SetActive(true);
            card->Get<MoreGameCard>()->Show(game);
        }
    }

    void OnFrame() override {
        // Escape leaves by the same call as the close button, so the stored callback runs either
        // way.
        if (Service<Input>().KeyDown(Key::Escape)) MoreManager::Instance().LeaveMoreGameScene();
    }

    // `originCard` must carry a MoreGameCard, since OnStart asks each clone for one.
    Ref<Object> originCard, pnlCards;
    Ref<Button> btnClose;
};

REGISTER_COMPONENT(MoreGameCard);
REGISTER_COMPONENT(MoreScene);
