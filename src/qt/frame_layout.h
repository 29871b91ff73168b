#pragma once
// The frame of a view's window, built the same way for every view: the menu bar on top, the
// body below it taking the room that is left and, at the body's right, a column of buttons.
// Columns are built from widgets and layouts in order, each with its stretch.

#include <initializer_list>

class QLayout;
class QMenuBar;
class QVBoxLayout;
class QWidget;

namespace wendra::qt {

struct FrameParts {
    QMenuBar* Menu = nullptr; // none when null
    QLayout* Head = nullptr;  // across the body and the side column, above both; none when null
    QLayout* Body = nullptr;
    QLayout* Side = nullptr; // the column at the body's right, none when null
};

// Installs the frame as the layout of `window`, which takes ownership of the parts.
void BuildFrame(QWidget& window, const FrameParts& parts);

// One item of a column: a widget or a layout, with the stretch it takes.
struct ColumnItem {
    ColumnItem(QWidget* widget, int stretch = 0) : Widget(widget), Stretch(stretch) {}
    ColumnItem(QLayout* layout, int stretch = 0) : Layout(layout), Stretch(stretch) {}
    QWidget* Widget = nullptr;
    QLayout* Layout = nullptr;
    int Stretch = 0;
};

// The items from the top down.
QVBoxLayout* Column(std::initializer_list<ColumnItem> items);
// A column of buttons: `top` from the top down, the free room, then `bottom`.
QVBoxLayout* ButtonColumn(std::initializer_list<QWidget*> top, std::initializer_list<QWidget*> bottom = {});

} // namespace wendra::qt
