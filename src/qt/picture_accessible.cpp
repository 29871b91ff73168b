/*
 * Keeps a table from each registered picture box to the callbacks that read its text, and gives Qt
 * accessible interfaces that answer from this table. SetAccessibleText has to come first, because
 * Factory declines a box without an entry and AccessibleTextChanged ignores it. Queries run the
 * callbacks afresh, while AccessibleTextChanged compares their results with what was last recorded
 * and sends events for the differences. An entry lasts until its box is destroyed.
 */
#include "qt/picture_accessible.h"

#include "qt/picture_box.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace wendra::qt {

namespace {

// What each box was given, and what readers were last told.
struct BoxState {
    PictureText Text;
    QString Shown;
    // -1 stands for no caret, which is also what a box without a caret callback yields.
    int Caret = -1;
};

// Made on first use and shared by the factory, the interfaces and the public functions. The key is
// a bare address, so an entry left behind could be taken for that of a later object at the same
// place.
QHash<const QObject*, BoxState>& States() {
    static QHash<const QObject*, BoxState> states;
    return states;
}

class PictureBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PictureBoxAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    // An editable box keeps its label as name and gives its text as value. For other roles the
    // text itself is the name, so that a reader speaks it, and the label is still found in the
    // description.
    QString text(QAccessible::Text t) const override {
        const BoxState* s = State();
        if (!s) return QAccessibleWidget::text(t);
        switch (t) {
        case QAccessible::Name: return s->Text.Role == QAccessible::EditableText ? s->Text.Name : Current();
        case QAccessible::Value: return Current();
        case QAccessible::Description: return s->Text.Name;
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        const BoxState* s = State();
        if (s && s->Text.Role == QAccessible::EditableText) st.editable = true;
        if (s && s->Text.Role != QAccessible::EditableText) {
            st.readOnly = true;
            st.multiLine = true;
        }
        return st;
    }

    // Qt asks for the text interface through this call; without the branch the text methods below
    // would not be found.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text interface: the whole text, the caret, no selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override {
        const BoxState* s = State();
        return s && s->Text.Caret ? s->Text.Caret() : 0;
    }
    void setCursorPosition(int) override {}
    // `end` is exclusive: 1 to 4 of "vorto" gives "ort".
    QString text(int start, int end) const override { return Current().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Current().size()); }
    // The places of single glyphs are not known here, so each character gets the rectangle of the
    // whole box.
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = offset;
        *end = offset;
        return {};
    }

private:
    const BoxState* State() const {
        auto it = States().constFind(object());
        return it == States().constEnd() ? nullptr : &it.value();
    }
    QString Current() const {
        const BoxState* s = State();
        return s && s->Text.Text ? s->Text.Text() : QString();
    }
};

// Qt offers an object under its own class name and those of its base classes. Null leaves the
// object to other factories.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className != QLatin1String(PictureBox::staticMetaObject.className()) || !States().contains(object))
        return nullptr;
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    return new PictureBoxAccessible(w, States().value(object).Text.Role);
}

} // namespace

void SetAccessibleText(PictureBox* box, PictureText text) {
    // The static initialiser runs once, however many boxes are registered.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
    // Copied now, because the move in the next statement may empty `text`.
    const QString name = text.Name;
    States()[box] = BoxState{std::move(text), QString(), -1};
    box->setAccessibleName(name); // after the state: the name's event may make the interface
    // By the time destroyed is emitted the box is only a QObject, so its pointer serves as a key
    // and nothing more.
    QObject::connect(box, &QObject::destroyed, [box] { States().remove(box); });
}

void AccessibleTextChanged(PictureBox* box) {
    auto it = States().find(box);
    if (it == States().end()) return;
    BoxState& s = it.value();
    const QString now = s.Text.Text ? s.Text.Text() : QString();
    const int caret = s.Text.Caret ? s.Text.Caret() : -1;
    if (now != s.Shown) {
        // The new text is recorded even while no reader is active; one that starts later hears
        // only of later changes.
        const QString before = s.Shown;
        s.Shown = now;
        if (QAccessible::isActive()) {
            // Reported as a replacement of the whole text from offset 0, not as the smallest
            // difference.
            QAccessibleTextUpdateEvent update(box, 0, before, now);
            QAccessible::updateAccessibility(&update);
            QAccessibleEvent changed(box, s.Text.Role == QAccessible::EditableText ? QAccessible::ValueChanged
                                                                                   : QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
    if (caret != s.Caret) {
        s.Caret = caret;
        if (caret >= 0 && QAccessible::isActive()) {
            QAccessibleTextCursorEvent moved(box, caret);
            QAccessible::updateAccessibility(&moved);
        }
    }
}

} // namespace wendra::qt
