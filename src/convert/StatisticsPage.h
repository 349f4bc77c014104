#pragma once

#include <QWidget>

class QMenu;
class QPlainTextEdit;
class QToolButton;

// The side panel's page "Статистика": the text box every analysis tool writes its result into,
// with the buttons that start the file statistics and take the result elsewhere.
class StatisticsPage : public QWidget
{
    Q_OBJECT

public:
    explicit StatisticsPage(QWidget *parent = nullptr);

    // Clears the box and writes a tool's result into it.
    void setResult(const QString &text);
    QString text() const;
    // "Статистика файла" needs a document.
    void setFileStatisticsEnabled(bool on);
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
    QToolButton *m_fileButton;
    QMenu *m_results;
};
