// A piece of behaviour on an object. Subclasses override the hooks they need and list in `Fields` what templates set
// and copies keep. `REGISTER_COMPONENT(Name);` in the class's .cpp makes it available to XML.
#pragma once

#include <exception>
#include <memory>
#include <string_view>

#include "engine/async/scheduler.h"
#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

class Drawable;

class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The object that this component sits on; not yet known in the constructor.
    Object& Owner() const { return *owner; }

    // Another component of the same object.
    template <class T>
    Ref<T> Get() const {
        return owner->Get<T>();
    }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);

    // Enabled, and its object is active in the scene.
    bool Running() const { return running; }

    // Removes this component, not its object, at the end of the frame.
    void Destroy();

    // Runs at once up to its first wait. It ends when this component is destroyed or its object becomes inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { routineScope.Renew(); }

    // Like a routine, but it has a result and ends only with this component.
    template <class T>
    Future<T> StartTask(Async<T> task) {
        return Service<Scheduler>().StartTask(*this, std::move(task));
    }

    // A delayed call, cancelled through its handle or by this component's destruction: `After(Seconds(1), hide)`.
    RoutineHandle After(Wait wait, Callback action);

    virtual void Fields(FieldVisitor& /*field*/) {}

    // Lower goes first in every hook that is called for all components; ties go by age. It must not change.
    virtual int Order() const { return 0; }

    // Every frame asks this of every component that runs, which a cast would answer far more slowly.
    virtual Drawable* AsDrawable() { return nullptr; }
    // Whether it changes how its object and children are drawn, as a canvas, an alpha group, a sorting group or a
    // mask does. Drawing lists every object every frame and looks at the components only of those that have one.
    virtual bool ShapesDrawing() const { return false; }

    // True for a component that changes only how things look. Where nobody watches (`Presentation`), it gets no steps
    // and no frames, so no rule may read what it does.
    virtual bool OnlyShows() const { return false; }

protected:
    // Once, when the object is first active, with the fields already filled by the template or the copy.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, later than `OnEnable` and before the first step or frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only for a component that was created. References to its neighbours still hold.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    // From a step or frame hook: the component has no more to do in it, ever, and leaves that hook's list.
    void LeaveHook() { ranEmptyHook = true; }

private:
    friend class Engine;
    friend class HookLists;
    friend class Object;
    friend class Scenes;

    // Private, so that no override calls up to them: reaching one takes the component off that hook's list.
    virtual void OnStep() { ranEmptyHook = true; }
    virtual void OnFrame() { ranEmptyHook = true; }
    virtual void OnLateFrame() { ranEmptyHook = true; }

    // An exception ends only the hook that threw it.
    template <class Hook>
    void Call(Hook&& hook) {
        try {
            hook();
        } catch (const std::exception& error) {
            Report(error);
        }
    }
    void Report(const std::exception& error) const;

    // Runs the hooks that a change of `enabled` or of the object's activity calls for.
    void Sync();
    void Retire();

    Object* owner = nullptr;
    ComponentFactory factory = nullptr;
    Tracked routineScope;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool retired = false;
    bool ranEmptyHook = false;
};

// The component classes that XML can name.
class ComponentRegistry {
public:
    static bool Add(std::string_view name, ComponentFactory factory);
    // Null for an unknown name.
    static ComponentFactory Find(std::string_view name);
};

#define REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool kRegistered##Class = ComponentRegistry::Add(#Class, MakeComponent<Class>)
