#pragma once

#include "SymbolSets.h"

#include <QStringList>
#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolBar;
class QToolButton;

// The page "Слоты и обработка": slots 1 and 2 are drop-down fields with a history each, slot 3 a
// multi-line field with its repeat, line and count controls; slot 1 also takes a date text from its
// date menu. Below them the national alphabets: a toggle, the list of symbol sets, "Верхний
// регистр" and a bar with one button per symbol. Inserting and choosing a set are left to the
// owner, who knows the document and the files; the page keeps the texts and the histories.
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

    // "Выбор формата даты...": a check item "Вставить в комментарий", then seven date texts,
    // captioned with the moment the menu opens; choosing one sets slot 1.
    QMenu *dateMenu() const { return m_dateMenu; }

    // "Символы национальных алфавитов": setting it runs alphabetToggled as a click does.
    bool alphabetOn() const;
    void setAlphabetOn(bool on);
    // On: the symbol bar shows and the list works; off: the bar hides, the list and the case box
    // rest.
    void showAlphabet(bool on);
    void setSymbolSetNames(const QStringList &names);
    int currentSymbolSet() const;
    // Chooses a set as the list does.
    void setCurrentSymbolSet(int index);
    // One button per symbol, captioned and hinted as the set says.
    void setSymbols(const QList<SymbolSets::Symbol> &symbols);
    QToolBar *symbolBar() const { return m_symbolBar; }
    // "Верхний регистр": enabled for sets that have both cases.
    bool upperCaseEnabled() const;
    void setUpperCaseEnabled(bool enabled);
    bool upperCase() const;
    void setUpperCase(bool on);

signals:
    // A slot's insert button was pressed.
    void insertRequested(int slot);
    void alphabetToggled(bool on);
    void symbolSetChosen(int index);
    void symbolClicked(int index);
    void upperCaseToggled(bool on);

private:
    QComboBox *combo(int slot) const;
    void showHistory(int slot);
    QToolButton *button(const QString &hint, const QString &icon, QWidget *parent);
    void buildDateMenu();
    QWidget *buildAlphabetRow();
    void captionDates();

    QComboBox *m_slot1;
    QComboBox *m_slot2;
    QPlainTextEdit *m_slot3;
    QStringList m_history[2];
    QToolButton *m_repeat;
    QToolButton *m_newLine;
    QLineEdit *m_count;
    QMenu *m_dateMenu = nullptr;
    QAction *m_dateComment = nullptr;
    QList<QAction *> m_dateItems;
    QToolButton *m_alphabet = nullptr;
    QComboBox *m_symbolSets = nullptr;
    QCheckBox *m_upperCase = nullptr;
    QToolBar *m_symbolBar = nullptr;
};
