// The bundled help document as the help viewer reads it: its topics and keywords, and the
// anchors the viewer scrolls to.

#include "qt/help_viewer.h"
#include "qt/qt_app.h"

#include <QFile>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace wendra::qt {
namespace {

// An unreadable file gives an empty string, which the test reports before it parses anything.
QString BuiltHelp() {
    QFile f(QString(WENDRA_BIN_DIR) + "/WENDRA.HLP");
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

TEST(HelpDocumentView, KeywordsLeadToAnchorsTheRichTextDocumentKnows) {
    App();
    QString html = BuiltHelp();
    ASSERT_FALSE(html.isEmpty());
    auto keywords = HelpKeywords(html);
    // Each pair holds the keyword first and its anchor second.
    EXPECT_TRUE(keywords.contains(qMakePair(QString("wildcards"), QString("patterns"))));
    EXPECT_TRUE(keywords.contains(qMakePair(QString("Keyboard layouts"), QString("keyboard-layouts"))));
    EXPECT_TRUE(keywords.contains(qMakePair(QString("WDR"), QString("data-directory"))));

    QTextDocument doc;
    doc.setHtml(html);
    QSet<QString> names;
    // Qt keeps anchor names in the character format of text fragments, so the walk goes through
    // the fragments of each block; the set merges names that occur in several.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            for (const QString& n : it.fragment().charFormat().anchorNames()) names.insert(n);
        }
    // The keyword is printed on failure because the anchor name alone would not show which entry
    // is broken.
    for (const auto& [keyword, anchor] : keywords) EXPECT_TRUE(names.contains(anchor)) << keyword.toStdString();
}

} // namespace
} // namespace wendra::qt
