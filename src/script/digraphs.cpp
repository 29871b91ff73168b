/*
 * Decides whether a newly typed letter and the one before it merge into a single letter, and turns
 * the Dutch ligatures back into two letters. Each rule in the table depends on a switch in the
 * script state and on the digraph system of the language, and the table is searched in order. The
 * field is not touched here: the caller removes the earlier letter and enters the result.
 */
#include "script/digraphs.h"

#include "script/language_traits.h"
#include "script/script_state.h"

#include <algorithm>
#include <initializer_list>

namespace wendra {

namespace {

enum class Switch { AA, AE, IJ, OE, UE, RR };

struct DigraphRule {
    Switch Which;
    std::initializer_list<DigraphSystem> Systems;
    CharNum First;         // small first letter; the capital is First - 58
    CharNum Second;        // small second letter; its capital is accepted too
    CharNum SmallResult;   // after the small first letter
    CharNum CapitalResult; // after the capital
};

constexpr CharNum kSmallToCapital = 58; // a 59 .. z 84, A 1 .. Z 26
constexpr CharNum kA = 59, kE = 63, kI = 67, kJ = 68, kO = 73, kR = 76, kU = 79;

// Tried in this order; the first that applies wins.
const DigraphRule kRules[] = {
    {Switch::IJ, {DigraphSystem::Dutch}, kI, kJ, 97, 94},
    {Switch::AE, {DigraphSystem::DanishNorwegian, DigraphSystem::Icelandic, DigraphSystem::OldEnglish}, kA, kE, 96, 93},
    {Switch::AE, {DigraphSystem::German, DigraphSystem::Swedish}, kA, kE, 116, 110},
    {Switch::OE, {DigraphSystem::French}, kO, kE, 98, 95},
    {Switch::OE, {DigraphSystem::DanishNorwegian}, kO, kE, 127, 126},
    {Switch::AA, {DigraphSystem::DanishNorwegian}, kA, kA, 124, 122},
    {Switch::OE, {DigraphSystem::German, DigraphSystem::Icelandic, DigraphSystem::Swedish}, kO, kE, 119, 113},
    {Switch::UE, {DigraphSystem::German}, kU, kE, 120, 114},
    {Switch::RR, {DigraphSystem::Basque}, kR, kR, 246, 245},
};

bool SwitchOn(const ScriptState& state, Switch s) {
    switch (s) {
    case Switch::AA: return state.Subst.SubstAA;
    case Switch::AE: return state.Subst.SubstAE;
    case Switch::IJ: return state.Subst.SubstIJ;
    case Switch::OE: return state.Subst.SubstOE;
    case Switch::UE: return state.Subst.SubstUE;
    case Switch::RR: return state.Subst.SubstRR;
    }
    return false;
}

// Accepts both cases of the letter: for e, 63 or 63 - 58 = 5.
bool IsOneOf(CharNum c, CharNum small) { return c == small || c == small - kSmallToCapital; }

} // namespace

std::optional<CharNum> ApplyDigraph(const ScriptState& state, const std::string& language, CharNum typed,
                                    std::span<const CharNum> typedSoFar) {
    // The empty test must come before back(), which needs at least one character.
    if (state.Keyboard.RawInput || typedSoFar.empty()) return std::nullopt;
    CharNum last = typedSoFar.back();
    const DigraphSystem system = TraitsOf(language).Digraphs;
    if (system == DigraphSystem::None) return std::nullopt;
    for (const DigraphRule& rule : kRules) {
        if (!SwitchOn(state, rule.Which) || !IsOneOf(typed, rule.Second) || !IsOneOf(last, rule.First)) continue;
        // Several rules share a letter pair, so a rule for another system is passed over and the
        // search goes on: German a, e skips the rule giving 96 and reaches the one giving 116.
        if (std::find(rule.Systems.begin(), rule.Systems.end(), system) == rule.Systems.end()) continue;
        // German ue after a or e (eue, aue) stays as typed.
        if (rule.Which == Switch::UE && typedSoFar.size() >= 2) {
            // The span still ends with the u, so the letter before it is at size - 2.
            CharNum before = typedSoFar[typedSoFar.size() - 2];
            if (IsOneOf(before, kA) || IsOneOf(before, kE)) continue;
        }
        // The first letter alone sets the case: in Dutch, I (9) then j or J gives 94, while i (67)
        // then J gives 97.
        return last == rule.First ? rule.SmallResult : rule.CapitalResult;
    }
    return std::nullopt;
}

CharText WithIJLetters(std::span<const CharNum> text) {
    CharText out;
    // Each ligature adds one number, so two fit before the vector has to grow.
    out.reserve(text.size() + 2);
    for (CharNum c : text) {
        if (c == kCharSmallIJ) {
            out.push_back(kI);
            out.push_back(kJ);
        } else if (c == kCharCapitalIJ) {
            out.push_back(kI - kSmallToCapital);
            out.push_back(kJ - kSmallToCapital);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace wendra
