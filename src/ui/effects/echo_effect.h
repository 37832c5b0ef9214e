// Leaves after-images behind a moving object. They switch themselves off after a while and are then used again.
#pragma once

#include "engine/scene/component.h"

class EchoEffect : public Component {
public:
    void Fields(FieldVisitor& field) override;

    Ref<Object> Tr_FxGroup;  // The parent of the images.
    float timeBrwSpawns = 0;
    float startTimeBtwSpawns = 0;
    float DestroyTime = 8;
    Ref<Object> echo;

protected:
    // Spends a frame in which the object has moved; true when an image is due.
    virtual bool CountDown();

private:
    void OnStart() override { prePos = Owner().LocalPosition(); }
    void OnFrame() override;
    void LeaveEcho() const;

    Vec2 prePos{};
};
