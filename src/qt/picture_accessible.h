#pragma once
// What screen readers get of a picture box: its glyphs are drawn from the program's own font,
// so the box has no text of its own. The view that owns a box tells it its role and how to
// read its text (and caret) from the model; the box's accessible interface answers from that,
// and the view calls Changed after each sync so that readers hear of new text and caret moves.

#include <QAccessible>
#include <QString>
#include <functional>

namespace wendra::qt {

class PictureBox;

struct PictureText {
    QAccessible::Role Role = QAccessible::StaticText;
    QString Name;                  // what the box is ("Word", "Results")
    std::function<QString()> Text; // the text shown, lines separated by "\n"
    std::function<int()> Caret;    // the caret's offset in Text, or null for no caret
};

// Gives `box` its accessible text; installs the interface factory on first use.
void SetAccessibleText(PictureBox* box, PictureText text);
// Sends the update events for a box whose text or caret may have changed since the last call.
void AccessibleTextChanged(PictureBox* box);

} // namespace wendra::qt
