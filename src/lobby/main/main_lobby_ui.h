// The hub of the game: balances and feature buttons, the three members on their podium, and one of four panels on the
// right. It stays open under every other window, and `OnRefresh` redraws all of it from the profile.
// Its methods are spread over main_lobby_ui_*.cpp by topic.
#pragma once

#include <map>
#include <vector>

#include "data/enums/costume_parts_type.h"
#include "data/enums/grade.h"
#include "data/enums/status_type.h"
#include "ui/windows/ui_element.h"

class AbilityRow;
class Button;
class Costume;
class GradeUpBlock;
class Image;
class Label;
class MemberView;
class ScrollArea;
class ScrollView;
class StatRow;
class Toggle;
class UnitStatusItem;
class UserInfo;
struct CostumeData;
struct UserUnitInfo;

class MainLobbyUI final : public UIElement {
public:
    enum class Panel { Stage, Change, Status, Costume };

    std::string path() const override { return "OutGame/MainScene/MainLobbyUI/MainLobbyUI"; }
    void Init() override;
    void OnOpen() override;
    void OnRefresh() override;
    void BackkeyAction() override;
    void Fields(FieldVisitor& field) override;

    static void RefreshIfOpen();
    // With the bonuses that it has in the main team.
    static int MemberPower(const UserUnitInfo& member);

    // Members count from 1: WS, MB, S.
    void OnClick_CharIdx(int member);
    void OnClick_BtnIdx(Panel panel);
    void OnClick_ChapIdx(int chapter);
    void OnClick_Close();

    // The selected member; null when there is none. Asking also drops a stat plan that is no longer this unit's.
    UserUnitInfo* unitInfo();
    // The rows of the wardrobe's current tab, in the order shown.
    const std::vector<const CostumeData*>& SelectedCostumeTable() const;

    // A costume was just obtained: the wardrobe's next redraw starts from the top.
    bool isBuyCostume = false;
    bool isIllustOpen = false;

private:
    static constexpr int kNoMember = 0;
    static constexpr int kNoPower = -1;

    static UserInfo& userInfo();
    bool isStage() const { return btnIdx == Panel::Stage; }
    bool isChange() const { return btnIdx == Panel::Change; }
    bool isStatus() const { return btnIdx == Panel::Status; }
    bool isCostume() const { return btnIdx == Panel::Costume; }

    // ---- The frame

    void OnStep() override;
    void Setup();
    void Refresh_Panels();
    void Refresh_Balances();
    void Refresh_RedDots();
    void SaveAndRefresh();

    Panel btnIdx = Panel::Stage;
    int charIdx = kNoMember;
    Ref<Object> RightBasicArea, RightChangeArea, RightStatusArea, RightCostumeArea, RightIllustArea;
    Ref<Object> imgSelect_Change, imgSelect_Status, imgSelect_Costume;
    Ref<Label> lblGold1, lblGold2, lblGem1, lblGem2;
    Ref<Object> imgReddotReward, imgReddotRank, imgReddotCollection, imgReddotMission, imgReddotAttend;
    Ref<Object> imgReddotStatus, imgReddotPvpEnter, imgReddotPvp3Enter;

    // ---- Buttons that open a panel or a window

    void ButtonFields(FieldVisitor& field);
    void Init_Button();

    Ref<Button> btnGold, btnGem, btnShop, btnSubContent, btnReward, btnRank, btnCollection, btnMission, btnAttend;
    Ref<Button> btnOption, btnCheat, btnHelp, btnChallenge, btnGacha, btnAbilityRate;
    Ref<Button> btnChange, btnStatus, btnCostume;
    Ref<Button> btnCloseRightChangeArea, btnCloseRightStatusArea, btnCloseRightCostumeArea;

    // ---- The stage map

    void StageFields(FieldVisitor& field);
    void Setup_Stage();
    void Refresh_Stage();
    void Refresh_Chapter(int nowChapter);
    void Refresh_StageItems(int nowStageIdx);
    void ScrollToStage(const Object& cell);

    int chapIdx = 0;
    int maxChapIdx = 10;
    Ref<Label> lblChapterNumber, lblChapterName, lblStage;
    Ref<Button> btnChapPrev, btnChapNext, btnStageStart;
    Ref<Object> pnlFxHottime, imgReddotGacha, Content_Stages, StageItem_Origin;
    Ref<Image> imgMap;
    Ref<ScrollView> stageScrollRect;

    // ---- The team and the roster

    void TeamFields(FieldVisitor& field);
    void Setup_Team();
    void Refresh_Team();
    void Refresh_TeamPower();
    void Refresh_ChangeArea();
    Costume* GetSelectCostume() const;

    int teamPower = kNoPower;
    std::vector<Ref<MemberView>> members;
    Ref<Label> lblTeamPower, lblTeamName;
    Ref<Image> imgCaptain, imgPositionRightChangeArea;
    Ref<Object> Content_UnitStatusItems, UnitStatusItem_Origin;
    Ref<UnitStatusItem> UnitStatusItem_Team;
    Ref<Button> btnAuthChange;

    // ---- Stats and grade

    void StatusFields(FieldVisitor& field);
    void Setup_Status();
    void Refresh_Status();
    void Refresh_StatPlan(const UserUnitInfo& unit);
    void Refresh_OneStep(const UserUnitInfo& unit);
    void Refresh_StatPrices(const UserUnitInfo& unit);
    void ResetPlan(const UserUnitInfo& unit);
    void PlanStep(eStatusType stat, int direction);
    void BuyPlan();
    void BuyStep(eStatusType stat);
    void ResetStats();

    int unitIdx = -1;
    std::vector<int> targetStatus = std::vector<int>(kStatusCount);
    std::vector<int> plannedFrom;  // the stats that the unit had when the plan began
    eGrade plannedGrade = eGrade::Max;
    bool isStatusUp = false;
    bool isStatusUpConfirm = false;
    std::vector<Ref<StatRow>> statRows;  // by `eStatusType`
    Ref<Label> lblStatusName, lblTotalPower, lblStatusUpPrice, lblResetPrice, lblCharacterStatusPrice_A;
    Ref<Image> imgFace;
    Ref<Button> btnStatusUpConfirm, btnReset;
    Ref<GradeUpBlock> gradeUp;

    // ---- Abilities

    void AbilityFields(FieldVisitor& field);
    void Setup_Abilities();
    void Refresh_Abilities(const UserUnitInfo& unit);
    void ToggleAbilityLock(int slot);
    void OnClick_AbilityReset();

    std::vector<Ref<AbilityRow>> abilityRows;
    Ref<Button> btnAbilityReset;
    Ref<Label> lblAbilityReset;
    Ref<Image> imgAbilityResetMoney;
    Ref<Object> imgAbilityResetDisable, reddotAbilityReset;

    // ---- The wardrobe

    void CostumeFields(FieldVisitor& field);
    void Setup_Costume();
    void Refresh_Costume();
    void Sort_CostumeMetaTable(std::vector<const CostumeData*>& rows);
    void Refresh_CostumeAdTimer();

    eCostumeMainPartsType selectTableIdx{};  // picked by the tabs
    eCostumeMainPartsType selectTabIedx{};   // on screen
    std::map<eCostumeMainPartsType, std::vector<const CostumeData*>> costumeMetaTable;
    std::vector<Ref<Toggle>> costumeTabs;  // by `eCostumeMainPartsType`
    Ref<ScrollArea> scrCostumes;
    Ref<Button> btnCostumeReset;
    Ref<Object> costumeAdTimer, costumeAdTimerOn, costumeAdTimerOff, imgReddotCostume;
    Ref<Label> lblCostumeAddTimer;
};
