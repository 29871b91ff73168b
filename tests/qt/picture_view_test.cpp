/*
 * Checks how a picture drawn by the program appears in its Qt widget: enlarged pixels, later
 * drawing, mouse positions and rendered text. The tests grab the widget as an image and compare it
 * with the picture pixel by pixel. The view is given a pointer to the picture, which therefore has
 * to outlive it; each test declares the picture first.
 */
#include "qt/picture_view.h"

#include "app/program.h"
#include "platform/environment.h"
#include "qt_app.h"
#include "script/text_field.h"
#include "support/fake_shell.h"

#include <QMouseEvent>
#include <gtest/gtest.h>

#include <filesystem>

namespace wendra::qt {
namespace {

// A 3 x 2 picture with one red and one blue pixel.
Picture Sample() {
    // The four pixels not set here stay white, as the last test checks for (0, 0).
    Picture pic(3, 2);
    pic.PSet(1, 0, MakeRgb(255, 0, 0));
    pic.PSet(2, 1, MakeRgb(0, 0, 255));
    return pic;
}

TEST(PictureView, ShowsEachPixelAsASharpSquareOfTheZoom) {
    App();
    Picture pic = Sample();
    PictureView view;
    view.SetPicture(&pic);
    view.SetZoom(4);
    view.resize(view.sizeHint());
    // The size hint is the picture's size times the zoom: 3 x 4 by 2 x 4.
    ASSERT_EQ(view.sizeHint(), QSize(12, 8));
    QImage shot = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(12, 8));
    // Integer division maps a screen pixel back to its picture pixel: x from 4 to 7 gives column
    // 1, so with y below 4 the red one. The mask drops the alpha byte, which Point() does not
    // carry.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) EXPECT_EQ(shot.pixel(x, y) & 0xffffffu, pic.Point(x / 4, y / 4)) << x << "," << y;
}

TEST(PictureView, ShowsTheModelsLatestDrawing) {
    App();
    Picture pic = Sample();
    PictureView view;
    view.SetPicture(&pic);
    view.resize(view.sizeHint());
    // Drawn after SetPicture, so the view must read the picture when it paints and not keep an
    // earlier image.
    pic.PSet(0, 1, MakeRgb(0, 128, 0));
    view.update();
    QImage shot = view.grab().toImage();
    EXPECT_EQ(shot.pixel(0, 1) & 0xffffffu, MakeRgb(0, 128, 0));
}

TEST(PictureView, ReportsMousePositionsInPicturePixels) {
    App();
    Picture pic = Sample();
    PictureView view;
    view.SetPicture(&pic);
    view.SetZoom(3);
    view.resize(view.sizeHint());
    std::vector<QPoint> pressed;
    QObject::connect(&view, &PictureView::Pressed, [&](int x, int y, Qt::MouseButton) { pressed.emplace_back(x, y); });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(7, 4), QPointF(7, 4), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &press);
    // At zoom 3 the press at (7, 4) falls in picture pixel (7 / 3, 4 / 3) = (2, 1), rounded down.
    EXPECT_EQ(pressed, (std::vector<QPoint>{QPoint(2, 1)}));
}

// A text drawn with the installation's glyph font, shown enlarged: the screen shows exactly the
// enlarged picture. The screenshot is kept for a person to look at.
TEST(PictureView, ShowsRenderedGlyphsCrisp) {
    App();
    test::FakeShell shell;
    MapEnvironment env;
    Program program(shell, env);
    program.Script.GlyphFile = RecordFile::Open(std::string(WENDRA_BIN_DIR) + "/UTEXT.TEK", 49, RecordFile::Mode::Read);
    Picture pic(160, 44);
    program.Script.Field().FieldBusy = true;
    RenderMarkup(program.Script, "Wendra: \\lvorto\\L, \\Glogo#00410, \\CSlovo\r", pic);
    PictureView view;
    view.SetPicture(&pic);
    view.SetZoom(3);
    view.resize(view.sizeHint());
    QImage shot = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    Picture expected = pic.Scaled(3);
    ASSERT_EQ(shot.width(), expected.Width());
    ASSERT_EQ(shot.height(), expected.Height());
    // Differences are counted and checked once, since a check per pixel could print 480 x 132
    // failures.
    int differing = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) differing += (shot.pixel(x, y) & 0xffffffu) != expected.Point(x, y);
    EXPECT_EQ(differing, 0);
    // QImage::save does not create missing directories.
    std::filesystem::create_directories(WENDRA_ARTIFACT_DIR);
    shot.save(QString(WENDRA_ARTIFACT_DIR) + "/picture-view.png");
}

// No widget is made here, so the test does without App().
TEST(PictureView, ImageOfThePictureKeepsItsColours) {
    Picture pic = Sample();
    QImage image = ToImage(pic);
    EXPECT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(1, 0) & 0xffffffu, MakeRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(0, 0) & 0xffffffu, MakeRgb(255, 255, 255));
}

} // namespace
} // namespace wendra::qt
