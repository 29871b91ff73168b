/*
 * Overloads of Mirror copy one model control into its Qt widget, in that direction only. Views
 * call them from Sync, which runs after each outermost event, so the costlier ones compare first
 * and leave an unchanged widget alone.
 */
#pragma once
// Mirroring of the model controls into Qt widgets, shared by every view.

#include "platform/controls.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace wendra::qt {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

inline void Mirror(const Button& b, QPushButton* w) {
    w->setText(Q(b.Caption));
    w->setEnabled(b.Enabled);
    w->setVisible(b.Visible);
}

inline void Mirror(const Label& l, QLabel* w) {
    w->setText(Q(l.Caption));
    w->setEnabled(l.Enabled);
    w->setVisible(l.Visible);
}

inline void Mirror(const MenuItem& m, QAction* a) {
    a->setText(Q(m.Caption));
    a->setEnabled(m.Enabled);
    a->setVisible(m.Visible);
    if (a->isCheckable()) a->setChecked(m.Checked);
}

inline void Mirror(const ProgressGauge& g, QProgressBar* w) {
    // The range goes first because QProgressBar ignores a value outside it: going from 0..10 to
    // 0..50 with value 30, the 30 would otherwise be lost.
    if (w->minimum() != g.Min || w->maximum() != g.Max) w->setRange(g.Min, g.Max);
    if (w->value() != g.Value) w->setValue(g.Value);
    w->setEnabled(g.Enabled);
    w->setVisible(g.Visible);
}

// Replaces the items only when they changed, so that scrolling and focus survive a sync.
inline void Mirror(const ListBox& l, QListWidget* w) {
    bool same = w->count() == static_cast<int>(l.Items.size());
    // Runs only while the counts agree, so the index is valid on both sides.
    for (int i = 0; same && i < w->count(); ++i) same = w->item(i)->text() == Q(l.Items[static_cast<std::size_t>(i)]);
    if (!same) {
        w->clear();
        for (const auto& item : l.Items) w->addItem(Q(item));
    }
    // Compared after the refill, since clear() drops the current row: with ListIndex 2 the row is
    // now -1 and gets set again.
    if (w->currentRow() != l.ListIndex) {
        if (l.ListIndex < 0) {
            w->setCurrentRow(-1);
            w->clearSelection();
        } else {
            w->setCurrentRow(l.ListIndex);
        }
    }
    w->setEnabled(l.Enabled);
    w->setVisible(l.Visible);
}

} // namespace wendra::qt
