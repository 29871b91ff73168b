#pragma once
// The view of the course reader.

#include "qt/window_host.h"

#include <string>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace wendra {
class CourseForm;
}

namespace wendra::qt {

class PictureBox;

class CourseFormView : public ModelView {
public:
    CourseFormView(CourseForm& model, QtWindowHost& host);
    void Sync() override;

    QListWidget* Contents;
    QPushButton *CloseDoc, *LPage, *PPage, *NPage, *FPage;
    PictureBox* LeesVenster;
    QLabel *PageNum, *Label2, *CLabel;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CourseForm& course_;
    // A drag of the window's edge sends many sizes; the pages are laid out for the last one.
    QTimer* resized_;
    int width_ = 0, height_ = 0;
    std::string focus_;
};

} // namespace wendra::qt
