#include "standins/placeholder_advert.h"

#include <cmath>

#include "engine/scene/frame_clock.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input.h"

REGISTER_COMPONENT(PlaceholderAdvert);

void PlaceholderAdvert::Fields(FieldVisitor& field) {
    field("lblSeconds", lblSeconds);
    field("imgProgress", imgProgress);
    field("btnSkip", btnSkip);
    field("pnlRewardHint", pnlRewardHint);
}

void PlaceholderAdvert::OnStart() {
    btnSkip->onClick.Add(this, [this] { End(false); });
    onShown.Raise();
}

void PlaceholderAdvert::OnFrame() {
    secondsLeft -= Service<FrameClock>().UnscaledDeltaTime();
    if (secondsLeft <= 0) return End(true);
    if (Service<Input>().KeyDown(Key::Escape)) return End(false);

    lblSeconds->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
    imgProgress->fillAmount = secondsLeft / kSeconds;
}

void PlaceholderAdvert::End(bool wasWatched) {
    if (Owner().Doomed()) return;
    Owner().Destroy();
    onEnded.Raise(wasWatched);
}
