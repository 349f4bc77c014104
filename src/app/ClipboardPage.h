#pragma once

#include <QWidget>

class QMenu;
class QTextEdit;

// The side page "Буфер обмена": what the clipboard holds, kept current while the page is shown,
// with the context menu that empties, saves and loads it. Saving and loading are the owner's.
class ClipboardPage : public QWidget
{
    Q_OBJECT

public:
    explicit ClipboardPage(QWidget *parent = nullptr);

    // The text shown, for tests and for the screen reader.
    QString shownText() const;
    // The context menu as it opens; the caller owns it.
    QMenu *createContextMenu();

signals:
    void saveRequested();
    void loadRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showClipboard();

    QTextEdit *m_view;
    // The clipboard changed, or was never read, since the page was last shown.
    bool m_stale = true;
};
