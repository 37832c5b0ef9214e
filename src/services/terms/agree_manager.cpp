/*
 * Decides from saved preferences whether to show the terms, and checks the published version in
 * the background. IsAgreeSceneView answers at once and may start `connect`, whose reply reaches
 * json_proc on a later frame. A changed version is recorded by zeroing the saved one, which makes
 * the next start ask. CdnDataSave stores what the player agreed to, and m_cStatus tells it whether
 * a reply came first.
 */
#include "services/terms/agree_manager.h"

#include <charconv>
#include <cmath>

#include "app/game_manager.h"
#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/io/configuration.h"
#include "engine/io/http_message.h"
#include "engine/io/preferences.h"
#include "engine/io/wall_clock.h"
#include "services/content/content_delivery.h"
#include "services/support/app_launcher.h"
#include "services/support/support_tools.h"

namespace {

constexpr const char* kPolicyPath = "policy_ver_check/policy.json";
constexpr const char* kSaveTimeKey = "TQL_AGREE_SAVETIME";
constexpr const char* kVersionKey = "TQL_POLICY_VER";
constexpr const char* kCheckDaysKey = "TQL_CDN_CHKDAY";

// Stored with the default interval when the player agrees before any policy file has arrived, so
// that the next start does not find zeros and ask again.
constexpr int kDefaultVersion = 20220101;
constexpr int kDefaultCheckDays = 7;
constexpr double kSecondsPerDay = 86400;

struct PolicyFile {
    void Fields(FieldVisitor& field) {
        field("version", version);
        field("chkday", checkDays);
    }

    int version = 0;
    int checkDays = kDefaultCheckDays;
};

// 0 when it is missing or not a number.
int64_t SavedTime() {
    const std::string text = Service<Preferences>().GetString(kSaveTimeKey);
    int64_t seconds = 0;
    const char* end = text.data() + text.size();
    // Text such as "12x" stops short of the end and gives 0. A number too large for the type
    // leaves `seconds` at 0.
    return std::from_chars(text.data(), end, seconds).ptr == end ? seconds : 0;
}

double WholeDaysBetween(int64_t from, int64_t to) {
    // Part days are dropped: 604799 seconds count as 6 days, 604800 as 7. If the clock was set
    // back the result is not positive, so no check falls due.
    return std::trunc((static_cast<double>(to) - static_cast<double>(from)) / kSecondsPerDay);
}

void SaveTime() { Service<Preferences>().SetString(kSaveTimeKey, std::to_string(Service<WallClock>().UnixSeconds())); }

}  // namespace

bool AgreeManager::IsAgreeSceneView() {
    // For other languages nothing is read, reset or fetched.
    if (!SupportTools::IsKorLan()) return false;
    // OpenPolicyPage puts this and m_strOs into its address, so this method has to run before a
    // policy page is opened.
    m_strPackage = GameManager::Instance().packageName;
    m_strOs = "aos";
    m_nJsonPolicyVer = m_nJsonCdnChkDay = 0;
    m_cStatus = AGR_STATUS_INIT;
    m_NowTime = Service<WallClock>().UnixSeconds();

    const int64_t savedTime = SavedTime();
    m_nSavedPolicyVer = Service<Preferences>().GetInt(kVersionKey);
    m_nSavedCdnChkDay = Service<Preferences>().GetInt(kCheckDaysKey);
    // A zero in any of the three means that there is no complete agreement on record.
    m_bAgreeView = savedTime == 0 || m_nSavedPolicyVer == 0 || m_nSavedCdnChkDay == 0;
    // The flag must be set before this call, since json_proc reads it. The reply comes on a later
    // frame and cannot change the answer returned below.
    if (m_bAgreeView || WholeDaysBetween(savedTime, m_NowTime) >= m_nSavedCdnChkDay) cdnConnect();
    return m_bAgreeView;
}

void AgreeManager::LoadAgreeScene(Callback agree, Callback disagree, bool notification, std::string title,
                                  LoadMode mode) {
    // Kept here because the answer comes from another scene, through CdnDataSave or Disagree.
    agreeCallback = std::move(agree);
    disagreeCallback = std::move(disagree);
    titleName = std::move(title);
    Service<Scenes>().Load(notification ? "AgreeNotificationScene" : "AgreeScene", mode);
}

Routine AgreeManager::connect() {
    const std::optional<std::string> text = co_await Service<ContentDelivery>().Get(kPolicyPath);
    try {
        // Without a usable file the saved time stays as it was, so a check that was due is due
        // again at the next start.
        if (text) json_proc(*text);
    } catch (const Error& error) {
        Log::Warning("The policy file is malformed: {}", error.what());
    }
}

void AgreeManager::json_proc(const std::string& text) {
    // Parsed before anything is changed, so a malformed file touches neither the status nor the
    // preferences.
    const auto policy = FromJson<PolicyFile>(text);
    m_nJsonPolicyVer = policy.version;
    m_nJsonCdnChkDay = policy.checkDays;

    Preferences& preferences = Service<Preferences>();
    // After AGR_STATUS_SAVE the player has already agreed on the defaults, and a late reply leaves
    // those stored values alone.
    if (m_cStatus == AGR_STATUS_INIT) {
        m_cStatus = AGR_STATUS_RECV;
        const bool isUnchanged = m_nJsonPolicyVer == m_nSavedPolicyVer;
        // If the terms are being shown, neither line writes, as the player's answer will.
        // Otherwise an unchanged version only renews the interval.
        if (!m_bAgreeView && isUnchanged) preferences.SetInt(kCheckDaysKey, m_nJsonCdnChkDay);
        // With version 3 saved and 4 published, the saved one becomes 0, and IsAgreeSceneView asks
        // at the next start.
        if (!m_bAgreeView && !isUnchanged) preferences.SetInt(kVersionKey, 0);
    }
    // Starts the interval anew, whether or not the version has changed.
    SaveTime();
    preferences.Save();
}

void AgreeManager::CdnDataSave() {
    const bool isReceived = m_cStatus == AGR_STATUS_RECV;
    Preferences& preferences = Service<Preferences>();
    preferences.SetInt(kVersionKey, isReceived ? m_nJsonPolicyVer : kDefaultVersion);
    preferences.SetInt(kCheckDaysKey, isReceived ? m_nJsonCdnChkDay : kDefaultCheckDays);
    // After a reply json_proc has already saved the time; without one it has to be saved here.
    if (!isReceived) {
        SaveTime();
        m_cStatus = AGR_STATUS_SAVE;
    }
    preferences.Save();
    // Runs last, so the agreement is already saved when the caller goes on.
    RunIfSet(agreeCallback);
}

void AgreeManager::OpenPolicyPage(std::string_view setting) const {
    std::string address = Service<Configuration>().Text(setting);
    // An empty address stays empty rather than becoming a bare query.
    if (!address.empty()) address += "?" + UrlEncode({{"lang", "ko"}, {"game", m_strPackage}, {"os", m_strOs}});
    Service<AppLauncher>().Browse(address);
}
