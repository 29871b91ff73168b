// The result page of the dictionary window: three results per page, each a headword line in
// light red and its translation line below, with the underlines and hit areas of the words
// that have an entry.

#include "lookup/dict_win.h"

#include "app/program.h"
#include "data/languages.h"
#include "lookup/internal/letters.h"
#include "platform/errors.h"
#include "script/text_field.h"

#include <algorithm>

namespace wendra {

using lookup_internal::LettersOf;

namespace {

constexpr int kPageX = 100;
constexpr int kPageY = 170;
constexpr int kLinePitchPixels = 40;
constexpr int kHitAreaPitch = 1200; // twips between the hit areas of two slots
constexpr CharNum kSeparator = 40;
constexpr CharNum kPhoneticSeparator = 708;

int Px(const Program& p) { return p.PixelSize > 0 ? p.PixelSize : 15; }

// A field that the table lacks (3018) counts as Null.
bool FieldPresent(Table& t, const char* name) {
    try {
        return !t.Field(name).IsNull();
    } catch (const WendraError& e) {
        if (e.Number() == kErrMissingField) return false;
        throw;
    }
}

// The letters of translation t (from 1) of a slot: the t-th part of its line letters split
// at ";", without surrounding blanks.
std::string TranslationLetters(const ResultSlot& slot, int t) {
    const std::string& text = slot.LineLetters;
    int part = 1;
    std::size_t start = 0;
    std::string word;
    for (;;) {
        std::size_t pos = text.find(';', start);
        if (part == t) {
            word = text.substr(start, pos == std::string::npos ? std::string::npos : pos - start);
            break;
        }
        if (pos == std::string::npos) break;
        start = pos + 1;
        ++part;
    }
    std::size_t first = word.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return word.substr(first, word.find_last_not_of(' ') - first + 1);
}

} // namespace

std::vector<CharText> SplitTranslations(const CharText& line) {
    auto separator = [](CharNum c) { return c == kSeparator || c == kPhoneticSeparator; };
    std::vector<CharText> parts;
    parts.reserve(static_cast<std::size_t>(std::count_if(line.begin(), line.end(), separator)) + 1);
    for (auto start = line.begin();; ++start) {
        const auto end = std::find_if(start, line.end(), separator);
        auto first = start, last = end;
        while (first != last && *first == kCharBlank) ++first;
        while (last != first && *(last - 1) == kCharBlank) --last;
        parts.emplace_back(first, last);
        if (end == line.end()) break;
        start = end;
    }
    return parts;
}

void DictWin::DrawResultPage(bool nextPage) {
    Program& p = program_;
    TextField& f = p.Field;
    ResultList& r = Set.Results;
    const int px = Px(p);
    const int mode = p.Lookup.LookupMode;
    Picture& page = NTaalDisp.Pic;
    FieldBusyScope busy(f);

    if (nextPage) {
        PageLines = 0;
        ++PageNumber;
        page.Clear();
        for (auto& box : Exclude) box.Visible = false;
    } else {
        ShownCount = 0;
        PageLines = 0;
        SlotCounter = 0;
    }
    f.PenX = kPageX;
    f.PenY = kPageY;
    const int count = r.Stored();
    for (int result = ShownCount + 1; result <= count; ++result) {
        SlotCounter = SlotCounter % 3 + 1;
        ResultSlot& slot = Slots[static_cast<std::size_t>(SlotCounter)];
        slot = ResultSlot{};
        const auto idx = static_cast<std::size_t>(result);

        // The headword line (modes 2 and 3).
        if (mode != kLookupFromEsperanto) {
            p.Lang.CurrentScript = kScriptLatin;
            f.TextColour = 12;
            const CharText& head = r.ResultHeadwords[idx];
            for (CharNum c : head) AppendChar(p, c, page);
            slot.EspWord = head;
            slot.HeadwordLetters = LettersOf(head);
            if (SeekEsperantoEntry(Tables.EspTable, slot.HeadwordLetters)) {
                slot.HeadwordEnd = static_cast<int>(f.PenX) + 40;
                int y = static_cast<int>(f.PenY) / px;
                if (FieldPresent(Tables.EspTable, "Descr"))
                    page.Line(kPageX / px, y + 23, slot.HeadwordEnd / px, y + 23, PaletteColour(13));
                slot.EspEntryNumber = Tables.EspTable.Field("Nummer").AsLong();
                page.Line(kPageX / px, y + 26, slot.HeadwordEnd / px, y + 26, PaletteColour(13));
                slot.HeadwordClickable = true;
            }
            f.TextColour = 0;
        } else if (SlotCounter == 1 && result == 1) {
            slot.EspEntryNumber = InputEntryNumber;
            slot.EspWord = Slots[0].EspWord;
        }
        f.PenY += kLinePitchPixels * px;

        // The translation line.
        int script = mode == kLookupIntoEsperanto ? SourceScript : TargetScript;
        p.Lang.CurrentScript = script;
        bool rtl = script == kScriptHebrew || script == kScriptArabic;
        f.PenX = rtl ? RightToLeftStart(p, page) : kPageX;
        f.CharCount = 0;
        slot.TransCount = 1;
        slot.TransStart[1] = static_cast<int>(f.PenX);
        slot.TransLine = r.ResultTranslations[idx];
        const CharText& line = slot.TransLine;
        slot.LineLetters.assign(line.size(), ' ');
        for (std::size_t i = 0; i < line.size(); ++i) {
            CharNum c = line[i];
            if (c == kSeparator || c == kPhoneticSeparator) {
                if (slot.EspEntryNumber != 0) {
                    slot.LineLetters[i] = ';';
                    if (slot.TransCount < 15) {
                        slot.TransEnd[static_cast<std::size_t>(slot.TransCount)] = static_cast<int>(f.PenX) - 60;
                        ++slot.TransCount;
                    }
                }
                AppendChar(p, c, page);
                AppendChar(p, kCharBlank, page);
                if (slot.EspEntryNumber != 0)
                    slot.TransStart[static_cast<std::size_t>(slot.TransCount)] = static_cast<int>(f.PenX);
                continue;
            }
            AppendChar(p, c, page);
            if (slot.EspEntryNumber != 0) {
                std::string letter = LettersOf(CharText{c});
                slot.LineLetters[i] = letter.empty() ? '?' : letter[0];
            }
        }
        slot.TransEnd[static_cast<std::size_t>(slot.TransCount)] = static_cast<int>(f.PenX);

        // Underlines and remark marks of the translations with an entry.
        if (Tables.TransTableOpen && slot.EspEntryNumber != 0) {
            int y = static_cast<int>(f.PenY) / px;
            for (int t = 1; t <= slot.TransCount; ++t) {
                std::string word = TranslationLetters(slot, t);
                if (word.empty() || !SeekTranslation(Tables.TransTable, slot.EspEntryNumber, word)) continue;
                auto ti = static_cast<std::size_t>(t);
                if (FieldPresent(Tables.TransTable, "Omschr")) {
                    page.Line(slot.TransStart[ti] / px, y + 23, slot.TransEnd[ti] / px, y + 23, PaletteColour(14));
                    slot.TransClickable[ti] = true;
                }
                if (FieldPresent(Tables.TransTable, "Opm")) {
                    double keepX = f.PenX, keepY = f.PenY;
                    if (LoadGlyph(p, kCharRemarkMark))
                        DrawGlyph(p, kDraw, slot.TransEnd[ti] - 50, keepY - 10.0 * px + px, page);
                    f.PenX = keepX;
                    f.PenY = keepY;
                    slot.TransClickable[ti] = true;
                }
                if (FieldPresent(Tables.TransTable, "Type")) {
                    page.Line(slot.TransStart[ti] / px, y + 26, slot.TransEnd[ti] / px, y + 26, PaletteColour(14));
                    slot.TransClickable[ti] = true;
                }
            }
        }

        ++ShownCount;
        ++PageLines;
        if (PracticeOpen && !line.empty() && line[0] == kCharQuestionMark) {
            slot.Excluded = true;
            ExcludeFlags[idx] = true;
        }
        if (PageLines == 3 && result < count) {
            NewVocPage.Enabled = true;
            break;
        }
        if (result == count) {
            SlotCounter = 0;
            NewVocPage.Enabled = false;
            Focus = DictFocus::NewWord;
            break;
        }
        f.PenY += kLinePitchPixels * px;
        f.PenX = kPageX;
        p.Lang.CurrentScript = SourceScript;
    }
    if (PracticeOpen) {
        for (int i = 0; i < 3; ++i) {
            Exclude[static_cast<std::size_t>(i)].Visible = i < PageLines;
            Exclude[static_cast<std::size_t>(i)].Value = i < PageLines && Slots[static_cast<std::size_t>(i + 1)].Excluded;
        }
    }
    p.Lang.CurrentScript = SourceScript;
    p.UI.SetPointer(Pointer::Normal);
}

void DictWin::SelectHeadword(int i) {
    Program& p = program_;
    if (i < 0 || i > 2) return;
    ResultSlot& slot = Slots[static_cast<std::size_t>(i + 1)];
    if (!slot.HeadwordClickable) {
        p.UI.Beep();
        return;
    }
    try {
        EspWordIndex = i + 1;
        SeekEsperantoEntry(Tables.EspTable, slot.HeadwordLetters);
        p.UI.SetPointer(Pointer::Hourglass);
        p.Windows.Show(WindowKind::EspDefFrm, true);
    } catch (const WendraError&) {
        // Errors while opening the entry are not worth a message.
    }
    SetFocus(DictFocus::NewWord);
}

void DictWin::SelectTranslation(int i, int x) {
    Program& p = program_;
    if (i < 0 || i > 2) return;
    TransLineIndex = i + 1;
    ResultSlot& slot = Slots[static_cast<std::size_t>(i + 1)];
    for (int t = 1; t <= 15; ++t) {
        auto ti = static_cast<std::size_t>(t);
        if (!slot.TransClickable[ti] || x < slot.TransStart[ti] || x > slot.TransEnd[ti]) continue;
        std::string word = TranslationLetters(slot, t);
        if (!SeekTranslation(Tables.TransTable, slot.EspEntryNumber, word)) {
            p.UI.Beep();
            return;
        }
        TransIndex = t;
        const std::string& code = Set.Target.Code.empty() ? p.Lang.TargetCode : Set.Target.Code;
        WindowKind form = WindowKind::MainWin;
        if (code == "NL") form = WindowKind::NLForm;
        if (code == "EN") form = WindowKind::ENForm;
        if (code == "FR") form = WindowKind::FRForm;
        if (form != WindowKind::MainWin) {
            p.UI.SetPointer(Pointer::Hourglass);
            p.Windows.Show(form, true);
        }
        lblOpm.Visible = false;
        SetFocus(DictFocus::NewWord);
        return;
    }
}

void DictWin::ShowRemark(int i, int x, int y) {
    if (i < 0 || i > 2) return;
    TransLineIndex = i + 1;
    lblOpm.Visible = false;
    ResultSlot& slot = Slots[static_cast<std::size_t>(i + 1)];
    constexpr int kAreaHeight = 600;
    for (int t = 1; t <= 15; ++t) {
        auto ti = static_cast<std::size_t>(t);
        if (!slot.TransClickable[ti] || x < slot.TransStart[ti] || x > slot.TransEnd[ti] || y < kAreaHeight / 2)
            continue;
        CurrentPointer = Pointer::Hand;
        try {
            std::string word = TranslationLetters(slot, t);
            if (SeekTranslation(Tables.TransTable, slot.EspEntryNumber, word) && FieldPresent(Tables.TransTable, "Opm")) {
                lblOpm.Caption = Tables.TransTable.Field("Opm").Text();
                lblOpm.Visible = true;
                lblOpm.Enabled = true;
                RemarkTop = y + 12 + i * kHitAreaPitch;
                RemarkLeft = x - 100;
            }
        } catch (const WendraError&) {
        }
        return;
    }
    CurrentPointer = Pointer::Normal;
}

void DictWin::HideRemark() {
    lblOpm.Visible = false;
    CurrentPointer = Pointer::Normal;
}

bool DictWin::HandOverHeadword(int i, int x, int yInArea, int areaHeight) {
    if (i < 0 || i > 2) return false;
    const ResultSlot& slot = Slots[static_cast<std::size_t>(i + 1)];
    bool hand = slot.HeadwordClickable && x < slot.HeadwordEnd && yInArea >= areaHeight / 2;
    CurrentPointer = hand ? Pointer::Hand : Pointer::Normal;
    return hand;
}

} // namespace wendra
