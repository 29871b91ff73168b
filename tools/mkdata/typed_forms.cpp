/*
 * Replaces letters by the forms they take from their neighbours in a word. TypedForms chooses by
 * language code: HE and YI get final letters at word ends, PE gets joined letters and ligatures,
 * and other texts come back unchanged. The Hebrew rule looks one character ahead, whereas the
 * Arabic rule builds a new text and goes back to change the letter before.
 */
#include "mkdata/typed_forms.h"

#include <algorithm>
#include <array>

namespace mkdata {

using wendra::CharNum;
using wendra::CharText;

namespace {

// Each pair is the normal letter, then its final form.
constexpr std::array<std::pair<CharNum, CharNum>, 5> kHebrewFinals = {
    {{1095, 1096}, {1098, 1099}, {1100, 1101}, {1104, 1105}, {1106, 1107}}};

// Each number is the base b of four consecutive forms: b stands alone, b + 1 joins the letter
// before, b + 2 joins on both sides and b + 3 joins the letter after.
constexpr std::array<CharNum, 14> kFourForms = {1116, 1120, 1124, 1128, 1132, 1136, 1146,
                                                1150, 1154, 1158, 1166, 1170, 1190, 1292};
// These have two forms: the base, and base + 1 when joined to the letter before.
constexpr std::array<CharNum, 5> kTwoForms = {1114, 1142, 1144, 1162, 1164};

// The base of a four-form letter in any of its forms, or 0.
CharNum FourFormBase(CharNum c) {
    for (CharNum b : kFourForms)
        if (c >= b && c <= b + 3) return b;
    return 0;
}

bool IsBase(CharNum c) {
    return std::find(kFourForms.begin(), kFourForms.end(), c) != kFourForms.end() ||
           std::find(kTwoForms.begin(), kTwoForms.end(), c) != kTwoForms.end();
}

bool Joins(CharNum c) {
    static constexpr CharNum kNonJoining[] = {wendra::kCharBlank, 1140, 1141, 1114, 1115, 1142, 1501, 1347};
    return std::find(std::begin(kNonJoining), std::end(kNonJoining), c) == std::end(kNonJoining);
}

} // namespace

CharText HebrewTypedForms(CharText text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a blank or the end of the text closes a word. Both directions are handled: 1095
        // before a blank becomes 1096, and 1096 before another letter goes back to 1095.
        bool final = i + 1 == text.size() || text[i + 1] == wendra::kCharBlank;
        for (auto [normal, finalForm] : kHebrewFinals) {
            if (text[i] == normal && final)
                text[i] = finalForm;
            else if (text[i] == finalForm && !final)
                text[i] = normal;
        }
    }
    return text;
}

CharText ArabicTypedForms(const CharText& text) {
    CharText out;
    for (CharNum c : text) {
        // These characters, and the first of the text, are stored as they are, without touching
        // the letter before.
        if (c == wendra::kCharBlank || c == 1140 || c == 1141 || out.empty()) {
            out.push_back(c);
            continue;
        }
        // A reference into `out`, so the assignments below rewrite the stored letter. The tests
        // that follow depend on this being done first.
        CharNum& last = out.back();
        // The letter before takes its joining form.
        if (c != 1501) {
            // 1501 leaves the letter before in its form, and Joins refuses it for the letter
            // after, so 1116, 1501, 1120 stays as it is.
            CharNum b = FourFormBase(last);
            if (b && last == b)
                last = static_cast<CharNum>(b + 3);
            else if (b && last == b + 1)
                last = static_cast<CharNum>(b + 2);
            else if (last == 1348)
                last = 1351;
        }
        // The new letter joins the one before.
        if (Joins(out.back())) {
            if (IsBase(c))
                c = static_cast<CharNum>(c + 1);
            else if (CharNum b = FourFormBase(c); b && c == b + 3)
                c = static_cast<CharNum>(b + 2);
        }
        // Ligatures.
        CharNum prev = out.back();
        // The numbers compared are forms already changed above. For 1150 followed by 1190, the
        // first has become 1153 and the second 1191, and the pair is replaced by the single 1350.
        if (c == 1115 && prev == 1192) {
            out.pop_back();
            c = 1347;
        } else if (c == 1191 && (prev == 1153 || prev == 1119 || prev == 1295)) {
            out.pop_back();
            c = prev == 1153 ? 1350 : prev == 1119 ? 1348 : 1349;
        }
        out.push_back(c);
    }
    return out;
}

CharText TypedForms(const std::string& code, CharText text) {
    if (code == "HE" || code == "YI") return HebrewTypedForms(std::move(text));
    if (code == "PE") return ArabicTypedForms(text);
    return text;
}

} // namespace mkdata
