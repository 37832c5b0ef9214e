// Announces the goal score in the middle of the screen, and flies the number up to its place on the score board.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Fx_ProgressFont_InGameTitle;
class Label;
class TweenLabel_FontSize;
class TweenRectPos;

namespace InGame {

class Fx_Progress_Goal_New final : public Component {
public:
    void ShowEffect(std::string_view score, const Label& target);

    void Fields(FieldVisitor& field) override;

private:
    Ref<Fx_ProgressFont_InGameTitle> Progress_Goal;
    Ref<Fx_ProgressFont_InGameTitle> Progress_Score;
    Ref<TweenRectPos> TweenRectPos_ScoreColor;
    Ref<TweenLabel_FontSize> TweenFontSize_ScoreColor;
};

}  // namespace InGame
