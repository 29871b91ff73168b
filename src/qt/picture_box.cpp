#include "qt/picture_box.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace wendra::qt {

PictureBox::PictureBox(const Picture* picture, int twipsPerPixel, QWidget* parent)
    : QWidget(parent), picture_(picture), twips_(twipsPerPixel > 0 ? twipsPerPixel : 15) {
    setMouseTracking(true);
    FitToPicture();
}

void PictureBox::SetZoom(int zoom) {
    zoom_ = zoom < 1 ? 1 : zoom;
    FitToPicture();
    update();
}

void PictureBox::FitToPicture() {
    if (sizeResized_) return;
    if (resized_) {
        setFixedHeight(picture_->Height() * zoom_);
        return;
    }
    setFixedSize(picture_->Width() * zoom_, picture_->Height() * zoom_);
}

void PictureBox::FollowWidth(int minimumWidth, std::function<void(int)> resized) {
    resized_ = std::move(resized);
    setMinimumWidth(minimumWidth * zoom_);
    setMaximumWidth(QWIDGETSIZE_MAX);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FitToPicture();
}

void PictureBox::FollowSize(int minimumWidth, int minimumHeight, std::function<void(int, int)> resized) {
    sizeResized_ = std::move(resized);
    preferred_ = QSize(picture_->Width(), picture_->Height());
    setMinimumSize(minimumWidth * zoom_, minimumHeight * zoom_);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize PictureBox::sizeHint() const {
    if (sizeResized_) return preferred_ * zoom_;
    return QWidget::sizeHint();
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (resized_) resized_(width() / zoom_);
    if (sizeResized_) sizeResized_(width() / zoom_, height() / zoom_);
}

void PictureBox::AcceptInputMethod(std::function<void(const QString&)> committed) {
    committed_ = std::move(committed);
    setAttribute(Qt::WA_InputMethodEnabled, static_cast<bool>(committed_));
}

void PictureBox::inputMethodEvent(QInputMethodEvent* event) {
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
    QImage image(w, h, QImage::Format_RGB32);
    const auto& pixels = picture_->Pixels();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) line[x] = 0xff000000u | pixels[static_cast<std::size_t>(y) * w + x];
    }
    QPainter painter(this);
    // Whole-number enlargement without smoothing keeps the glyphs crisp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, w * zoom_, h * zoom_), image);
}

int PictureBox::ToTwipsX(double x) const { return static_cast<int>(x / zoom_ * twips_); }
int PictureBox::ToTwipsY(double y) const { return static_cast<int>(y / zoom_ * twips_); }

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && Pressed)
        Pressed(ToTwipsX(event->position().x()), ToTwipsY(event->position().y()));
    QWidget::mousePressEvent(event);
}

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
