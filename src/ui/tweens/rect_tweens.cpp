/*
 * Sets up the tweens of a widget's rectangle and of a slider. Most constructors only hand rules to
 * the shared one-shot or ping-pong base, above all the list of steps for the end. The rest hook
 * into the base's cycle: Arm prepares a run, Run writes one frame and returns false once the time
 * is spent, and End closes the run. The elastic tweens add a leg before the main one, the parabola
 * adds height to the base's result, and the grouped swing writes to a list of objects.
 */
#include "ui/tweens/rect_tweens.h"

#include "engine/widgets/slider.h"

REGISTER_COMPONENT(TweenRectPos);
REGISTER_COMPONENT(TweenRectPos_Elastic);
REGISTER_COMPONENT(TweenRectSizeDelta_Elastic);
REGISTER_COMPONENT(TweenRectPos_Parabola);
REGISTER_COMPONENT(TweenRectPos_PingPong);
REGISTER_COMPONENT(TweenRectPos_PingPong_Together);
REGISTER_COMPONENT(TweenRectRotation);
REGISTER_COMPONENT(TweenRectScale);
REGISTER_COMPONENT(TweenRectScale_Revive);
REGISTER_COMPONENT(TweenRectScale_PingPong);
REGISTER_COMPONENT(TweenRectMask);
REGISTER_COMPONENT(TweenSlider);

namespace {

bool IsShown(const Ref<Object>& object) { return object && object->ActiveInScene(); }

}  // namespace

TweenRectPos::TweenRectPos()
    : OneShotTween({.endSteps = {Snap, EndCallback, Halt, Disable, DestroyObjectIfSet}, .clockField = "unScaledTime"}) {
}

void TweenRectPos::Fields(FieldVisitor& field) {
    OneShotTween::Fields(field);
    field("isRepeat", isRepeat);
}

// The end steps of the base halt and disable the tween, so a repeating one has to be enabled and
// armed again after them.
void TweenRectPos::End() {
    OneShot::End();
    if (!isRepeat) return;
    SetEnabled(true);
    Arm();
}

template <class Property>
void ElasticTween<Property>::Fields(FieldVisitor& field) {
    OneShotTween<Property>::Fields(field);
    field("isElastic", isElastic);
    field("bound_duration", bound_duration);
    field("boundPower", boundPower);
}

template <class Property>
void ElasticTween<Property>::Arm() {
    OneShot::Arm();
    bound_time = 0;
    // Worked out once for each arming, so a later change to the ends or to boundPower shows only
    // in the next run.
    if (isElastic) boundPos = {WindUp(this->from.x, this->to.x), WindUp(this->from.y, this->to.y)};
}

// Works on one axis; an axis with equal ends stays still. The sign comes from the sum of the ends,
// not from the direction of travel. With power 5, going from 100 to 0 winds up to 105, and the
// reverse run, which starts at 0, winds up to -5. A sum of 0 counts as negative, so -50 to 50
// winds up to -55.
template <class Property>
float ElasticTween<Property>::WindUp(float start, float end) const {
    if (start == end) return start;
    const float outwards = start + end > 0 ? boundPower : -boundPower;
    return this->isRevers ? end - outwards : start + outwards;
}

template <class Property>
bool ElasticTween<Property>::Run() {
    if (!isElastic) return OneShot::Run();
    // Plays one leg. The clock is taken by reference so that its progress lasts between frames,
    // and a spent leg writes nothing.
    const auto blend = [this](float& clock, float seconds, Vec2 start, Vec2 end) {
        if (!this->Spend(clock, seconds)) return false;
        this->property.Write(Between(start, end, this->Weight(this->curve, clock, seconds)));
        return true;
    };
    // The second leg starts only when the first is spent, in that same frame. The result is false
    // once both are spent, which leaves the final value to Snap.
    return blend(bound_time, bound_duration, this->isRevers ? this->to : this->from, boundPos) ||
           blend(this->time, this->duration, boundPos, this->isRevers ? this->from : this->to);
}

template class ElasticTween<PositionProperty>;
template class ElasticTween<SizeDeltaProperty>;

TweenRectPos_Elastic::TweenRectPos_Elastic()
    : ElasticTween({.endSteps = {Halt, Disable, EndCallback, Snap, DestroyObjectIfSet}}) {}

TweenRectSizeDelta_Elastic::TweenRectSizeDelta_Elastic()
    : ElasticTween({.endSteps = {Halt, Disable, Snap, EndCallback, DestroyObjectIfSet}}) {}

// With isOnEnable set here, the tween plays on enable unless the flag is cleared.
TweenRectPos_Parabola::TweenRectPos_Parabola()
    : OneShotTween({.arming = Arming::IfOnEnable,
                    .endSteps = {Snap, EndCallbackOnce, Halt, DisableIfOnEnable, DestroyObjectIfSet}}) {
    isOnEnable = true;
    moveCurve = Curve::Hump();
}

void TweenRectPos_Parabola::Fields(FieldVisitor& field) {
    OneShotTween::Fields(field);
    field("isParabola", isParabola);
    field("moveCurve", moveCurve);
    field("parabolaHeight", parabolaHeight);
}

void TweenRectPos_Parabola::PlayTween(Vec2 target, bool parabola) {
    isParabola = parabola;
    PlayFromCurrent(target, duration, delay_duration);
}

bool TweenRectPos_Parabola::Run() {
    if (!OneShot::Run()) return false;
    // The base has just written the point on the straight line, so the height is added to a fresh
    // position and does not build up over the frames. Progress is the plain share of time, not
    // shaped by `curve`: a moveCurve value of 0.5 with height 2 lifts the point by 1.
    if (isParabola) property.Write(property.Read() + Vec2{0, moveCurve.Evaluate(time / duration) * parabolaHeight});
    return true;
}

TweenRectPos_PingPong::TweenRectPos_PingPong() : PingPongTween({.easesOut = true}) {}

void TweenRectPos_PingPong_Together::Fields(FieldVisitor& field) {
    PingPong::Fields(field);
    field("rectList", rectList);
    field("fromList", fromList);
    field("toList", toList);
}

void TweenRectPos_PingPong_Together::OnEnable() {
    if (CheckTweenAble()) PingPong::OnEnable();
}

// While no object is shown, no frame reaches the base and the swing does not advance.
void TweenRectPos_PingPong_Together::OnFrame() {
    if (CheckTweenAble()) PingPong::OnFrame();
}

// An empty list gives false, so the tween then does nothing.
bool TweenRectPos_PingPong_Together::CheckTweenAble() const { return std::ranges::any_of(rectList, IsShown); }

void TweenRectPos_PingPong_Together::Show(float weight, bool backward) {
    const std::vector<Vec2>& starts = backward ? toList : fromList;
    const std::vector<Vec2>& ends = backward ? fromList : toList;
    for (std::size_t i = 0; i < rectList.size(); ++i) {
        // Hidden objects are skipped but keep their index, so they rejoin in step. For a shown
        // object, at() throws if either list of positions is shorter than rectList.
        if (IsShown(rectList[i])) rectList[i]->SetAnchoredPosition(Between(starts.at(i), ends.at(i), weight));
    }
}

TweenRectRotation::TweenRectRotation() : OneShotTween({.start = StartValue::AlwaysFrom, .endSteps = {Halt, Disable}}) {}

// FinishedCallback stands after Halt and Disable, so a callback that starts the tween again is not
// undone by them.
TweenRectScale::TweenRectScale()
    : OneShotTween({.start = StartValue::AlwaysFrom,
                    .unscaled = true,
                    .mayKeepClocks = true,
                    .endSteps = {Snap, Halt, Disable, FinishedCallback},
                    .clockField = "isRealTimeScale"}) {}

TweenRectScale_Revive::TweenRectScale_Revive()
    : OneShotTween(
          {.start = StartValue::AlwaysFrom, .easesOut = true, .endSteps = {Complete, Halt, Snap, DestroyObjectIfSet}}) {
}

TweenRectScale_PingPong::TweenRectScale_PingPong()
    : PingPongTween({.finish = Finish::OneShotDeactivates, .easesOut = true}) {}

TweenRectMask::TweenRectMask() : OneShotTween({.endSteps = {Snap, Halt, Disable, DestroyObjectIfSet}}) {}

TweenSlider::TweenSlider()
    : OneShotTween({.arming = Arming::IfOnEnable, .endSteps = {Halt, Snap, EndCallback, DisableIfOnEnable}}) {}

void TweenSlider::Fields(FieldVisitor& field) {
    OneShotTween::Fields(field);
    // A slider given here is kept by the property's Find; otherwise the one on the tween's object
    // is used.
    field.Optional("slider", slider);
}
