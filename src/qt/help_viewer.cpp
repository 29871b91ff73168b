/*
 * Shows an HTML help document beside a searchable list of its keywords. Open loads the text into
 * the browser and has HelpKeywords extract pairs of keyword and anchor; Filter then fills the list
 * with those matching the search field. Each list item carries its anchor, and choosing one passes
 * it to Go, which scrolls the browser there.
 */
#include "qt/help_viewer.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace wendra::qt {

QList<QPair<QString, QString>> HelpKeywords(const QString& html) {
    QList<QPair<QString, QString>> out;
    // Captured titles are still HTML. Passing them through a text document drops nested tags and
    // decodes entities, so "<i>Find</i> &amp; go" becomes "Find & go".
    auto plain = [](QString s) {
        QTextDocument doc;
        doc.setHtml(s);
        return doc.toPlainText().trimmed();
    };
    // The dot matches line breaks too, so a title may run over several lines; the lazy group stops
    // at the first closing tag, which keeps two headings from merging into one match.
    static const QRegularExpression heading(R"re(<h2[^>]*\bid="([^"]+)"[^>]*>(.*?)</h2>)re",
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    for (auto it = heading.globalMatch(html); it.hasNext();) {
        auto m = it.next();
        out.append({plain(m.captured(2)), m.captured(1)});
    }
    static const QRegularExpression index(R"re(<dl[^>]*class="index"[^>]*>(.*?)</dl>)re",
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression entry(R"re(<a[^>]*href="#([^"]+)"[^>]*>(.*?)</a>)re",
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    // Only the first index list is read. A document without one still yields its headings as
    // keywords.
    auto idx = index.match(html);
    if (idx.hasMatch()) {
        for (auto it = entry.globalMatch(idx.captured(1)); it.hasNext();) {
            auto m = it.next();
            out.append({plain(m.captured(2)), m.captured(1)});
        }
    }
    // Titles and index entries are merged into one alphabetical order, ignoring case. A keyword
    // found in both places stays in the list twice, each with its own anchor.
    std::sort(out.begin(), out.end(),
              [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    return out;
}

HelpViewer::HelpViewer() {
    setWindowTitle("Wendra Help");
    resize(900, 650);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    search_ = new QLineEdit(this);
    search_->setPlaceholderText("Type a keyword");
    list_ = new QListWidget(this);
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel("Search for help on:", this));
    side->addWidget(search_);
    side->addWidget(list_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(side, 1);
    layout->addWidget(browser_, 3);
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& t) { Filter(t); });
    // Filter has already run for the typed text, so the first item is the first match in
    // alphabetical order. With no match, Enter does nothing.
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        if (list_->count() > 0) Go(list_->item(0)->data(Qt::UserRole).toString());
    });
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Go(item->data(Qt::UserRole).toString()); });
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Go(item->data(Qt::UserRole).toString()); });
}

void HelpViewer::Open(const QString& file, bool search) {
    // Opening the same file name again skips reading and parsing, and goes straight to showing the
    // window.
    if (file != file_) {
        file_ = file;
        QFile f(file);
        QString html;
        if (f.open(QIODevice::ReadOnly)) {
            html = QString::fromUtf8(f.readAll());
        } else {
            // The name is put into HTML, so it is escaped; otherwise a "<" in it would be read as
            // the start of a tag.
            html = "<h1>Help</h1><p>The help file " + file.toHtmlEscaped() + " could not be opened.</p>";
        }
        browser_->setHtml(html);
        keywords_ = HelpKeywords(html);
        // The search field may still hold text from the previous document, and loading a new one
        // does not change that text, so the list has to be refilled here.
        Filter(search_->text());
    }
    // Shown first: a widget of a window not yet shown does not keep a focus given to it.
    show();
    raise();
    activateWindow();
    if (search) {
        search_->setFocus(Qt::OtherFocusReason);
        // With the old term selected, the first key typed replaces it.
        search_->selectAll();
    } else {
        browser_->scrollToAnchor("contents");
        browser_->moveCursor(QTextCursor::Start);
        browser_->setFocus(Qt::OtherFocusReason);
    }
}

void HelpViewer::Filter(const QString& text) {
    list_->clear();
    for (const auto& [keyword, anchor] : keywords_) {
        if (!text.isEmpty() && !keyword.contains(text, Qt::CaseInsensitive)) continue;
        // Passing the list to the constructor appends the item and gives the list ownership;
        // clear() above deletes the items of the previous filter.
        auto* item = new QListWidgetItem(keyword, list_);
        item->setData(Qt::UserRole, anchor);
    }
}

void HelpViewer::Go(const QString& anchor) { browser_->scrollToAnchor(anchor); }

} // namespace wendra::qt
