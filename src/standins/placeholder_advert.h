// The screen that stands in for a full-screen advert: a short countdown, which the close button or the back key ends
// early. It runs on real time, since an advert may open over a paused match.
#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
class Label;

class PlaceholderAdvert final : public Component {
public:
    static constexpr float kSeconds = 3;

    void Fields(FieldVisitor& field) override;

    void SetRewarded(bool isRewarded) { pnlRewardHint->SetActive(isRewarded); }

    Event<> onShown;
    // With whether it was watched to its end.
    Event<bool> onEnded;

private:
    void OnStart() override;
    void OnFrame() override;
    void End(bool wasWatched);

    Ref<Label> lblSeconds;
    Ref<Image> imgProgress;
    Ref<Button> btnSkip;
    Ref<Object> pnlRewardHint;
    float secondsLeft = kSeconds;
};
