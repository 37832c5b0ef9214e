/*
 * Drives the on-screen controls with posted finger and key events and reads back the requests they
 * put on the player's action list. The match and the player are switched off, so nothing but a
 * test moves the player or uses up that list. A test places the player, lets the controls refresh,
 * sends input, and then takes the requests or reads the shown images and the knob. In simple mode
 * the buttons raise flags on the player's auto controller instead.
 */
#include <gmock/gmock.h>

#include "engine/render/alpha_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input.h"
#include "engine/widgets/label.h"
#include "match_ui/controls/human_auto_controller.h"
#include "match_ui/controls/in_game_ui_controller.h"
#include "match_ui/match_ui_test.h"

using namespace InGame;
using enum eHumanAction;
using testing::ElementsAre;
using Phase = FingerEvent::Phase;

namespace {

class ControlsTest : public MatchUiTest {
protected:
    // The match and the player stand still, so that the player stays as a test puts it and keeps its requests.
    ControlsTest() {
        // Start waits for the match's opening to end, so the match may be switched off only after
        // it.
        Start({eInGameType::STAGE, kStage}, LocalInfo::kControllManual);
        Match().SetEnabled(false);
        Own().SetEnabled(false);
        Controls().Simple(false);
        Place(-8, 0);
        // The slider takes no walk until it has faded back from simple mode, hence the wait before
        // the first touch.
        RunSeconds(0.3f);
    }

    static InGameUI_Controller& Controls() { return *Hud().Controller; }

    // Clears played actions and waiting requests too, so anything a test sets on the player must
    // come after this call. The two frames let the buttons follow the new place.
    void Place(float x, float y, bool isServer = false) {
        Own().Owner().SetLocalPosition({x, y});
        Own().playingActionDic.Clear();
        Own().ClearStackAction();
        Match().serveHuman = isServer ? Ref(&Own()) : nullptr;
        Match().isServeHandBall = isServer;
        RunFrames(2);
    }

    void Touch(Phase phase, Vec2 point, int finger = 0) {
        Service<Input>().Post(FingerEvent{phase, finger, point});
        RunFrames(1);
    }

    void SendKey(Key key, bool isDown) {
        Service<Input>().Post(KeyEvent{key, isDown});
        RunFrames(1);
    }

    static float Knob() { return Controls().Slider_Move->Value(); }

    static Vec2 ButtonAt(int number) { return drive::PointOf("btn_Action_UnAuto_" + std::to_string(number)); }

    // Empties the player's list as it reads it, so each call returns only what was requested since
    // the last one or since Place.
    static std::vector<eHumanAction> TakeRequests() {
        std::vector<eHumanAction> actions;
        for (const ActionRequest& request : std::exchange(Own().StackActionList(), {}))
            actions.push_back(request.action);
        return actions;
    }

    // Joins the names of the active images in walking order, without their four-character prefix:
    // img_SLIDING and img_JUMP give "SLIDING JUMP". Returning true keeps the walk going.
    static std::string ShownImages() {
        std::string shown;
        Controls().Obj_UnAuto->Walk(Search::Active, [&](Object& object) {
            if (object.Name().starts_with("img_")) shown += (shown.empty() ? "" : " ") + object.Name().substr(4);
            return true;
        });
        return shown;
    }
};

TEST_F(ControlsTest, EachButtonShowsWhatItWouldDoAndDoesIt) {
    // What a button does depends on where the player stands: on the floor away from the net, close
    // to the net, in the air, or serving with the ball in hand. Inner lists hold what one tap
    // requests, press and release together, so a button that is held ends with RECEIVE_STOP.
    const struct {
        Vec2 place;
        bool isServer;
        const char* icons;
        std::vector<std::vector<eHumanAction>> requests;
    } cases[] = {
        {{-8, 0}, false, "SLIDING RECEIVE JUMP", {{SLIDING}, {RECEIVE, RECEIVE_STOP}, {JUMP}}},
        {{-0.7f, 0}, false, "SLIDING BLOCKING JUMP", {{SLIDING}, {BLOCKING_CHARGE, BLOCKING, RECEIVE_STOP}, {JUMP}}},
        {{-8, 1},
         false,
         "JUMP_PAINT_ATK JUMP_TOSS JUMP_SPIKE_ATK",
         {{JUMP_PAINT_ATK}, {JUMP_TOSS, RECEIVE_STOP}, {JUMP_SPIKE_ATK}}},
        {{-24, 0}, true, "SERVE_UNDER SERVE", {{SERVE_UNDER}, {SERVE_CHARGE, SERVE, RECEIVE_STOP}}},
    };
    for (const auto& expected : cases) {
        Place(expected.place.x, expected.place.y, expected.isServer);
        EXPECT_EQ(ShownImages(), expected.icons);
        // Buttons are numbered from 1. The serve has only two entries because no third image is
        // shown there.
        for (size_t i = 0; i < expected.requests.size(); ++i) {
            Tap("btn_Action_UnAuto_" + std::to_string(i + 1));
            EXPECT_EQ(TakeRequests(), expected.requests[i]) << expected.icons << ", button " << i + 1;
        }
    }
}

TEST_F(ControlsTest, ABusyPlayerDimsOrEmptiesTheButtonsAndADrillKeepsOnlyItsOwn) {
    const std::pair<eHumanAction, const char*> cases[] = {
        {RECEIVE, "SLIDING Dimmed1 RECEIVE JUMP Dimmed3"},
        {SLIDING, "SLIDING RECEIVE Dimmed2 JUMP Dimmed3"},
        {TOSS, ""},
        {RECEIVE_END, "SLIDING RECEIVE JUMP"},
    };
    for (const auto& [action, images] : cases) {
        // Place wipes the action of the previous case, so it has to run before the new one is set.
        Place(-8, 0);
        Own().playingActionDic.Set(action, {});
        RunFrames(2);
        EXPECT_EQ(ShownImages(), images) << NameOf(action);
    }
    Controls().buttonSet = eButtonSet::SpikeOnly;
    // The player is in the air, where three attacks are normally offered; the drill's button set
    // leaves just the spike.
    Place(-8, 1);
    EXPECT_EQ(ShownImages(), "JUMP_SPIKE_ATK");
}

TEST_F(ControlsTest, ALockedButtonTintsItsImagesAndNotItsLabels) {
    constexpr Color kLocked{0.25f, 0.25f, 0.25f, 0.75f};
    Btn_Action& button = *Controls().Obj_UnAuto->FindBelow("btn_Action_UnAuto_3")->Get<Btn_Action>();
    Object& move = *button.Owner().FindBelow("img_JUMP");
    // Read before the lock, to show afterwards that the label kept its own colour.
    const Color label = move.GetInChildren<Label>(Search::All)->color;
    button.SetIsInteract(false);
    EXPECT_EQ(button.Owner().FindBelow("Face")->Get<Image>()->color, kLocked);
    EXPECT_EQ(move.Get<Image>()->color, kLocked);
    EXPECT_EQ(move.GetInChildren<Label>(Search::All)->color, label);
    button.SetIsInteract(true);
    EXPECT_EQ(move.Get<Image>()->color, kWhite);
}

TEST_F(ControlsTest, TheSliderWalksWhileAButtonIsHeldWhoseReleaseArrivesEvenIfItIsHidden) {
    // Both points are read while the slider and the button are on screen, because the button is
    // hidden by the time its finger goes up.
    const Vec2 middle = drive::PointOf("Slider_Move");
    const Vec2 button = ButtonAt(2);
    Touch(Phase::Down, middle);
    EXPECT_THAT(TakeRequests(), ElementsAre());
    Touch(Phase::Move, middle - Vec2{60, 0});
    // The request is looked at but not taken, so this MOVE is still the first entry of the next
    // check.
    EXPECT_EQ(Own().StackActionList().at(0).values[0], -40);

    Touch(Phase::Down, button, 1);
    // A second finger on a button that is already held adds nothing, neither when it goes down nor
    // when it goes up.
    Touch(Phase::Down, button, 2);
    Touch(Phase::Up, button, 2);
    EXPECT_THAT(TakeRequests(), ElementsAre(MOVE, RECEIVE));

    // With the controls disabled and the button hidden, both releases must still arrive, or the
    // player would go on receiving and walking.
    Controls().SetEnabled(false);
    Controls().btn_Action_UnAuto_2->Owner().SetActive(false);
    Touch(Phase::Up, button, 1);
    Touch(Phase::Up, middle - Vec2{60, 0});
    EXPECT_THAT(TakeRequests(), ElementsAre(RECEIVE_STOP, MOVE_STOP));
    EXPECT_EQ(Controls().Slider_Move->Value(), Slider_Move::kRest);
}

TEST_F(ControlsTest, TheWalkingKeysLeanTheKnobAsAFingerWouldUnlessAFingerHoldsIt) {
    const struct {
        Key key;
        bool isDown;
        float knob;
    } steps[] = {
        {Key::A, true, 0},
        {Key::D, true, 1},
        {Key::D, false, 0},
        {Key::A, false, Slider_Move::kRest},
    };
    for (const auto& step : steps) {
        SendKey(step.key, step.isDown);
        EXPECT_EQ(Knob(), step.knob) << (step.key == Key::A ? "A " : "D ") << (step.isDown ? "down" : "up");
    }

    const Vec2 right = drive::PointOf("Slider_Move") + Vec2{60, 0};
    Touch(Phase::Down, right);
    const float underFinger = Knob();
    ASSERT_GT(underFinger, Slider_Move::kRest);
    SendKey(Key::A, true);
    // The key is ignored while the finger holds the knob but is remembered, so the knob goes to 0
    // as soon as the finger lifts.
    EXPECT_EQ(Knob(), underFinger);
    Touch(Phase::Up, right);
    EXPECT_EQ(Knob(), 0) << "the key is still held";
    SendKey(Key::A, false);

    Controls().Simple(true);
    SendKey(Key::D, true);
    EXPECT_EQ(Knob(), Slider_Move::kRest) << "a faded slider takes no finger";
}

TEST_F(ControlsTest, TheServeAssistRaisesFlagsAndLocksTheSliderUntilItHasFadedBack) {
    Human_AutoController& flags = *Match().playerAutoController;
    Controls().Simple(true);
    Tap("btn_Action_UnAuto_1");
    Tap("btn_Action_UnAuto_3");
    EXPECT_FALSE(flags.IsOnUnderServe()) << "the ball is not in hand";
    EXPECT_TRUE(flags.IsOnSpike());

    Place(-24, 0, true);
    Tap("btn_Action_UnAuto_1");
    Tap("btn_Action_UnAuto_2");
    EXPECT_TRUE(flags.IsOnUnderServe() && flags.IsOnFloating() && !flags.IsOnSliding());
    // Place emptied the list, so this covers the two serve taps: they raise flags and request no
    // action.
    EXPECT_THAT(TakeRequests(), ElementsAre());

    RunSeconds(0.3f);
    Controls().Simple(false);
    const Vec2 right = drive::PointOf("Slider_Move") + Vec2{60, 0};
    // The slider has only begun to fade back, so the press starts no walk, though the release
    // still sends its stop. The same press 0.3 s later does start one.
    Touch(Phase::Down, right);
    Touch(Phase::Up, right);
    EXPECT_THAT(TakeRequests(), ElementsAre(MOVE_STOP));
    RunSeconds(0.3f);
    Touch(Phase::Down, right);
    EXPECT_THAT(TakeRequests(), ElementsAre(MOVE));
}

}  // namespace
