// The result page of the dictionary window: three results per page, each a headword line in
// light red and its translation line below, with the underlines and hit areas of the words
// that have an entry.

#include "lookup/dict_win.h"

#include "data/data_state.h"
#include "data/languages.h"
#include "data/translation_key.h"
#include "lookup/internal/letters.h"
#include "platform/errors.h"
#include "script/language_traits.h"
#include "script/output_conversion.h"
#include "script/text_field.h"
#include "script/unicode_text.h"

#include <algorithm>

namespace wendra {

using lookup_internal::LettersOf;

namespace {

constexpr int kPageX = 100;
constexpr int kPageY = 170;
// A slot is two lines high, headword above translation, so one line takes half of it. The drawing
// code and HitTestResultPage both step by this value and must stay in step.
constexpr int kLinePitchPixels = DictWin::kSlotPixels / 2;
constexpr int kHitAreaPitch = 1200;        // twips between the hit areas of two slots
constexpr int kHeadwordColour = 12;        // light red
constexpr int kHeadwordLineColour = 13;    // magenta: the headword has an entry (and a description)
constexpr int kTranslationLineColour = 14; // yellow: the translation has an entry
constexpr CharNum kSeparator = kCharSemicolon;
constexpr CharNum kPhoneticSeparator = kCharPhoneticSemicolon;

// Twips per pixel. Pen positions are twips while Picture::Line is given pixels, so most
// coordinates are divided by this; the fallback of 15 keeps a zero or negative PixelSize out of
// those divisions.
int Px(const Session& s) { return s.PixelSize > 0 ? s.PixelSize : 15; }

// A field that the table lacks (3018) counts as Null.
bool FieldPresent(Table& t, const char* name) {
    try {
        return !t.Field(name).IsNull();
    } catch (const WendraError& e) {
        // Only the missing-field error means "not present"; any other error goes on to the caller.
        if (e.Number() == kErrMissingField) return false;
        throw;
    }
}

// The first translation (from 1) of a slot with an entry whose span holds x, or 0.
int TranslationAt(const ResultSlot& slot, int x) {
    // Translations are numbered from 1, so index 0 of the span arrays is not searched. Both ends
    // of a span count as inside, and where spans overlap the lowest number wins.
    for (int t = 1; t <= 15; ++t) {
        auto ti = static_cast<std::size_t>(t);
        if (slot.TransClickable[ti] && x >= slot.TransStart[ti] && x <= slot.TransEnd[ti]) return t;
    }
    return 0;
}

} // namespace

// Draws results from ShownCount + 1 until PageEndsAfter says stop. With a PageCapacity of 3 and 7
// results, successive calls draw 1 to 3, 4 to 6 and then 7. With no results the loop is skipped,
// but FinishResultPage still restores the script and the pointer.
void DictWin::DrawResultPage(bool nextPage) {
    TextField& f = data_.Script.Field();
    FieldBusyScope busy(f);
    // Must come before PageStart is taken, because a first page sets ShownCount back to 0 here.
    StartResultPage(nextPage);
    PageStart = ShownCount;
    const int count = static_cast<int>(Answer.Results.size());
    for (int result = ShownCount + 1; result <= count; ++result) {
        // Slots run from 1 to PageCapacity and wrap: with a capacity of 3, a counter of 0 gives 1,
        // 2 gives 3, and 3 gives 1 again.
        SlotCounter = SlotCounter % PageCapacity + 1;
        ResultSlot& slot = Slots[static_cast<std::size_t>(SlotCounter)];
        // Clears the flags and spans of the result that held this slot before, which would
        // otherwise still answer to the pointer.
        slot = ResultSlot{};
        DrawResultSlot(slot, result);
        if (PageEndsAfter(result, count)) break;
        // DrawResultSlot has already moved the pen down one line, from headword to translation;
        // this second step brings it to the next headword, two lines per slot as the hit test
        // expects.
        f.PenY += kLinePitchPixels * Px(data_.S);
        f.PenX = kPageX;
        data_.Script.CurrentScript = SourceScript;
    }
    FinishResultPage();
}

// A next page keeps ShownCount and SlotCounter so that drawing carries on where it stopped; a
// first page zeroes them. Only the next-page branch clears the picture, so DrawSuggestionLine,
// which starts as a first page, clears it itself.
void DictWin::StartResultPage(bool nextPage) {
    if (nextPage) {
        PageLines = 0;
        ++PageNumber;
        NTaalDisp.Pic.Clear();
        for (auto& box : Exclude) box.Visible = false;
    } else {
        ShownCount = 0;
        PageLines = 0;
        SlotCounter = 0;
    }
    data_.Script.Field().PenX = kPageX;
    data_.Script.Field().PenY = kPageY;
}

void DictWin::DrawResultSlot(ResultSlot& slot, int result) {
    const LookupResult& r = Answer.Results[static_cast<std::size_t>(result - 1)];
    const auto idx = static_cast<std::size_t>(result);
    // The headword line (modes 2 and 3); in mode 1 the first slot stands for the typed word.
    if (data_.Lookup.LookupMode != kLookupFromEsperanto) {
        DrawHeadword(slot, r.Headword);
    } else if (SlotCounter == 1 && result == 1) {
        slot.EspEntryNumber = InputEntryNumber;
        slot.EspWord = Slots[0].EspWord;
    }
    // The pen moves down even when no headword was drawn, so the translation line lies at the same
    // height in every mode.
    data_.Script.Field().PenY += kLinePitchPixels * Px(data_.S);
    DrawTranslationLine(slot, r.Translation);
    // Needs the spans that DrawTranslationLine has just stored, and the pen still on the
    // translation line.
    if (Tables.Remarks() && slot.EspEntryNumber != 0) MarkTranslationEntries(slot);
    ++ShownCount;
    ++PageLines;
    // While practising, a translation that begins with a question mark starts out excluded. The
    // slot's flag sets the check box on this page; ExcludeFlags is indexed by result number and so
    // does not depend on the page.
    if (PracticeOpen && !slot.TransLine.empty() && slot.TransLine[0] == kCharQuestionMark) {
        slot.Excluded = true;
        ExcludeFlags[idx] = true;
    }
}

bool DictWin::PageEndsAfter(int result, int count) {
    // A full page with results left keeps its counters for the next call. When the last result
    // also fills the page, this test fails and the one below ends the list: with 3 results and a
    // capacity of 3, no further page is offered.
    if (PageLines >= PageCapacity && result < count) {
        NewVocPage.Enabled = true;
        return true;
    }
    if (result == count) {
        SlotCounter = 0;
        NewVocPage.Enabled = false;
        Focus = DictFocus::NewWord;
        return true;
    }
    return false;
}

void DictWin::FinishResultPage() {
    if (PracticeOpen) {
        for (int i = 0; i < kMaxPageSlots; ++i) {
            Exclude[static_cast<std::size_t>(i)].Visible = i < PageLines;
            // Boxes count from 0 and slots from 1. The test on PageLines comes first because slots
            // beyond it were not redrawn and may hold an earlier page's flag.
            Exclude[static_cast<std::size_t>(i)].Value =
                i < PageLines && Slots[static_cast<std::size_t>(i + 1)].Excluded;
        }
    }
    data_.Script.CurrentScript = SourceScript;
    data_.S.UI.SetPointer(Pointer::Normal);
}

void DictWin::DrawHeadword(ResultSlot& slot, const CharText& headword) {
    DataState& p = data_;
    p.Script.CurrentScript = kScriptLatin;
    p.Script.Field().TextColour = kHeadwordColour;
    for (CharNum c : headword) AppendChar(p.Script, c, NTaalDisp.Pic);
    slot.EspWord = headword;
    slot.HeadwordLetters = LettersOf(headword);
    // The seek leaves EspTable on the entry found, and UnderlineHeadword reads its fields from
    // that record, so nothing may move the table in between.
    if (SeekEsperantoEntry(Tables.EspTable, slot.HeadwordLetters)) UnderlineHeadword(slot);
    p.Script.Field().TextColour = 0;
}

void DictWin::UnderlineHeadword(ResultSlot& slot) {
    const TextField& f = data_.Script.Field();
    const int px = Px(data_.S);
    Picture& page = NTaalDisp.Pic;
    // The pen stands just after the last letter. The end found here serves both the underlines and
    // the hit test; with 15 twips to the pixel, a pen at 1000 gives 1040, drawn to pixel 69.
    slot.HeadwordEnd = static_cast<int>(f.PenX) + 40;
    const int y = static_cast<int>(f.PenY) / px;
    if (FieldPresent(Tables.EspTable, db::kDescr))
        page.Line(kPageX / px, y + 23, slot.HeadwordEnd / px, y + 23, PaletteColour(kHeadwordLineColour));
    // A number other than 0 is what later makes DrawTranslationChar split the line into spans and
    // TranslationKeyOf give a key, so the headword has to be handled before the translation.
    slot.EspEntryNumber = Tables.EspTable.Field(db::kNummer).AsLong();
    page.Line(kPageX / px, y + 26, slot.HeadwordEnd / px, y + 26, PaletteColour(kHeadwordLineColour));
    slot.HeadwordClickable = true;
}

// Opens span 1 at the pen, lets DrawTranslationChar close and open spans at the separators, and
// closes the last one at the final pen position. For "a;b" in a slot with an entry that gives two
// spans; without an entry the whole line is one.
void DictWin::DrawTranslationLine(ResultSlot& slot, const CharText& translations) {
    DataState& p = data_;
    TextField& f = p.Script.Field();
    const int script = p.Lookup.LookupMode == kLookupIntoEsperanto ? SourceScript : TargetScript;
    p.Script.CurrentScript = script;
    const bool rtl = script == kScriptHebrew || script == kScriptArabic;
    f.PenX = rtl ? RightToLeftStart(p.Script, NTaalDisp.Pic) : kPageX;
    f.CharCount = 0;
    slot.TransCount = 1;
    slot.TransStart[1] = static_cast<int>(f.PenX);
    slot.TransLine = translations;
    for (std::size_t i = 0; i < slot.TransLine.size(); ++i) DrawTranslationChar(slot, i);
    slot.TransEnd[static_cast<std::size_t>(slot.TransCount)] = static_cast<int>(f.PenX);
}

void DictWin::DrawTranslationChar(ResultSlot& slot, std::size_t i) {
    ScriptState& script = data_.Script;
    const TextField& f = script.Field();
    Picture& page = NTaalDisp.Pic;
    const bool withEntry = slot.EspEntryNumber != 0;
    const CharNum c = slot.TransLine[i];
    const CharNum next = i + 1 < slot.TransLine.size() ? slot.TransLine[i + 1] : kNoChar;
    // Separators are converted too, with OutputState passed along each time, so characters must
    // come here in order. The position is counted from 1, and the last character is given kNoChar
    // as its successor.
    const OutputChars shown =
        ConvertForOutput(OutputState, OutputConversion, data_.S.TargetCode, c, static_cast<int>(i) + 1, next);
    if (c != kSeparator && c != kPhoneticSeparator) {
        for (CharNum o : shown) AppendChar(script, o, page);
        return;
    }
    // A separator ends a translation: its end is kept, and the next one starts after a blank.
    if (withEntry) {
        // The count stops at 15, the highest number TranslationAt searches.
        if (slot.TransCount < 15) {
            slot.TransEnd[static_cast<std::size_t>(slot.TransCount)] = static_cast<int>(f.PenX) - 60;
            ++slot.TransCount;
        }
    }
    for (CharNum o : shown) AppendChar(script, o, page);
    AppendChar(script, kCharBlank, page);
    if (withEntry) slot.TransStart[static_cast<std::size_t>(slot.TransCount)] = static_cast<int>(f.PenX);
}

void DictWin::DrawSuggestionLine() {
    DataState& p = data_;
    TextField& f = p.Script.Field();
    FieldBusyScope busy(f);
    LastMessage = Answer.Message;
    StartResultPage(false);
    NTaalDisp.Pic.Clear();
    // While this list is not empty, ResultPageMoved and ResultPagePressed treat the page as a
    // suggestion line and ignore the slots.
    ShownSuggestions = Answer.Suggestions;
    SuggestionSpans.clear();
    auto latin = [&](const std::string& text) {
        p.Script.CurrentScript = kScriptLatin;
        for (CharNum c : NumbersOfUtf8(p.Script, text)) AppendChar(p.Script, c, NTaalDisp.Pic);
    };
    // The message first, wrapped at the page's width (its letters are Latin glyphs eight pixels
    // wide), the suggestions on the line after it.
    const int px = Px(p.S);
    // In twips. For a picture 400 pixels wide at 15 twips each this is 392 * 15 = 5880; a word of
    // five letters counts as 5 * 8 * 15 = 600.
    const int right = (NTaalDisp.Pic.Width() - 8) * px;
    std::size_t from = 0;
    while (from < Answer.Message.size()) {
        std::size_t end = Answer.Message.find(' ', from);
        if (end == std::string::npos) end = Answer.Message.size();
        const std::string word = Answer.Message.substr(from, end - from);
        const int wide = static_cast<int>(word.size()) * 8 * px;
        // The first word is never wrapped. A wrapped word loses the blank before it, and the eight
        // pixels kept free at the right make room for a blank that the width test leaves out.
        if (from > 0 && static_cast<int>(f.PenX) + wide > right) {
            f.PenX = kPageX;
            f.PenY += kLinePitchPixels * px;
        } else if (from > 0) {
            latin(" ");
        }
        latin(word);
        // Steps over the blank; after the last word this passes the end of the message and stops
        // the loop.
        from = end + 1;
    }
    f.PenX = kPageX;
    f.PenY += kLinePitchPixels * px;
    SuggestionLineTop = static_cast<int>(f.PenY);
    SuggestionLineBottom = SuggestionLineTop + kLinePitchPixels * px;
    latin("Did you mean: ");
    const int y = static_cast<int>(f.PenY) / px;
    // Each suggestion adds one span, so an index into SuggestionSpans is also the index into
    // ShownSuggestions that LookUpSuggestion receives.
    for (std::size_t i = 0; i < ShownSuggestions.size(); ++i) {
        if (i > 0) latin(", ");
        const int start = static_cast<int>(f.PenX);
        p.Script.CurrentScript = SourceScript;
        f.TextColour = kHeadwordColour;
        for (CharNum c : ShownSuggestions[i]) AppendChar(p.Script, c, NTaalDisp.Pic);
        f.TextColour = 0;
        const int end = static_cast<int>(f.PenX);
        NTaalDisp.Pic.Line(start / px, y + 26, end / px, y + 26, PaletteColour(kHeadwordLineColour));
        SuggestionSpans.emplace_back(start, end);
    }
    latin("?");
    p.Script.CurrentScript = SourceScript;
    p.S.UI.SetPointer(Pointer::Normal);
}

int DictWin::SuggestionAt(int x, int y) const {
    if (y < SuggestionLineTop || y >= SuggestionLineBottom) return -1;
    for (std::size_t i = 0; i < SuggestionSpans.size(); ++i)
        if (x >= SuggestionSpans[i].first && x <= SuggestionSpans[i].second) return static_cast<int>(i);
    return -1;
}

// The number t counts the parts of the line from 1, in the order the spans were drawn. An empty
// key means there is nothing to look up: no entry number, or t outside the parts.
std::string DictWin::TranslationKeyOf(const ResultSlot& slot, int t) const {
    if (slot.EspEntryNumber == 0 || t < 1) return "";
    const std::vector<CharText> parts = SplitTranslations(slot.TransLine);
    if (t > static_cast<int>(parts.size())) return "";
    const std::string& code = Set.Target.Code.empty() ? data_.S.TargetCode : Set.Target.Code;
    return TranslationKey(code, parts[static_cast<std::size_t>(t - 1)]);
}

void DictWin::MarkTranslationEntries(ResultSlot& slot) {
    const int y = static_cast<int>(data_.Script.Field().PenY) / Px(data_.S);
    Table& table = *Tables.Remarks();
    for (int t = 1; t <= slot.TransCount; ++t) {
        const std::string word = TranslationKeyOf(slot, t);
        // A successful seek leaves the table on the record whose fields MarkTranslation then
        // tests.
        if (word.empty() || !SeekTranslation(table, slot.EspEntryNumber, word)) continue;
        MarkTranslation(slot, t, y, table);
    }
}

// Underlines mark a translation with an entry to open (only where the translation table passed
// its edition check); the remark mark stands at the end of one with a remark.
void DictWin::MarkTranslation(ResultSlot& slot, int t, int y, Table& table) {
    const int px = Px(data_.S);
    Picture& page = NTaalDisp.Pic;
    const auto ti = static_cast<std::size_t>(t);
    const Rgb colour = PaletteColour(kTranslationLineColour);
    const bool entries = Tables.TransTableOpen;
    if (entries && FieldPresent(table, db::kOmschr)) {
        page.Line(slot.TransStart[ti] / px, y + 23, slot.TransEnd[ti] / px, y + 23, colour);
        slot.TransClickable[ti] = true;
    }
    // A remark makes the translation clickable even when TransTableOpen is false, so that pointing
    // at it can show the remark.
    if (FieldPresent(table, db::kOpm)) {
        DrawRemarkMark(slot.TransEnd[ti] - 50);
        slot.TransClickable[ti] = true;
    }
    if (entries && FieldPresent(table, db::kType)) {
        page.Line(slot.TransStart[ti] / px, y + 26, slot.TransEnd[ti] / px, y + 26, colour);
        slot.TransClickable[ti] = true;
    }
}

void DictWin::DrawRemarkMark(int x) {
    TextField& f = data_.Script.Field();
    const int px = Px(data_.S);
    // The page's text goes on from this pen position, so it is put back after the mark is drawn.
    const double keepX = f.PenX, keepY = f.PenY;
    if (LoadGlyph(data_.Script, kCharRemarkMark))
        DrawGlyph(data_.Script, kDraw, x, keepY - 10.0 * px + px, NTaalDisp.Pic);
    f.PenX = keepX;
    f.PenY = keepY;
}

// Turns a point in twips into a slot and one of its two lines. With 15 twips to the pixel the
// areas begin at 170 - 150 = 20; if a line is 600 high, y = 1300 gives 1280, which is slot 2 and
// 80 into its headword line.
PageHit DictWin::HitTestResultPage(int x, int y) const {
    const int px = Px(data_.S);
    const int lineHeight = kLinePitchPixels * px;
    // The hit areas begin ten pixels above the first pen line, two lines to a slot.
    const int rel = y - (kPageY - 10 * px);
    // Must precede the division, which rounds toward zero and would put a point just above the
    // page into slot 1.
    if (rel < 0) return {};
    const int line = rel / (2 * lineHeight);
    const int within = rel % (2 * lineHeight);
    if (line >= PageCapacity) return {};
    PageHit hit;
    hit.Slot = line + 1;
    hit.LineHeight = lineHeight;
    const ResultSlot& slot = Slots[static_cast<std::size_t>(hit.Slot)];
    if (within < lineHeight) {
        hit.What = PageHit::Line::Headword;
        hit.YInLine = within;
        // Only the lower half of the line counts as being on the headword.
        hit.OnHeadword = slot.HeadwordClickable && x < slot.HeadwordEnd && hit.YInLine >= lineHeight / 2;
        return hit;
    }
    hit.What = PageHit::Line::Translation;
    hit.YInLine = within - lineHeight;
    hit.Translation = TranslationAt(slot, x);
    return hit;
}

void DictWin::ResultPageMoved(int x, int y) {
    const PageHit hit = HitTestResultPage(x, y);
    if (!ShownSuggestions.empty()) {
        const bool on = SuggestionAt(x, y) >= 0;
        CurrentPointer = on ? Pointer::Hand : Pointer::Normal;
        return;
    }
    if (hit.What == PageHit::Line::Translation) {
        ShowRemark(hit.Slot - 1, x, hit.YInLine);
        return;
    }
    PointOffTranslations(hit);
}

void DictWin::ResultPagePressed(int x, int y) {
    const PageHit hit = HitTestResultPage(x, y);
    if (!ShownSuggestions.empty()) {
        const int i = SuggestionAt(x, y);
        if (i >= 0) LookUpSuggestion(i);
        return;
    }
    if (hit.What == PageHit::Line::Translation) {
        SelectTranslation(hit.Slot - 1, x);
        return;
    }
    PointOffTranslations(hit);
    // Anywhere on the headword line: SelectHeadword beeps for a headword without an entry.
    if (hit.What == PageHit::Line::Headword) SelectHeadword(hit.Slot - 1);
}

void DictWin::PointOffTranslations(const PageHit& hit) {
    // HideRemark also sets the normal pointer, so it has to run before the hand is chosen.
    HideRemark();
    if (hit.OnHeadword) CurrentPointer = Pointer::Hand;
}

void DictWin::SelectHeadword(int i) {
    DataState& p = data_;
    if (i < 0 || i > 2) return;
    ResultSlot& slot = Slots[static_cast<std::size_t>(i + 1)];
    if (!slot.HeadwordClickable) {
        p.S.UI.Beep();
        return;
    }
    try {
        EspWordIndex = i + 1;
        // Sought again because drawing later headwords moved the same table on.
        SeekEsperantoEntry(Tables.EspTable, slot.HeadwordLetters);
        p.S.UI.SetPointer(Pointer::Hourglass);
        p.S.Windows.Show(WindowKind::EspDefFrm, true);
    } catch (const WendraError&) {
        // Errors while opening the entry are not worth a message.
    }
    SetFocus(DictFocus::NewWord);
}

void DictWin::SelectTranslation(int i, int x) {
    DataState& p = data_;
    if (i < 0 || i > 2) return;
    TransLineIndex = i + 1;
    ResultSlot& slot = Slots[static_cast<std::size_t>(i + 1)];
    const int t = TranslationAt(slot, x);
    if (t == 0) return;
    const std::string word = TranslationKeyOf(slot, t);
    if (word.empty() || !SeekTranslation(Tables.TransTable, slot.EspEntryNumber, word)) {
        p.S.UI.Beep();
        return;
    }
    TransIndex = t;
    const std::string& code = Set.Target.Code.empty() ? p.S.TargetCode : Set.Target.Code;
    const WindowKind form = InflectionFormOf(code);
    // MainWin stands here for a language without an inflection form: no window is opened.
    if (form != WindowKind::MainWin) {
        p.S.UI.SetPointer(Pointer::Hourglass);
        p.S.Windows.Show(form, true);
    }
    lblOpm.Visible = false;
    SetFocus(DictFocus::NewWord);
}

void DictWin::ShowRemark(int i, int x, int y) {
    if (i < 0 || i > 2) return;
    TransLineIndex = i + 1;
    lblOpm.Visible = false;
    ResultSlot& slot = Slots[static_cast<std::size_t>(i + 1)];
    constexpr int kAreaHeight = 600;
    // The upper half of the line, less than 300 twips down, counts as off the words.
    const int t = y < kAreaHeight / 2 ? 0 : TranslationAt(slot, x);
    if (t == 0) {
        CurrentPointer = Pointer::Normal;
        return;
    }
    CurrentPointer = Pointer::Hand;
    // An error leaves the label hidden, since it was hidden above and is shown only once its
    // caption has been read.
    try {
        const std::string word = TranslationKeyOf(slot, t);
        Table* remarks = Tables.Remarks();
        if (remarks && SeekTranslation(*remarks, slot.EspEntryNumber, word) && FieldPresent(*remarks, db::kOpm)) {
            lblOpm.Caption = RemarkText(data_.Script, remarks->Field(db::kOpm).Text());
            lblOpm.Visible = true;
            lblOpm.Enabled = true;
            // Just below the hit area of the line (see HitTestResultPage): the word stays in view.
            const int px = Px(data_.S);
            // The slot's lower edge plus 12 twips: slot i, counted from 0, ends 2 * i + 2 lines
            // below the top of the hit areas.
            RemarkTop = kPageY - 10 * px + (2 * i + 2) * kLinePitchPixels * px + 12;
            RemarkLeft = x - 100;
        }
    } catch (const WendraError&) {}
}

void DictWin::HideRemark() {
    lblOpm.Visible = false;
    CurrentPointer = Pointer::Normal;
}

} // namespace wendra
