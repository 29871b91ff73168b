#pragma once
// The progress window of sort index creation: a gauge, the phase text and the percentage.

#include "platform/controls.h"
#include "platform/window.h"

#include <cstdint>
#include <string>

namespace wendra {

struct LanguageState;
struct Session;

class MsgSorting : public Window {
public:
    // The percentage is written with the decimal separator of `languages`.
    MsgSorting(Session& session, const LanguageState& languages);

    ProgressGauge Progress; // 0 to 100
    Label Tekst;            // the phase text
    Label lblPer;           // the percentage, empty until the first record is done

    // The window stays until the creation it shows has ended.
    bool QueryUnload() override { return false; }

    // Starts phase 1 or 2: sets the phase text and tells the view.
    void StartPhase(int phase);
    // Shows that `done` of `total` records are done, and tells the view when the gauge or the
    // percentage changed.
    void ShowProgress(std::int64_t done, std::int64_t total);

private:
    Session& session_;
    const LanguageState& languages_;
};

// "Creating a sort index (phase 1 of 2) ..."
std::string SortPhaseText(int phase);

// A fraction as a percentage with at most two decimals ("12.5 %", "100 %"). The number is
// written with the user's decimal separator, whose first occurrence after the first character
// is then replaced by ".".
std::string PercentText(double fraction, const std::string& decimalSeparator);

} // namespace wendra
