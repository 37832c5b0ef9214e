// The base of the singletons that wrap a platform library. Unlike a `Manager`, each has a persistent object of its own,
// named after its class, so a full restart chooses which of them it drops.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

template <class Self>
class PersistentManager : public Component {
public:
    static Self& Instance() {
        if (!instance) Object::Create(ClassName(typeid(Self)))->template Add<Self>();
        return *instance;
    }

protected:
    // A second one destroys its own object.
    void OnCreate() override {
        if (instance) return Owner().Destroy();
        instance = static_cast<Self*>(this);
        Service<Scenes>().KeepAcrossLoads(Owner());
    }

private:
    static inline Ref<Self> instance;
};
