// Decides whether a player whose device speaks Korean must agree to the terms, for the first time or because the
// published version has changed, and remembers the version that was agreed to.
#pragma once

#include <cstdint>
#include <string>

#include "services/persistent_manager.h"

class AgreeManager final : public PersistentManager<AgreeManager> {
public:
    // It may also start a check of the published version, whose result shows the scene at the next start.
    bool IsAgreeSceneView();
    void LoadAgreeScene(Callback agree, Callback disagree, bool notification, std::string title, LoadMode mode);
    const std::string& TitleName() const { return titleName; }

    // The player's two answers.
    void CdnDataSave();
    void Disagree() { RunIfSet(disagreeCallback); }

    void clickServicePolicy() const { OpenPolicyPage("pages.terms_of_service"); }
    void clickPersonalPolicy() const { OpenPolicyPage("pages.privacy_policy"); }

    void cdnConnect() { StartRoutine(connect()); }

private:
    enum Status { AGR_STATUS_INIT, AGR_STATUS_RECV, AGR_STATUS_SAVE };

    Routine connect();
    void json_proc(const std::string& text);
    void OpenPolicyPage(std::string_view setting) const;

    std::string m_strPackage;
    std::string m_strOs;
    bool m_bAgreeView = false;
    int m_nSavedPolicyVer = 0;
    int m_nSavedCdnChkDay = 0;
    int m_nJsonPolicyVer = 0;
    int m_nJsonCdnChkDay = 0;
    Status m_cStatus = AGR_STATUS_INIT;
    int64_t m_NowTime = 0;  // Unix seconds of the last check
    std::string titleName;
    Callback agreeCallback, disagreeCallback;
};
