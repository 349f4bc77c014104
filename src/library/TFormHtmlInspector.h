#pragma once

#include <QDialog>

class HighlighterSet;
class SourceEditor;

// The reference page window of the tag inspector: a read-only source viewer with the HTML
// highlighter, made for one showing.
class TFormHtmlInspector : public QDialog
{
    Q_OBJECT

public:
    explicit TFormHtmlInspector(HighlighterSet *highlighters, QWidget *parent = nullptr);

    SourceEditor *viewer() const { return m_memo; }
    // Clears the viewer and shows the page file (Windows-1251); false with a reason when the file
    // cannot be read, the viewer then stays empty.
    bool loadPage(const QString &path, QString *error = nullptr);

private:
    SourceEditor *m_memo;
};
