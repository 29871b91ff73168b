/*
 * Paints a picture enlarged, sizes the widget for it and converts pointer positions back, all by
 * the one factor that Scale returns. The resize callbacks decide how the box is sized: with
 * neither set it is fixed to its picture, with resized_ it follows the layout's width, with
 * sizeResized_ both dimensions. Mouse, menu and input method events are passed to callbacks, which
 * may be left unset.
 */
#include "qt/picture_box.h"

#include "qt/palette_colours.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace wendra::qt {

// The picture is read here already and again at every paint, so the pointer must not be null and
// must stay valid as long as the box. A `twipsPerPixel` of zero or less falls back to 15.
PictureBox::PictureBox(const Picture* picture, int twipsPerPixel, QWidget* parent)
    : QWidget(parent), picture_(picture), twips_(twipsPerPixel > 0 ? twipsPerPixel : 15) {
    // Without tracking, Qt reports moves only while a button is held down, and Moved would miss
    // plain hovering.
    setMouseTracking(true);
    FitToPicture();
}

// Zoom 1 at a device ratio of 1.5 asks for 1.5 screen pixels; that rounds to 2, and 2 / 1.5 gives
// a scale of 1.333.
double PictureBox::Scale() const {
    const double dpr = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
    const long screenPixels = std::max(1L, std::lround(zoom_ * dpr));
    return static_cast<double>(screenPixels) / dpr;
}

// Rounds up so that the last row and column are not cut off. The small subtraction absorbs
// floating-point error: 4.0000000001 gives 4, not 5.
QSize PictureBox::Scaled(QSize pictureSize) const {
    const double s = Scale();
    return {static_cast<int>(std::ceil(pictureSize.width() * s - 1e-9)),
            static_cast<int>(std::ceil(pictureSize.height() * s - 1e-9))};
}

void PictureBox::SetZoom(int zoom) {
    zoom_ = zoom < 1 ? 1 : zoom;
    // The minimum is kept in picture pixels and has to be converted again for each zoom.
    if (resized_) setMinimumWidth(Scaled(minimum_).width());
    if (sizeResized_) setMinimumSize(Scaled(minimum_));
    FitToPicture();
    updateGeometry();
    update();
    // A box that follows its size holds a different number of picture pixels now.
    if (sizeResized_) sizeResized_(static_cast<int>(width() / Scale()), static_cast<int>(height() / Scale()));
}

void PictureBox::FitToPicture() {
    // A fixed size would undo the free range that FollowSize has set.
    if (sizeResized_) return;
    const QSize box = Scaled(QSize(picture_->Width(), picture_->Height()));
    if (resized_) {
        setFixedHeight(box.height());
        return;
    }
    setFixedSize(box);
}

void PictureBox::FollowWidth(int minimumWidth, std::function<void(int)> resized) {
    resized_ = std::move(resized);
    minimum_ = QSize(minimumWidth, 0);
    setMinimumWidth(Scaled(minimum_).width());
    // Lifts the fixed width that the constructor's FitToPicture put on the box.
    setMaximumWidth(QWIDGETSIZE_MAX);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FitToPicture();
}

void PictureBox::FollowSize(int minimumWidth, int minimumHeight, std::function<void(int, int)> resized) {
    sizeResized_ = std::move(resized);
    preferred_ = QSize(picture_->Width(), picture_->Height());
    minimum_ = QSize(minimumWidth, minimumHeight);
    setMinimumSize(Scaled(minimum_));
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize PictureBox::sizeHint() const {
    if (sizeResized_) return Scaled(preferred_);
    return QWidget::sizeHint();
}

// Part of a picture pixel is not counted: a width of 101 at scale 2 is reported as 50.
void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double s = Scale();
    if (resized_) resized_(static_cast<int>(width() / s));
    if (sizeResized_) sizeResized_(static_cast<int>(width() / s), static_cast<int>(height() / s));
}

// An empty function switches input methods off again.
void PictureBox::AcceptInputMethod(std::function<void(const QString&)> committed) {
    committed_ = std::move(committed);
    setAttribute(Qt::WA_InputMethodEnabled, static_cast<bool>(committed_));
}

void PictureBox::inputMethodEvent(QInputMethodEvent* event) {
    // Only committed text is passed on, not text that is still being composed.
    if (committed_ && !event->commitString().isEmpty()) committed_(event->commitString());
    event->accept();
}

QVariant PictureBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled) return static_cast<bool>(committed_);
    if (query == Qt::ImCursorRectangle) return QRect(0, 0, 1, height());
    return QWidget::inputMethodQuery(query);
}

void PictureBox::contextMenuEvent(QContextMenuEvent* event) {
    if (!ContextMenu) return QWidget::contextMenuEvent(event);
    ContextMenu(event->globalPos());
    event->accept();
}

void PictureBox::paintEvent(QPaintEvent*) {
    const int w = picture_->Width(), h = picture_->Height();
    if (w <= 0 || h <= 0) return;
    // Enlarged here by whole screen pixels, then drawn one to one: every picture pixel is a
    // square of the same size, also on a screen that scales by a fraction.
    const double dpr = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
    // Recovers the whole number that Scale divided by the device ratio; rounding removes the error
    // of that division.
    const int n = std::max(1, static_cast<int>(std::lround(Scale() * dpr)));
    QImage image = ToPaletteImage(*picture_, palette());
    if (n > 1) image = image.scaled(w * n, h * n, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Without the ratio Qt would enlarge the image a second time on a scaled screen.
    image.setDevicePixelRatio(dpr);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPointF(0, 0), image);
}

// At scale 2 and 15 twips per pixel, x = 7 is 3.5 picture pixels, and 52.5 is cut to 52 twips.
int PictureBox::ToTwipsX(double x) const { return static_cast<int>(x / Scale() * twips_); }
int PictureBox::ToTwipsY(double y) const { return static_cast<int>(y / Scale() * twips_); }

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && Pressed)
        Pressed(ToTwipsX(event->position().x()), ToTwipsY(event->position().y()));
    QWidget::mousePressEvent(event);
}

// The base class is not called, since it would treat the double click as another press and so
// trigger Pressed again.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (DoubleClicked) DoubleClicked(ToTwipsX(event->position().x()), ToTwipsY(event->position().y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    if (Moved) Moved(ToTwipsX(event->position().x()), ToTwipsY(event->position().y()));
}

void PictureBox::leaveEvent(QEvent*) {
    if (Left) Left();
}

} // namespace wendra::qt
