#pragma once
// Right-to-left letter shaping. Hebrew has five letters with a final form at the end of a word;
// Arabic-script letters have up to four forms (alone, joined to the letter before = final,
// joined on both sides = medial, joined to the letter after = initial), and a few pairs fuse
// into one ligature. The glyph font has a number for every form, so the forms are chosen here
// while a word is typed or deleted: adding a letter may re-form the letter before it, deleting
// one re-forms its neighbour back.
//
// The rules work on a FormStack, so that the text field (which draws and erases, text_field.h)
// and the plain texts of the dictionary builder and of pasted words (which only edit numbers)
// share one implementation of the forms.

#include "script/char_num.h"

#include <string>

namespace wendra {

// The typed characters the shaping rules look at and change.
class FormStack {
public:
    virtual ~FormStack() = default;
    virtual int Count() const = 0;
    virtual CharNum Last() const = 0;
    // Takes the last character off (erasing it where it is drawn).
    virtual void RemoveLast() = 0;
    // Adds c at the end (drawing it where the stack is drawn).
    virtual void Type(CharNum c) = 0;
};

// A FormStack over a plain text.
class TextFormStack final : public FormStack {
public:
    explicit TextFormStack(CharText& text) : text_(text) {}
    int Count() const override { return static_cast<int>(text_.size()); }
    CharNum Last() const override { return text_.empty() ? kNoChar : text_.back(); }
    void RemoveLast() override {
        if (!text_.empty()) text_.pop_back();
    }
    void Type(CharNum c) override { text_.push_back(c); }

private:
    CharText& text_;
};

// One Arabic-script letter: its base (alone) number, how many forms the font has for it (1,
// 2 or 4, numbered from the base: alone, final, medial, initial), the Unicode letter it is,
// and whether it can join the letter after it.
struct ArabicLetter {
    CharNum Base;
    int Forms;
    char32_t Letter;
    bool JoinsAfter;
};

// The letter a number is a form of, or nullptr (ligatures and non-letters included).
const ArabicLetter* ArabicLetterOf(CharNum c);
// The base number of a standard Unicode Arabic-script letter (U+0628 gives 1116), or 0.
CharNum ArabicBaseOfLetter(char32_t u);
// The standard Unicode letters of an Arabic-script form or ligature (1348 gives U+0628 U+0645);
// empty for any other number.
std::u32string ArabicLettersOf(CharNum c);
// True for a number in the range of the Arabic-script forms, ligatures and Persian keys.
bool IsArabicScriptNumber(CharNum c);
// The base form a key of the Persian keyboard map stands for (1502 gives 1116); other numbers
// are unchanged.
CharNum FromPersianKey(CharNum c);
// True when an Arabic-script character, as it stands, joins the character after it.
bool JoinsNext(CharNum c);

// The shaping rules on any stack. `c` is the character about to be typed; it may change.
void ShapeHebrew(FormStack& stack, CharNum& c);
void ShapeArabic(FormStack& stack, CharNum& c);

// The rules after the last letter of a stack was taken off: in Hebrew the letter that now ends
// the word takes its final form, as typing it there gives; in Arabic script a ligature gives
// back its first letter (`removed` is the letter taken off), or else the letter that now ends
// the word loses its join to the left.
void ShapeHebrewAfterDelete(FormStack& stack);
void ShapeArabicAfterDelete(FormStack& stack, CharNum removed);

// A text given as alone forms (or as typed forms) in the forms typing gives it.
CharText HebrewTypedForms(const CharText& text);
CharText ArabicTypedForms(const CharText& text);

} // namespace wendra
