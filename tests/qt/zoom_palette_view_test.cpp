// The zoom of the windows' own text, the pictures on light and dark palettes, and the glyphs on
// screens that scale by a fraction.

#include "app/program.h"
#include "entry/entry_forms.h"
#include "lookup/dict_win.h"
#include "platform/settings.h"
#include "qt/desktop.h"
#include "qt/dict_win_view.h"
#include "qt/palette_colours.h"
#include "qt/picture_box.h"
#include "qt/picture_view.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace wendra::qt {
namespace {

// Sets the colours the pictures are mapped to, Base and Text, to near-black and near-white rather
// than the pure values, so a picture that ignores the palette and paints pure white can be told
// apart.
QPalette DarkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(40, 40, 40));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(25, 25, 25));
    p.setColor(QPalette::Text, QColor(235, 235, 235));
    p.setColor(QPalette::Button, QColor(50, 50, 50));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    return p;
}

QPalette LightPalette() {
    QPalette p;
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    return p;
}

// Finds an action by its exact text, including the & of the shortcut letter; null when the widget
// has none.
QAction* ZoomAction(QWidget* view, const QString& text) {
    for (QAction* a : view->actions())
        if (a->text() == text) return a;
    return nullptr;
}

// Decides which zoom tests run: those that need room for a doubled window skip on a small screen,
// and the one about missing room skips on a large one. Width and height must both suffice. App()
// comes first because there is no primary screen to ask without an application.
bool LargeScreen() {
    App();
    const QScreen* s = QGuiApplication::primaryScreen();
    return s && s->availableGeometry().width() >= 2400 && s->availableGeometry().height() >= 1500;
}

TEST(ZoomView, CtrlPlusMinusAndZeroZoomTheDictionaryWindowInWholeStepsAndTheWindowKeepsIt) {
    if (!LargeScreen()) GTEST_SKIP() << "runs on a large screen (ZoomView.OnALargeScreen)";
    Desktop d;
    DictWinView* view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    d.LookUp(view, "huis");
    // Measured at zoom 1, as the base for the doubled widths expected below.
    const int fieldWidth = view->VTaalInv->width();
    const int chars = d.prog.Script.Field().CharCount;

    QTest::keyClick(view->VTaalInv, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(view->TextZoom(), 2);
    EXPECT_EQ(view->VTaalInv->width(), 2 * fieldWidth);
    EXPECT_EQ(d.prog.Script.Field().CharCount, chars) << "the zoom key typed nothing";
    // Each picture pixel is a 2 x 2 square, and a press still finds the model's twips.
    const QImage field = view->VTaalInv->grab().toImage();
    // At zoom 2, picture column x covers widget columns 2x and 2x + 1, so column 3 covers 6 and 7
    // and is sampled at 7. Every third row and column is enough to show a shift or smoothing.
    const Picture& pic = d.dict->VTaalInv.Pic;
    for (int y = 0; y < pic.Height(); y += 3)
        for (int x = 0; x < pic.Width(); x += 3)
            ASSERT_EQ(field.pixel(2 * x + 1, 2 * y + 1) & 0xffffffu, pic.Point(x, y)) << x << "," << y;

    // Up to the largest step and no further; Ctrl+Minus and Ctrl+0 come back.
    for (int i = 0; i < 5; ++i) QTest::keyClick(view->VTaalInv, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(view->TextZoom(), ModelView::kMaxZoom);
    QTest::keyClick(view->VTaalInv, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(view->TextZoom(), ModelView::kMaxZoom - 1);
    QTest::keyClick(view->VTaalInv, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(view->TextZoom(), 1);
    EXPECT_EQ(view->VTaalInv->width(), fieldWidth);
    // Already at the smallest zoom, where a further step down must change nothing.
    QTest::keyClick(view->VTaalInv, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(view->TextZoom(), 1);

    // The menu bar offers the same.
    QMenu* zoom = nullptr;
    for (QAction* a : view->Menu->actions())
        if (a->text() == "&Zoom") zoom = a->menu();
    ASSERT_NE(zoom, nullptr);
    ASSERT_EQ(zoom->actions().size(), 3);
    // The first of the three items is the step up.
    zoom->actions()[0]->trigger();
    EXPECT_EQ(view->TextZoom(), 2);

    // The dictionary window opens again at its zoom; other windows keep their own.
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.Unload(WindowKind::DictWin); }));
    EXPECT_EQ(ReadSetting(d.prog, "zoom.DictWin"), "2");
    view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr);
    // Lets pending events run, so that the zoom and the new layout are in place before they are
    // measured.
    QTest::qWait(10);
    EXPECT_EQ(view->TextZoom(), 2);
    EXPECT_EQ(view->VTaalInv->width(), 2 * fieldWidth);
    d.LookUp(view, "huis");
    ASSERT_TRUE(d.host.Dispatch([&] { d.dict->OpenResultEntry(0); }));
    auto* entry = d.prog.Windows.FindAs<EntryForm>(WindowKind::EspDefFrm);
    ASSERT_NE(entry, nullptr);
    auto* entryView = d.host.ViewOf(*entry);
    QTest::qWait(10);
    // The dictionary window is at 2 while the entry window opens at 1, so the zoom is kept per
    // window.
    EXPECT_EQ(entryView->TextZoom(), 1);
    EXPECT_NE(ZoomAction(entryView, "&Larger text"), nullptr) << "every window with drawn text zooms";
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.UnloadAll(); }));
}

// On a screen too small for the next step the window keeps its zoom and its size, and
// says so with a beep, instead of growing past the screen's edge with its buttons.
TEST(ZoomStep, AStepTheScreenHasNoRoomForIsNotTaken) {
    if (LargeScreen()) GTEST_SKIP() << "runs on the small default screen";
    Desktop d;
    DictWinView* view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    d.LookUp(view, "huis");
    QTest::qWait(10);
    const QSize before = view->size();
    const QRect room = view->screen()->availableGeometry();
    // Starting from 1, this many presses would pass the largest zoom if every step were taken;
    // staying below it shows that at least one was refused.
    for (int i = 0; i < ModelView::kMaxZoom; ++i) QTest::keyClick(view->VTaalInv, Qt::Key_Plus, Qt::ControlModifier);
    QTest::qWait(10);
    EXPECT_LT(view->TextZoom(), ModelView::kMaxZoom);
    EXPECT_LE(view->frameGeometry().width(), room.width());
    EXPECT_LE(view->frameGeometry().right(), room.right());
    EXPECT_LE(view->frameGeometry().bottom(), room.bottom());
    QTest::keyClick(view->VTaalInv, Qt::Key_0, Qt::ControlModifier);
    QTest::qWait(10);
    EXPECT_EQ(view->TextZoom(), 1);
    // Returning to zoom 1 must restore the exact size, with nothing left over from the steps
    // tried.
    EXPECT_EQ(view->size(), before);
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.UnloadAll(); }));
}

// Checks the mapping from picture colours to screen colours on its own, without a window. The
// picture's background has to become the palette's Base and black its Text; the colours between
// them may be changed but must keep a minimum contrast with Base, which differs for light and dark
// palettes.
TEST(PaletteColours, EveryColourOfThePicturesStandsOutFromALightAndADarkBase) {
    App();
    for (const QPalette& palette : {LightPalette(), DarkPalette()}) {
        const bool dark = IsDarkPalette(palette);
        SCOPED_TRACE(dark ? "dark" : "light");
        const QRgb base = palette.color(QPalette::Base).rgb();
        const Rgb white = MakeRgb(255, 255, 255);
        EXPECT_EQ(OnPalette(white, white, palette), base);
        EXPECT_EQ(OnPalette(MakeRgb(0, 0, 0), white, palette), palette.color(QPalette::Text).rgb());
        // Colours 1 to 14 only: black and white, the two ends, are checked exactly above.
        for (int i = 1; i < 15; ++i) {
            const QRgb shown = OnPalette(PaletteColour(i), white, palette);
            EXPECT_GE(ContrastRatio(shown, base), dark ? kDarkPaletteContrast : kLightPaletteContrast) << i;
        }
    }
    // On a light base the classic colours that are readable stay exactly as drawn.
    EXPECT_EQ(OnPalette(PaletteColour(12), MakeRgb(255, 255, 255), LightPalette()) & 0xffffffu, PaletteColour(12));
}

TEST(PaletteColours, TheResultPageAndTheFieldFollowADarkPalette) {
    Desktop d;
    DictWinView* view = d.OpenDictionary("NL", "EN");
    ASSERT_NE(view, nullptr) << d.shell.LastMessage();
    // Set before the lookup, so the result is drawn with the dark palette already in force.
    view->setPalette(DarkPalette());
    d.LookUp(view, "huis");
    const QPalette dark = DarkPalette();
    const QRgb base = dark.color(QPalette::Base).rgb() & 0xffffffu;
    for (PictureBox* box : {view->VTaalInv, view->NTaalDisp}) {
        const QImage shot = box->grab().toImage();
        // Each distinct colour is kept once, so the contrast is worked out per colour and not per
        // pixel.
        std::set<QRgb> colours;
        int baseCount = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb c = shot.pixel(x, y) & 0xffffffu;
                colours.insert(c);
                baseCount += c == base;
            }
        // More than half the pixels must be Base, which a few dark strokes on another background
        // would not reach.
        EXPECT_GT(baseCount, shot.width() * shot.height() / 2) << "the canvas is the dark base";
        EXPECT_EQ(colours.count(0xffffffu), 0u) << "no white canvas";
        for (QRgb c : colours) {
            if (c != base) {
                // The alpha byte was masked off for comparing and is put back here to pass opaque
                // colours.
                EXPECT_GE(ContrastRatio(0xff000000u | c, 0xff000000u | base), kDarkPaletteContrast) << c;
            }
        }
    }
    view->grab().save(QString(WENDRA_ARTIFACT_DIR) + "/dictionary-dark.png");
    ASSERT_TRUE(d.host.Dispatch([&] { d.prog.Windows.UnloadAll(); }));
}

// Run with QT_SCALE_FACTOR=1.25 and 1.5 (see the tests' registration).
TEST(FractionalScale, EveryPicturePixelIsASquareOfTheSameNumberOfScreenPixels) {
    App();
    Picture pic(7, 5, MakeRgb(255, 255, 255));
    // Single black pixels alternating with white ones show uneven widths at once.
    for (int x = 0; x < 7; x += 2) pic.PSet(x, 1, MakeRgb(0, 0, 0));
    pic.PSet(3, 3, MakeRgb(255, 0, 0));
    for (int zoom : {1, 2}) {
        SCOPED_TRACE(zoom);
        PictureBox box(&pic, 15);
        box.SetZoom(zoom);
        const double dpr = box.devicePixelRatioF();
        // A whole factor such as 1 or 2 would prove nothing here; the tolerance allows for
        // floating-point error. The skip leaves the whole test, not just this zoom.
        if (std::abs(dpr - std::round(dpr)) < 0.01) GTEST_SKIP() << "runs at a fractional scale factor";
        // lround rounds halves away from zero: at 1.25 the zooms 1 and 2 give 1.25 to 1 and 2.5 to
        // 3, at 1.5 they give 1.5 to 2 and 3 to 3.
        const int n = static_cast<int>(std::lround(zoom * dpr));
        const QImage shot = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The grabbed image may be larger than the picture, as n can be rounded down, but must not
        // cut it off.
        ASSERT_GE(shot.width(), 7 * n);
        ASSERT_GE(shot.height(), 5 * n);
        for (int y = 0; y < 5 * n; ++y)
            for (int x = 0; x < 7 * n; ++x)
                ASSERT_EQ(shot.pixel(x, y) & 0xffffffu, pic.Point(x / n, y / n)) << x << "," << y;
    }
}

} // namespace
} // namespace wendra::qt
