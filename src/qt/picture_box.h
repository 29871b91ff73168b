#pragma once
// A widget that shows a model's picture box crisp at a whole-number zoom and reports pointer
// events in the model's twips. On a screen of a fractional scale factor (1.25, 1.5) a picture
// pixel becomes a whole number of screen pixels, the nearest to the zoom asked for, so that
// every glyph stroke is as wide as every other.

#include "platform/picture.h"

#include <QWidget>
#include <functional>

namespace wendra::qt {

class PictureBox : public QWidget {
    Q_OBJECT // its own class name, under which its accessible interface is made

        public : PictureBox(const Picture* picture, int twipsPerPixel, QWidget* parent = nullptr);

    void SetZoom(int zoom);
    int Zoom() const { return zoom_; }
    // Device-independent pixels per picture pixel: the zoom, made a whole number of screen pixels.
    double Scale() const;
    // Called with the pointer position in twips of the picture.
    std::function<void(int x, int y)> Pressed;
    std::function<void(int x, int y)> DoubleClicked;
    std::function<void(int x, int y)> Moved;
    std::function<void()> Left;
    // Resizes the widget to the picture (after the picture changed size). A box that follows
    // its width keeps the width the layout gives it and only takes the picture's height.
    void FitToPicture();
    // The box takes the width the layout gives it, at least `minimumWidth`, and reports each
    // new width in picture pixels, so that the model sizes the picture to the box and not the
    // box to the picture (which would feed back into the window's width).
    void FollowWidth(int minimumWidth, std::function<void(int widthPixels)> resized);
    // The same for both dimensions: the box takes the room the layout gives it, at least the
    // minimum, and reports its size in picture pixels.
    void FollowSize(int minimumWidth, int minimumHeight,
                    std::function<void(int widthPixels, int heightPixels)> resized);

protected:
public:
    // A box that follows its size asks first for the size its picture had then.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    void inputMethodEvent(QInputMethodEvent* event) override;

public:
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    // Called for a context menu request at the global position.
    std::function<void(const QPoint& global)> ContextMenu;
    // Text an input method committed; setting it lets input methods type into the box.
    void AcceptInputMethod(std::function<void(const QString& text)> committed);

private:
    int ToTwipsX(double x) const;
    int ToTwipsY(double y) const;
    const Picture* picture_;
    int twips_;
    int zoom_ = 1;
    QSize minimum_; // the least size of a box that follows its width or size, in picture pixels
    // The box's size for the picture's, at the current scale.
    QSize Scaled(QSize pictureSize) const;
    std::function<void(int)> resized_;          // set by FollowWidth
    std::function<void(int, int)> sizeResized_; // set by FollowSize
    QSize preferred_;                           // the picture's size when FollowSize was set, in picture pixels
    std::function<void(const QString&)> committed_;
};

} // namespace wendra::qt
