/*
 * Turns values into the texts, colours and names shown on screen, and does small sums, picks and
 * conversions. Nothing is kept between calls; what is read from outside is the shared random
 * source, the costume table and the canvas size. Bad input meets one of two answers: lookups by
 * grade number, level or star count give an empty text, while the readers of versions and packed
 * records throw. Callers of those two must be ready for the error.
 */
#include "app/kt_util.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "data/data_manager_qd.h"
#include "data/tables/costume_rows.h"
#include "engine/core/crypto.h"
#include "engine/core/gzip.h"
#include "engine/core/strings.h"
#include "engine/core/text_format.h"
#include "engine/core/utf8.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "profile/pvp_info.h"
#include "profile/wearing_costume_info.h"

namespace {

// Units index this by grade from 0, equipment by level from 1, so a change of order recolours
// both.
constexpr std::array<const char*, kGradeCount> kGradeColors = {"#E6E6FA", "#40E0D0", "#73C2FB", "#FFDB58",
                                                               "#F64A8A", "#90EE90", "#FC8EAC"};
constexpr int kHighestEquipmentLevel = 6;
constexpr int kMostStars = 3;

struct Magnitude {
    size_t fromDigits;
    double divisor;
    const char* suffix;
};
// Largest first, because the search stops at the first fit. Thousands begin at five characters,
// not four: "1234" stays whole, while "12345" becomes "12.3k".
constexpr Magnitude kMagnitudes[] = {{13, 1e12, "t"}, {10, 1e9, "b"}, {7, 1e6, "m"}, {5, 1e3, "k"}};
constexpr size_t kLongestShortNumber = 4;

template <class Real>
Real RoundHalfToEven(Real value, int digits) {
    // `nearbyint` sends halves to the even neighbour under the default rounding mode: with 0
    // digits, 2.5 gives 2 and 3.5 gives 4.
    const auto scale = static_cast<Real>(std::pow(10.0, digits));
    return std::nearbyint(value * scale) / scale;
}

}  // namespace

Color KtUtil::ConvertColor(std::string_view hexCode) {
    const bool isShortForm = hexCode.size() == 3 || hexCode.size() == 4;
    std::string text = "#";
    // The short form doubles each digit: "f80" becomes "#ff8800".
    for (const char digit : hexCode) text.append(isShortForm ? 2 : 1, digit);
    return TryParse<Color>(text).value_or(Color{1, 1, 1, 1});
}

Color KtUtil::ConvertColor(std::string_view hexCode, float alpha) {
    Color color = ConvertColor(hexCode);
    // Replaces an alpha given in the text, and applies to the white fallback too.
    color.a = alpha;
    return color;
}

std::string KtUtil::ConvertKMBT(std::string_view value) {
    double number = Parse<double>(value);
    const char* suffix = "";
    for (const Magnitude& magnitude : kMagnitudes) {
        // The length of the text decides, not its value, so a sign or a decimal point counts as a
        // digit.
        if (value.size() < magnitude.fromDigits) continue;
        number = static_cast<float>(number / magnitude.divisor);
        suffix = magnitude.suffix;
        break;
    }
    // Cuts instead of rounding, then drops the decimal if the text is still too long: "123456"
    // gives 123.456, then 123.4, which has five characters, and so "123k".
    number = std::trunc(number * 10) / 10;
    if (FormatNumber(number).size() > kLongestShortNumber) number = std::trunc(number);
    return FormatNumber(number) + suffix;
}

std::string KtUtil::CashComma(std::string_view value) {
    std::string text(value);
    // Works from the right, so the positions still to come are not shifted. Stopping at 3 keeps a
    // comma from the front: "123456" gets just one.
    for (size_t at = text.size(); at > 3; at -= 3) text.insert(at - 3, ",");
    return text;
}

float KtUtil::Round(float value, int digits) { return RoundHalfToEven(value, digits); }

double KtUtil::Round(double value, int digits) { return RoundHalfToEven(value, digits); }

std::string KtUtil::EncodeGZip(std::string_view text) { return EncodeBase64(Gzip(text)); }

std::string KtUtil::DecodeGZip(std::string_view text) { return Gunzip(DecodeBase64(text).value_or("")).value_or(""); }

bool KtUtil::IsAlphanumeric(std::string_view text) {
    // Plain ranges, since `std::isalnum` depends on the locale and is undefined for negative
    // `char` values, which bytes of UTF-8 letters can be.
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

int KtUtil::CompareVersions(std::string_view version1, std::string_view version2) {
    std::vector<int> first = ParseVersion(version1);
    std::vector<int> second = ParseVersion(version2);
    const size_t length = std::max(first.size(), second.size());
    // The shorter version is filled up with zeros, so "1.2" equals "1.2.0". Pieces compare as
    // numbers, which makes "1.10" newer than "1.9".
    first.resize(length);
    second.resize(length);
    return (first > second) - (first < second);
}

std::vector<int> KtUtil::ParseVersion(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string_view piece : Split(version, '.')) {
        const std::optional<int> number = TryParse<int>(piece);
        if (!number) throw Error("Invalid version format: {}", version);
        numbers.push_back(*number);
    }
    return numbers;
}

float KtUtil::RelativeRatioOfBoth(float A_Min, float A_Max, float CurA, float B_Min, float B_Max) {
    for (float* argument : {&A_Min, &A_Max, &CurA, &B_Min, &B_Max}) {
        if (*argument == 0) *argument = 0.00001f;
    }
    // `A_Min` and `A_Max` must differ, as their distance is the divisor. A `CurA` outside its
    // range gives a result outside the other.
    return B_Min + (CurA - A_Min) / (A_Max - A_Min) * (B_Max - B_Min);
}

int KtUtil::GetRandomNum(int min, int max, std::span<const int> excluded) {
    std::vector<int> gaps(excluded.begin(), excluded.end());
    // Numbers outside the range and duplicates must go, because the count of gaps is subtracted
    // from the size of the range below.
    std::erase_if(gaps, [&](int number) { return number < min || number > max; });
    std::ranges::sort(gaps);
    gaps.erase(std::unique(gaps.begin(), gaps.end()), gaps.end());

    // Draws a position among the remaining numbers and steps over the gaps, so a wide range costs nothing.
    const int remaining = max - min + 1 - static_cast<int>(gaps.size());
    if (remaining <= 0 && !gaps.empty()) throw Error("every number from {} to {} is excluded", min, max);
    int number = min + SharedRandom().Range(0, remaining);
    // Needs the gaps in ascending order. From 1 to 5 without 2 and 4, three numbers remain: a
    // drawn 1 stays, 2 moves to 3, and 3 moves to 4 and then to 5.
    for (const int gap : gaps) number += number >= gap;
    return number;
}

std::string KtUtil::GetPositionIconName(std::string_view position, int uiType) {
    return fmt::format("positionicon_{}_{}", uiType, ToLower(position));
}

std::string KtUtil::GetGradeUIItemName(std::string_view grade, int uiType) {
    const std::string lower = ToLower(grade);
    switch (uiType) {
        case 0: return "grade_" + lower;
        case 1: return "gradebar_1_" + lower;
        case 2: return "gradebar_2_" + lower;
        case 3: return "grade_" + lower + "_big";
        // Checks `grade` and not `lower`, because grade names are compared with their case.
        case 4: return GetCurUnitGrade(grade) == eGrade::Max ? "" : "grade_back_" + lower;
        default: return "";
    }
}

eGrade KtUtil::GetCurUnitGrade(std::string_view grade) {
    for (int i = 0; i < kGradeCount; ++i) {
        if (NameOf(static_cast<eGrade>(i)) == grade) return static_cast<eGrade>(i);
    }
    return eGrade::Max;
}

std::string KtUtil::GetStartCountString(int starCount) {
    // No stars gives an empty text, not three dark ones.
    if (starCount < 1 || starCount > kMostStars) return "";
    std::string text;
    for (int star = kMostStars; star > 0; --star)
        text += star <= starCount ? "<sprite name=star_activate>" : "<sprite name=star_deactivate>";
    return text;
}

std::string KtUtil::GetGradeColor_Unit(int grade) {
    return grade >= 0 && grade < kGradeCount ? kGradeColors[grade] : "";
}

std::string KtUtil::GetGradeColor_Equipment(int level) {
    return level >= 1 && level <= kHighestEquipmentLevel ? kGradeColors[level - 1] : "";
}

std::string KtUtil::CosKeyByPvpUnitInfo(const PvpUnitInfo& unit, eCostumePartsType part) {
    const int row = unit.costume.at(ToInt(part));
    // The snapshot holds row numbers. The mark for a bare part is no row, so it is sorted out
    // before the table is asked.
    return row == WearingCostumeInfo::kNoCostume ? "" : DataManagerQD::GetTable<CostumeData>().At(row).Key;
}

WearingCostumeInfo KtUtil::CosInfoByPvpUnitInfo(const PvpUnitInfo& unit) {
    WearingCostumeInfo costume;
    for (int i = 0; i < kCostumePartCount; ++i) {
        const auto part = static_cast<eCostumePartsType>(i);
        costume[part] = CosKeyByPvpUnitInfo(unit, part);
    }
    return costume;
}

Vec2 KtUtil::GetScreenPosOfTarget(const Object& rect) {
    const Vec2 topRight = Service<Screen>().CanvasSize() / 2.0f;
    // For an unscaled, unrotated object, a point less its local position is the object's origin: a
    // corner at (500, 300) seen locally at (400, 350) puts it at (100, -50).
    return topRight - rect.ToLocal(topRight);
}

std::string KtUtil::PackJson(std::string_view json) {
    std::string bytes;
    Json::to_cbor(ParseJson(json), bytes);
    // CBOR is binary, so Base64 makes it fit for a text preference.
    return EncodeBase64(bytes);
}

std::string KtUtil::UnpackJson(std::string_view packed) {
    // The flags demand that the whole input is used and turn off the library's exceptions, so text
    // that is not Base64 and broken CBOR both end in the error below.
    const Json json = Json::from_cbor(DecodeBase64(packed).value_or(""), true, false);
    if (json.is_discarded()) throw Error("the stored record is damaged");
    return PrintJson(json);
}
