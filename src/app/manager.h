// The base of the singletons that live under the persistent object "[Managers]". `Instance` makes the manager on
// first use, and again after a full restart has destroyed it; a public `Init` of the class then runs once.
#pragma once

#include "engine/scene/component.h"

inline constexpr const char* kManagersRoot = "[Managers]";

// The child of "[Managers]" with this name; both are made when missing.
Object& ManagerObject(const std::string& name);

template <class Self>
class Manager : public Component {
public:
    static Self& Instance() {
        if (Self* existing = m_Instance) return *existing;
        m_Instance = ManagerObject(ClassName(typeid(Self))).GetOrAdd<Self>();
        if constexpr (requires(Self & self) { self.Init(); }) m_Instance->Init();
        return *m_Instance;
    }

    // Null rather than a new manager, for code that runs while everything is being destroyed.
    static Self* Existing() { return m_Instance; }

private:
    static inline Ref<Self> m_Instance;
};
