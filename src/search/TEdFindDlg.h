#pragma once

#include "FindDialogState.h"

#include <QDialog>

#include <functional>

class Prompter;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QMenu;
class QVBoxLayout;
class QPushButton;
class QRadioButton;

// The find dialog "Поиск текста": a window over FindDialogState that the program creates once and
// keeps, so that its history and options last as long as the program runs. The replace dialog
// builds on it with the replacement row and its buttons.
class TEdFindDlg : public QDialog
{
    Q_OBJECT

public:
    // What the dialogs reach outside themselves.
    struct Context
    {
        // RegExp.dat, the source of the template drop-down and the organiser's file.
        QString regExpFile;
        Prompter *prompter = nullptr;
        // Interface texts by number.
        std::function<QString(int)> texts;
        // Opens the help at a context number, over the dialog given.
        std::function<void(int, QWidget *)> help;
    };

    // The find dialog, with its help at context 87; the program makes one and keeps it.
    explicit TEdFindDlg(const Context &context, QWidget *parent = nullptr);

    // The caller has opened the state (FindDialogState::open); shows it modally and returns the
    // outcome, the state holding what the author chose.
    int execute(FindDialogState &state);

protected:
    // The controls both dialogs share, under the caption and help context of the one being built.
    TEdFindDlg(const Context &context, int helpContext, const QString &caption, QWidget *parent);

    // The controls shared by both dialogs, from the state and back.
    void showState(const FindDialogState &state);
    void readState(FindDialogState &state) const;
    // Greys what the current choices make meaningless.
    virtual void updateEnabling();
    // What the search box holds now, typed or chosen.
    QString searchBoxText() const;

    // Rows of text boxes (the search box is row 0), the options group and the button column: the
    // replace dialog adds its own controls to them.
    QGridLayout *m_grid = nullptr;
    QVBoxLayout *m_optionsBox = nullptr;
    QVBoxLayout *m_buttons = nullptr;

private:
    void buildTemplateMenu();
    void organiseTemplates();

    Context m_context;
    int m_helpContext;
    QPushButton *m_ok = nullptr;
    QComboBox *m_search = nullptr;
    QMenu *m_templateMenu = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QCheckBox *m_regExp = nullptr;
    QCheckBox *m_wholeWords = nullptr;
    QRadioButton *m_down = nullptr;
    QRadioButton *m_up = nullptr;
    QRadioButton *m_scopeAll = nullptr;
    QRadioButton *m_scopeSelection = nullptr;
    QRadioButton *m_fromCursor = nullptr;
    QRadioButton *m_wholeScope = nullptr;
};
