/*
 * Builds a window's layout from the parts a view supplies. A view makes its columns with Column or
 * ButtonColumn and hands them to BuildFrame, which takes one of two routes: without a side column
 * the body itself becomes the window's layout, otherwise an outer column holds the head and a row
 * of body and side.
 */
#include "qt/frame_layout.h"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

namespace wendra::qt {

void BuildFrame(QWidget& window, const FrameParts& parts) {
    if (!parts.Side) {
        // The body is the window's own layout, so that it shares out the room of the window.
        window.setLayout(parts.Body);
        if (parts.Menu) parts.Body->setMenuBar(parts.Menu);
        return;
    }
    auto* frame = new QVBoxLayout(&window);
    if (parts.Menu) frame->setMenuBar(parts.Menu);
    if (parts.Head) frame->addLayout(parts.Head);
    auto* body = new QHBoxLayout;
    // Only the body has a stretch, so extra width goes to it and the side column keeps its natural
    // width.
    body->addLayout(parts.Body, 1);
    body->addLayout(parts.Side);
    frame->addLayout(body, 1);
}

QVBoxLayout* Column(std::initializer_list<ColumnItem> items) {
    auto* column = new QVBoxLayout;
    for (const ColumnItem& item : items) {
        // Each ColumnItem constructor sets just one of the two pointers, so an item is added once.
        if (item.Widget) column->addWidget(item.Widget, item.Stretch);
        if (item.Layout) column->addLayout(item.Layout, item.Stretch);
    }
    return column;
}

QVBoxLayout* ButtonColumn(std::initializer_list<QWidget*> top, std::initializer_list<QWidget*> bottom) {
    auto* column = new QVBoxLayout;
    for (QWidget* w : top) column->addWidget(w);
    column->addStretch(1);
    for (QWidget* w : bottom) column->addWidget(w);
    return column;
}

} // namespace wendra::qt
