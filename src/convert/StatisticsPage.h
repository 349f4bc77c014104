#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QMenu;
class QPlainTextEdit;

// The side panel's page "Статистика": the text box every analysis tool writes its result into,
// and the actions of the panel's buttons that start the file statistics and take the result
// elsewhere.
class StatisticsPage : public QWidget
{
    Q_OBJECT

public:
    explicit StatisticsPage(QWidget *parent = nullptr);

    // Clears the box and writes a tool's result into it.
    void setResult(const QString &text);
    QString text() const;
    // "Статистика файла", "Взять результаты статистики в..." and "Очистить статистику", for the
    // side panel's button row.
    QList<QAction *> panelActions() const { return m_panelActions; }
    // "Статистика файла" needs a document.
    void setFileStatisticsEnabled(bool on);
    // The other two work only while this page is the one shown.
    void setShown(bool shown);
    // The menu of "Взять результаты статистики в...", for tests and for the button.
    QMenu *resultsMenu() const { return m_results; }

signals:
    // "Статистика файла" was pressed.
    void fileStatisticsRequested();
    // "Вставить результаты статистики в редактор": the box's whole text for the document's selection.
    void insertIntoEditorRequested(const QString &text);
    // "Вставить результаты статистики в слот №3".
    void insertIntoSlot3Requested(const QString &text);

private:
    QPlainTextEdit *m_memo;
    QList<QAction *> m_panelActions;
    QAction *m_fileAction;
    QAction *m_takeAction;
    QAction *m_clearAction;
    QMenu *m_results;
};
