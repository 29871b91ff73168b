#pragma once
// The help viewer: shows the bundled help document with its contents and a keyword search.
// Every <h2 id="..."> of the document is a topic; the keyword index is read from the
// <dl class="index"> list (each <dt><a href="#anchor">keyword</a></dt>), and the topics'
// titles are keywords too.

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace wendra::qt {

class HelpViewer : public QWidget {
public:
    HelpViewer();
    // Loads the document (again) and shows its contents or, with `search`, the keyword search.
    void Open(const QString& file, bool search);

    // Keyword -> anchor pairs found in the document (for tests and the search list).
    QList<QPair<QString, QString>> Keywords() const { return keywords_; }

private:
    void Filter(const QString& text);
    void Go(const QString& anchor);
    QTextBrowser* browser_;
    QLineEdit* search_;
    QListWidget* list_;
    QString file_;
    QList<QPair<QString, QString>> keywords_;
};

// Extracts the keywords of a help document.
QList<QPair<QString, QString>> HelpKeywords(const QString& html);

} // namespace wendra::qt
