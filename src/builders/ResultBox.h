#pragma once

#include <QPlainTextEdit>

class QMenu;

// The result box of the meta and table builders: generated lines gather in it, the author may edit
// them, and its menu sends the whole text to the document, the clipboard or insert slot 3.
class ResultBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit ResultBox(QWidget *parent = nullptr);

    // Appends generated lines (CR LF breaks) after what the box holds, each on a line of its own.
    void appendLines(const QString &lines);
    // More than blanks.
    bool hasContent() const { return !toPlainText().trimmed().isEmpty(); }
    // The three sending commands under the given captions, available while the box has content.
    QMenu *sendMenu(const QString &toEditor, const QString &toClipboard, const QString &toSlot);

signals:
    // The whole text with LF line breaks.
    void insertRequested(const QString &text);
    void slotRequested(const QString &text);
};
