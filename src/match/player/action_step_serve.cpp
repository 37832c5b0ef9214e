/*
 * Carries a serve from charge to strike. `ServeCharge` adds up the charge time and previews the
 * toss, `Serve` turns that time into `Force`, and both kinds of serve then run `Swing`, which
 * counts down to the touch and to the end. Preview and serve share `ServePower`, so they agree on
 * the strength.
 */
#include "data/data_manager.h"
#include "match/ball/ball.h"
#include "match/ball/trajectory.h"
#include "match/game_template.h"
#include "match/player/action_step.h"
#include "match/player/human.h"

namespace InGame {

using enum eHumanAction;
using Param = eActionParam;

// Also shows the toss that letting go now would give.
void ActionStep::ServeCharge(ActionParams& params) {
    human.FaceNet();
    const float chargeTime = std::min(params.Number(Param::ChargeTime) + kStep, human.serveMaxChargeTime);
    params.Set(Param::ChargeTime, chargeTime);

    const Body& body = *game.ball().rb;
    const Vec2 start = human.ServePoint();
    const BallLaunch toss =
        DataManager::Instance()
            .GetBallPhysicsInfoGroup(eBallPhysicsDataKey::SERVE_FLOATING)
            .CalcVelocity(0, start, {}, ServePower(chargeTime), body.AngularVelocity(), human.isLeftTeam);
    game.trajectory().UpdateDots(start, toss.velocity, toss.angularVelocity, body, true);
}

void ActionStep::Serve(ActionParams& params) {
    // Ended actions leave only after the step, so the charge is still found here when the serve
    // starts. Later steps find none and keep the `Force` already set.
    if (const ActionParams* charge = human.playingActionDic.Find(SERVE_CHARGE)) {
        params.Set(Param::Force, ServePower(charge->Number(Param::ChargeTime)));
        End(SERVE_CHARGE);
    }
    Swing(SERVE, params);
}

void ActionStep::Swing(eHumanAction serve, ActionParams& params) {
    human.FaceNet();
    // Repeats in each further step until `Delay` runs out, which must therefore happen after the
    // touch.
    if (params.Number(Param::TouchDelay) < 0) game.ball().SetLayer(true);
    if (CountDown(serve, params)) params.Add(Param::TouchDelay, -kStep);
}

float ActionStep::ServePower(float chargeTime) const {
    // Linear in the charge: with powers 15 to 20 and a full charge of 1 second, 0.5 seconds give
    // 17.5.
    return human.serveMinPow + (human.serveMaxPow - human.serveMinPow) / human.serveMaxChargeTime * chargeTime;
}

}  // namespace InGame
