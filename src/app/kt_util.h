// Small stateless functions that every part of the game shares: number texts, ratios, random picks, the names and
// colours of grades, version texts, and records kept in the preferences.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/costume_parts_type.h"
#include "data/enums/grade.h"
#include "engine/core/color.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/io/preferences.h"
#include "engine/tween/animator.h"

struct PvpUnitInfo;
struct WearingCostumeInfo;

class KtUtil {
public:
    // ---- Texts and numbers

    // 3, 4, 6 or 8 hexadecimal digits without the "#"; white for any other text.
    static Color ConvertColor(std::string_view hexCode);
    static Color ConvertColor(std::string_view hexCode, float alpha);

    // "1234567" gives "1.2m".
    static std::string ConvertKMBT(std::string_view value);
    // "1234567" gives "1,234,567". Every character counts, a minus sign too.
    static std::string CashComma(std::string_view value);
    // Halves go to the even neighbour.
    static float Round(float value, int digits);
    static double Round(double value, int digits);

    // Gzip as Base64. A text that is not of that form decodes to an empty one.
    static std::string EncodeGZip(std::string_view text);
    static std::string DecodeGZip(std::string_view text);

    // At least one ASCII letter or digit, and nothing else.
    static bool IsAlphanumeric(std::string_view text);

    // 1 when the first is newer, -1 when it is older, else 0. Both throw for a text that is no version.
    static int CompareVersions(std::string_view version1, std::string_view version2);
    static std::vector<int> ParseVersion(std::string_view version);

    // ---- Ratios

    static float RelativeRatio(float A, float B, float CurA) { return B / A * CurA; }
    // Maps `CurA` from one range to the other, with every 0 among the arguments taken as 0.00001.
    static float RelativeRatioOfBoth(float A_Min, float A_Max, float CurA, float B_Min, float B_Max);
    // Not clamped; 0 for an empty range.
    static float InverseLerp(float a, float b, float value) { return b - a == 0 ? 0 : (value - a) / (b - a); }

    // ---- Chance, from the engine's seeded source

    // `max` is included. At least one number must be left after the exclusions.
    static int GetRandomNum(int min, int max, std::span<const int> excluded = {});
    // An index, each as likely as its weight; -1 when the weights leave nothing to draw.
    static int GetRate(std::span<const int> weights) { return SharedRandom().Weighted(weights); }

    template <class List>
    static void Shuffle(List& list) {
        SharedRandom().Shuffle(list);
    }

    // ---- Grades, positions and stars. Whatever is out of range gives an empty text.

    static std::string GetPositionIconName(std::string_view position, int uiType);
    static std::string GetGradeUIItemName(std::string_view grade, int uiType);
    // `Max` for a text that names no grade.
    static eGrade GetCurUnitGrade(std::string_view grade);
    // Three inline star sprites, of which the last `starCount` are lit.
    static std::string GetStartCountString(int starCount);
    static std::string GetGradeColor_Unit(int grade);
    static std::string GetGradeColor_Equipment(int level);

    // ---- Costumes of a team snapshot. A bare part has the empty key.

    static std::string CosKeyByPvpUnitInfo(const PvpUnitInfo& unit, eCostumePartsType part);
    static WearingCostumeInfo CosInfoByPvpUnitInfo(const PvpUnitInfo& unit);

    // ---- Objects

    // Where a piece of interface stands, from the centre of the canvas.
    static Vec2 GetScreenPosOfTarget(const Object& rect);

    static bool HasParameter(std::string_view name, const Animator& animator) {
        return animator.FindParameter(name).has_value();
    }
    static std::optional<Animator::Parameter> HasParameterType(std::string_view name, const Animator& animator) {
        return animator.FindParameter(name);
    }

    static void EditorPause(std::string_view /*reason*/) {}

    // ---- Records in the preferences: as JSON with "_2", else as Base64 of CBOR.
    // Loading gives nothing when nothing is stored, and throws for a damaged text.

    template <class T>
    static void Serialize_ObjConvertToStringAndSavePrefs_2(const T& object, std::string_view key) {
        Service<Preferences>().SetString(key, ToJson(object));
    }

    template <class T>
    static std::optional<T> Deserialize_PrefsConvertToStringAndLoadT_2(std::string_view key) {
        const std::string text = Service<Preferences>().GetString(key);
        return text.empty() ? std::nullopt : FromJson<std::optional<T>>(text);
    }

    template <class T>
    static void Serialize_ObjConvertToStringAndSavePrefs(const T& object, std::string_view key) {
        Service<Preferences>().SetString(key, PackJson(ToJson(object)));
    }

    template <class T>
    static std::optional<T> Deserialize_PrefsConvertToStringAndLoadT(std::string_view key) {
        const std::string text = Service<Preferences>().GetString(key);
        return text.empty() ? std::nullopt : FromJson<std::optional<T>>(UnpackJson(text));
    }

private:
    static std::string PackJson(std::string_view json);
    static std::string UnpackJson(std::string_view packed);
};
