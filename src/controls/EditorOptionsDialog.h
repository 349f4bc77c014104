#pragma once

#include "HighlighterSet.h"

#include <Qsci/qscicommand.h>

#include <QDialog>
#include <QMap>

#include <memory>
#include <optional>

class Prompter;
class SourceEditor;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

// "Настройка редактора": the options of one editor, the font, colours and code templates of its
// active highlighter and the keys of the editor's commands. The dialog edits a copy (Values);
// only apply() touches the editor and its highlighter set, so Cancel changes nothing.
class EditorOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    struct KeyBinding
    {
        QsciCommand::Command command;
        QString description;
        int key = 0;
        int alternateKey = 0;
        bool operator==(const KeyBinding &) const = default;
    };

    struct Values
    {
        int indentStep = 2;
        int tabWidth = 8;
        bool wordWrap = false;
        bool showAllChars = false;
        bool keepUndoOnSave = false;
        bool autoIndent = true;
        // The active slot's data, every described style filled in; none without a highlighter set.
        std::optional<HighlighterData> highlighter;
        // The lexer's descriptions of its styles, by style number.
        QMap<int, QString> styleNames;
        QList<KeyBinding> keys;
    };

    // The dialog for editor; questions and colour choosers go through prompter (Qt's own
    // dialogs when none is given).
    explicit EditorOptionsDialog(SourceEditor *editor, QWidget *parent = nullptr, Prompter *prompter = nullptr);
    ~EditorOptionsDialog() override;

    // What the dialog shows now, for apply() after OK.
    Values values() const;

    // The editor's current options, as the dialog starts with them.
    static Values read(const SourceEditor &editor);
    // Writes values into the editor and into its highlighter set, which then tells every editor.
    static void apply(const Values &values, SourceEditor &editor);
    // Gives the command in row its key (or its alternate key); 0 clears it. Returns an empty
    // string when done, else the reason it was refused (a key another command uses, an invalid key).
    static QString assignKey(QList<KeyBinding> &keys, int row, bool alternate, int key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *createEditorPage();
    QWidget *createColorsPage();
    QWidget *createTemplatesPage();
    QWidget *createKeysPage();

    void showStyle();
    void updateStyle();
    void chooseColor(bool background);
    void updateSample();
    void showTemplate();
    void updateTemplate();
    void addTemplate();
    void deleteTemplate();
    void fillKeyRow(int row);
    void setSelectedKey(int key);

    Values m_values;
    std::unique_ptr<Prompter> m_ownPrompter;
    Prompter *m_prompter;
    bool m_filling = false;

    QSpinBox *m_indentStep = nullptr;
    QSpinBox *m_tabWidth = nullptr;
    QCheckBox *m_wordWrap = nullptr;
    QCheckBox *m_showAllChars = nullptr;
    QCheckBox *m_keepUndo = nullptr;
    QCheckBox *m_autoIndent = nullptr;
    QFontComboBox *m_fontFamily = nullptr;
    QSpinBox *m_fontSize = nullptr;

    QListWidget *m_styleList = nullptr;
    QPushButton *m_foreButton = nullptr;
    QPushButton *m_backButton = nullptr;
    QCheckBox *m_bold = nullptr;
    QCheckBox *m_italic = nullptr;
    QCheckBox *m_underline = nullptr;
    QLabel *m_sample = nullptr;

    QListWidget *m_templateList = nullptr;
    QLineEdit *m_templateName = nullptr;
    QLineEdit *m_templateDescription = nullptr;
    QPlainTextEdit *m_templateBody = nullptr;

    QTableWidget *m_keyTable = nullptr;
    QLineEdit *m_keyCapture = nullptr;
    QComboBox *m_keySlot = nullptr;
};
