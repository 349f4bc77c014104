#pragma once

#include "SpellWalk.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class Prompter;
class Speller;

// The spelling dialog: walks the misspelt words of a text, shows each in its line with the
// checker's suggestions and lets the user replace, replace all, skip, skip all or add the word to
// the personal list. Corrections made before the dialog is closed are kept.
class SpellDialog : public QDialog
{
    Q_OBJECT

public:
    SpellDialog(Speller &speller, Prompter &prompter, const QString &text, QWidget *parent = nullptr);

    // False when the text holds no misspelt word: there is nothing to show.
    bool hasWords() const { return m_walk.current().start >= 0; }
    // The text with the corrections made so far, and whether there were any.
    QString correctedText() const { return m_walk.text(); }
    bool changed() const { return m_walk.changed(); }

private:
    void showCurrent();
    void advance();

    Speller &m_speller;
    Prompter &m_prompter;
    SpellWalk m_walk;
    QLabel *m_context;
    QLineEdit *m_replacement;
    QListWidget *m_suggestions;
    QPushButton *m_replace;
    QPushButton *m_replaceAll;
};
