// Gives a notification mark a small punch now and then.
#pragma once

#include "engine/scene/component.h"

class UIEventNoti_Action final : public Component {
public:
    void Fields(FieldVisitor& field) override { field("Obj_NotiMark", Obj_NotiMark); }

    void Invoke_NotiMarkAction();

    Ref<Object> Obj_NotiMark;

private:
    void OnStart() override { Invoke_NotiMarkAction(); }
};
