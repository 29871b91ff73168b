// The dictionary window's field edited like a text field. The field draws its characters one
// after the other from a pen, and composition (digraphs, accents, marks, joined and final
// forms) looks at the characters typed before: an edit inside the word types the characters
// before the caret again, lets the key act after them as at the end of the word, and types the
// rest after it. The pen is then left at the caret, where the caret blinks.

#include "lookup/dict_win.h"

#include "data/data_state.h"
#include "script/composition.h"
#include "script/text_field.h"

#include <algorithm>

namespace wendra {

namespace {

CharText FieldChars(const TextField& f) {
    CharText word;
    for (int i = 1; i <= f.CharCount; ++i) word.push_back(f.CharAt(i));
    return word;
}

} // namespace

void DictWin::PlaceCaret(const CharText& word, int caret) {
    TextField& f = data_.Script.Field();
    const int count = static_cast<int>(word.size());
    if (caret < 0 || caret > count) caret = count;
    RetypeField(CharText(word.begin(), word.begin() + caret));
    const double pen = f.PenX;
    TypeCharacters(CharText(word.begin() + caret, word.end()));
    if (caret >= f.CharCount) {
        Caret = -1;
        return;
    }
    caretEndPen_ = f.PenX;
    f.PenX = pen;
    Caret = caret;
}

void DictWin::AtCaret(const std::function<void()>& edit) {
    TextField& f = data_.Script.Field();
    if (Caret < 0 || Caret >= f.CharCount) {
        Caret = -1;
        edit();
        return;
    }
    const CharText word = FieldChars(f);
    const CharText after(word.begin() + Caret, word.end());
    RetypeField(CharText(word.begin(), word.begin() + Caret));
    edit();
    CharText edited = FieldChars(f);
    const int caret = static_cast<int>(edited.size());
    edited.insert(edited.end(), after.begin(), after.end());
    if (static_cast<int>(edited.size()) > kInputLimit) edited.resize(kInputLimit);
    PlaceCaret(edited, caret);
    f.InputFull = f.CharCount >= kInputLimit;
}

void DictWin::CaretToEnd() {
    if (Caret < 0) return;
    TextField& f = data_.Script.Field();
    DrawCaret(data_.Script, kErase, VTaalInv.Pic, CaretSideOf(data_.Script.CurrentScript));
    f.PenX = caretEndPen_;
    Caret = -1;
}

void DictWin::MoveCaret(CaretMove move) {
    if (Focus != DictFocus::Input) return;
    const TextField& f = data_.Script.Field();
    const int count = f.CharCount;
    const int at = Caret < 0 ? count : Caret;
    int to = at;
    // Right to left scripts run the other way on the screen: Left moves towards the end.
    const bool rtl = SourceScript == kScriptHebrew || SourceScript == kScriptArabic;
    switch (move) {
    case CaretMove::Left: to = rtl ? at + 1 : at - 1; break;
    case CaretMove::Right: to = rtl ? at - 1 : at + 1; break;
    case CaretMove::Home: to = 0; break;
    case CaretMove::End: to = count; break;
    }
    to = std::clamp(to, 0, count);
    if (to == at) return;
    PlaceCaret(FieldChars(f), to);
}

void DictWin::DeleteAtCaret() {
    if (Focus != DictFocus::Input) return;
    const TextField& f = data_.Script.Field();
    if (Caret < 0 || Caret >= f.CharCount) {
        data_.S.UI.Beep();
        return;
    }
    CharText word = FieldChars(f);
    const int caret = Caret;
    word.erase(word.begin() + caret);
    PlaceCaret(word, caret);
}

} // namespace wendra
