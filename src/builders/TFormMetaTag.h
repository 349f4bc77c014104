#pragma once

#include "MetaTags.h"

#include <QDialog>

#include <functional>

class Prompter;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

// "Создание Meta-тегов": collects meta tags line by line in a result box, from which they go to the
// document, the clipboard or insert slot 3. Nothing is kept between uses.
class TFormMetaTag : public QDialog
{
    Q_OBJECT

public:
    // documentText gives the current document's text for the page's word list; without it (no
    // document) that command is unavailable.
    TFormMetaTag(Prompter &prompter, std::function<QString()> documentText, QWidget *parent = nullptr);

    QString resultText() const;
    QMenu *insertMenu() const { return m_insertMenu; }

    // The tool buttons' commands.
    void clearResult();
    void clearAll();
    void takePageKeywords();

signals:
    // The result box's text, with LF line breaks, for the document or for insert slot 3.
    void insertRequested(const QString &text);
    void slotRequested(const QString &text);

private:
    struct NameGroup
    {
        MetaTags::Group group;
        QComboBox *names;
        QComboBox *values;
        QPlainTextEdit *text;
        QPlainTextEdit *help;
        QCheckBox *usesList;
        QCheckBox *usesText;
    };
    struct EffectRow
    {
        QCheckBox *on;
        QSpinBox *delay;
        QComboBox *transition;
    };

    QWidget *buildTagsPage();
    QWidget *buildGroup(NameGroup &g, const QString &title, const QString &prefix);
    QWidget *buildWizardPage();
    QWidget *buildEffectsPage();
    void buildToolBar(class QVBoxLayout *layout);
    void chooseName(NameGroup &g);
    void useInput(NameGroup &g, bool list);
    void clearGroup(NameGroup &g);
    void addTag(const NameGroup &g);
    void addWizard();
    void addEffects();
    void updateCounter(QPlainTextEdit *box, QLabel *counter, int limit);
    void resetWizard();

    Prompter &m_prompter;
    std::function<QString()> m_documentText;
    QTabWidget *m_pages = nullptr;
    class ResultBox *m_result = nullptr;
    QMenu *m_insertMenu = nullptr;
    NameGroup m_nameGroup{};
    NameGroup m_httpGroup{};
    // Wizard fields.
    QWidget *m_tagsPage = nullptr;
    QWidget *m_wizardPage = nullptr;
    class QLineEdit *m_author = nullptr;
    QLineEdit *m_copyright = nullptr;
    QLineEdit *m_program = nullptr;
    QComboBox *m_encoding = nullptr;
    QComboBox *m_language = nullptr;
    QLineEdit *m_state = nullptr;
    QComboBox *m_status = nullptr;
    QComboBox *m_indexing = nullptr;
    QPlainTextEdit *m_keywords = nullptr;
    QPlainTextEdit *m_description = nullptr;
    QLabel *m_keywordsCount = nullptr;
    QLabel *m_descriptionCount = nullptr;
    EffectRow m_effects[4]{};
};
