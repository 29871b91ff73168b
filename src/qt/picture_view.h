#pragma once
// Shows a Picture of a window model (an input field, a result page, a definition) enlarged by
// a whole number without smoothing, so that every glyph pixel stays a sharp square also on
// screens that scale by fractions. The view reads the model's picture on every paint; call
// update() after the model drew into it. Mouse positions are reported in picture pixels.

#include "platform/picture.h"

#include <QImage>
#include <QWidget>

namespace wendra::qt {

// The picture as an image of the same size.
QImage ToImage(const Picture& picture);

class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    // The picture to show (not owned; nullptr shows nothing).
    void SetPicture(const Picture* picture);
    const Picture* ShownPicture() const { return picture_; }
    // Whole-number enlargement, at least 1. On a screen that scales by a fraction the
    // enlargement is rounded to whole device pixels.
    void SetZoom(int zoom);
    int Zoom() const { return zoom_; }
    // Device pixels per picture pixel.
    int DeviceZoom() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void Pressed(int x, int y, Qt::MouseButton button);
    void Released(int x, int y, Qt::MouseButton button);
    void Moved(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint PicturePoint(const QPointF& widgetPoint) const;

    const Picture* picture_ = nullptr;
    int zoom_ = 1;
};

} // namespace wendra::qt
