/*
 * Feeds the progress window while a sort index is created in two phases. StartPhase sets the phase
 * text; ShowProgress then turns a record count into a gauge value and a percentage, which
 * PercentText formats with integer arithmetic. Both methods report to the session's window list,
 * ShowProgress only when something visible has changed, because it may be called once per record.
 */
#include "data/msg_sorting.h"

#include "data/languages.h"
#include "platform/session.h"

#include <cmath>

namespace wendra {

MsgSorting::MsgSorting(Session& session, const LanguageState& languages)
    : Window(WindowKind::MsgSorting), session_(session), languages_(languages) {
    Caption = session.ProgramTitle;
}

std::string SortPhaseText(int phase) { return "Creating a sort index (phase " + std::to_string(phase) + " of 2) ..."; }

std::string PercentText(double fraction, const std::string& decimalSeparator) {
    // Hundredths of a percent, rounded half away from zero; fractions are 0 to 1.
    const long long hundredths = std::llround(std::fmax(fraction, 0.0) * 10000.0);
    const long long decimals = hundredths % 100;
    std::string text = std::to_string(hundredths / 100);
    if (decimals != 0) {
        std::string digits = decimals < 10 ? "0" + std::to_string(decimals) : std::to_string(decimals);
        // For 0.125 the decimals are 50, so the zero goes and "12.5 %" results; 5 hundredths were
        // padded to "05" and keep both digits.
        if (digits.back() == '0') digits.pop_back();
        text += (decimalSeparator.empty() ? std::string(".") : decimalSeparator) + digits;
    }
    text += " %";
    if (!decimalSeparator.empty()) {
        std::size_t pos = text.find(decimalSeparator, 1);
        if (pos != std::string::npos) text.replace(pos, decimalSeparator.size(), ".");
    }
    return text;
}

void MsgSorting::StartPhase(int phase) {
    Tekst.Caption = SortPhaseText(phase);
    session_.Windows.Changed(*this);
}

void MsgSorting::ShowProgress(std::int64_t done, std::int64_t total) {
    // An empty table has no fraction to show, and the division below needs a total above zero.
    if (total <= 0) return;
    const double p = static_cast<double>(done) / static_cast<double>(total);
    const int value = static_cast<int>(std::lround(p * 100.0));
    std::string percent = PercentText(p, languages_.DecimalSeparator);
    if (value == Progress.Value && percent == lblPer.Caption) return;
    Progress.Value = value;
    lblPer.Caption = std::move(percent);
    session_.Windows.Changed(*this);
}

} // namespace wendra
