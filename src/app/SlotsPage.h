#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

// The page "Слоты и обработка": slots 1 and 2 are drop-down fields with a history each, slot 3 a
// multi-line field with its repeat, line and count controls. Inserting is left to the owner, who
// knows the document; the page keeps the texts and the histories.
class SlotsPage : public QWidget
{
    Q_OBJECT

public:
    explicit SlotsPage(QWidget *parent = nullptr);

    // Slot 1-3's current text, for insertion and the context menu's checks.
    QString slotText(int slot) const;
    // Other tools fill a slot directly; its history and the panel stay as they are.
    void setSlotText(int slot, const QString &text);
    // The drop-down list of slot 1 or 2.
    QStringList history(int slot) const;
    // After slot 1 or 2 was inserted, its text joins the history.
    void rememberText(int slot);
    // "Добавить в слот": slots 1 and 2 keep their old text in the history first.
    void addSelection(int slot, const QString &selection);
    // "Очистить все слоты".
    void clearAll();
    // "Обменять местами содержимое 1 и 2 слота".
    void exchange();
    // "Вкл\Выкл перенос строк в третьем слоте".
    void toggleWrap();
    bool slot3Wraps() const;

    // Slot 3's repeat controls, read when it is inserted and set by tests.
    bool repeat() const;
    void setRepeat(bool on);
    bool newLine() const;
    void setNewLine(bool on);
    QString count() const;
    void setCount(const QString &count);

signals:
    // A slot's insert button was pressed.
    void insertRequested(int slot);

private:
    QComboBox *combo(int slot) const;
    void showHistory(int slot);
    QToolButton *button(const QString &hint, const QString &icon, QWidget *parent);

    QComboBox *m_slot1;
    QComboBox *m_slot2;
    QPlainTextEdit *m_slot3;
    QStringList m_history[2];
    QToolButton *m_repeat;
    QToolButton *m_newLine;
    QLineEdit *m_count;
};
