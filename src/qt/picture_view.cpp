/*
 * Paints a picture in the palette's colours and turns mouse positions back into picture pixels.
 * Both directions use DeviceZoom, so that a click meets the pixel seen under it. ToImage stands
 * apart from the widget and keeps the picture's own colours.
 */
#include "qt/picture_view.h"

#include "qt/palette_colours.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace wendra::qt {

QImage ToImage(const Picture& picture) {
    QImage image(std::max(1, picture.Width()), std::max(1, picture.Height()), QImage::Format_RGB32);
    image.fill(QColor::fromRgb(static_cast<QRgb>(picture.Background())));
    for (int y = 0; y < picture.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.Width(); ++x) line[x] = 0xff000000u | picture.Point(x, y);
    }
    return image;
}

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // Promises Qt that each paint covers the whole widget, so Qt does not clear it first. That is
    // why paintEvent fills the full rectangle before it can return.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A view that still shows a picture must be given another one or nullptr before that picture is
// destroyed.
void PictureView::SetPicture(const Picture* picture) {
    picture_ = picture;
    updateGeometry();
    update();
}

void PictureView::SetZoom(int zoom) {
    zoom_ = std::max(1, zoom);
    updateGeometry();
    update();
}

// Zoom 3 at a device ratio of 1.25 is 3.75 and becomes 4 device pixels.
int PictureView::DeviceZoom() const { return std::max(1, static_cast<int>(std::lround(zoom_ * devicePixelRatioF()))); }

QSize PictureView::sizeHint() const {
    if (!picture_) return {0, 0};
    // Back to device-independent units: 4 / 1.25 = 3.2, so a picture 100 pixels wide asks for 320.
    const double scale = DeviceZoom() / devicePixelRatioF();
    return {static_cast<int>(std::ceil(picture_->Width() * scale)),
            static_cast<int>(std::ceil(picture_->Height() * scale))};
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    painter.fillRect(rect(), QColor::fromRgb(OnPalette(picture_->Background(), picture_->Background(), palette())));
    if (picture_->Width() == 0 || picture_->Height() == 0) return;
    // Enlarged here in whole device pixels; the painter then draws it one to one.
    const int z = DeviceZoom();
    QImage enlarged =
        ToPaletteImage(*picture_, palette())
            .scaled(picture_->Width() * z, picture_->Height() * z, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    enlarged.setDevicePixelRatio(devicePixelRatioF());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPointF(0, 0), enlarged);
}

// Rounding down matters outside the widget, where a drag may lead: at scale 2, x = -1 gives -1,
// while a plain cast would give column 0. The result is not limited to the picture, so receivers
// must expect points beyond its edges.
QPoint PictureView::PicturePoint(const QPointF& widgetPoint) const {
    const double scale = DeviceZoom() / devicePixelRatioF();
    return {static_cast<int>(std::floor(widgetPoint.x() / scale)),
            static_cast<int>(std::floor(widgetPoint.y() / scale))};
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    QPoint p = PicturePoint(event->position());
    emit Pressed(p.x(), p.y(), event->button());
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    QPoint p = PicturePoint(event->position());
    emit Released(p.x(), p.y(), event->button());
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
    QPoint p = PicturePoint(event->position());
    emit Moved(p.x(), p.y());
}

} // namespace wendra::qt
