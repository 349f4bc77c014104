#pragma once

#include "QuickTags.h"

#include <QHash>
#include <QTabWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QToolBar;
class QToolButton;
class TableGridPicker;

// The tag panel: pages of one-click tag buttons ("Текст", "Графика и ссылки", "Таблица и списки",
// "Форма", "JavaScript") and its menu of tag options and width. It only asks for insertions; the
// main window decides where they go.
class TagPanel : public QTabWidget
{
    Q_OBJECT

public:
    // The narrowest the panel's menu makes it, and the step of its two width items.
    static constexpr int kNarrowest = 518;
    static constexpr int kWidthStep = 10;

    explicit TagPanel(QWidget *parent = nullptr);

    QuickTags::Options options() const { return m_options; }
    void setOptions(const QuickTags::Options &options);
    int panelWidth() const { return m_width; }
    void setPanelWidth(int width);

    // The link button's choices: "http://" and the target text.
    bool linkHttp() const;
    QString linkTarget() const;

    // The button of a number ("TagSB" + number), or of a drop-down: "TagSBTemplate", "TagSB22",
    // "TagSB52", "TagSB53".
    QToolButton *button(int number) const;
    QToolButton *button(const QString &name) const;
    TableGridPicker *gridPicker() const { return m_grid; }
    // The panel's context menu, brought up to date.
    QMenu *optionsMenu();

signals:
    // A numbered button: a snippet, or 14, 18, 23, 45, 47 … 51, 54, 55 with actions of their own.
    void tagRequested(int number);
    void tableGridChosen(int rows, int columns);
    // An item of "Синтаксис" or "Диалоги", by its index in ScriptSnippets.
    void statementRequested(int index);
    void dialogRequested(int index);
    // "Шаблон страницы": kind 1, 2 or 3 of the new-document texts.
    void pageTemplateRequested(int kind);
    void optionsChanged(const QuickTags::Options &options);
    void panelWidthChanged(int width);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QToolBar *addPage(const QString &caption);
    QAction *addTag(QToolBar *page, int number, const QString &label);
    QToolButton *addDropDown(QToolBar *page, const QString &name, const QString &label, const QString &hint,
                             QMenu *menu);
    static void fitButton(QToolButton *button);
    void buildTextPage();
    void buildLinkPage();
    void buildTablePage();
    void buildFormPage();
    void buildScriptPage();
    void buildOptionsMenu();

    QuickTags::Options m_options;
    int m_width = kNarrowest;
    QHash<QString, QToolButton *> m_buttons;
    QCheckBox *m_http = nullptr;
    QComboBox *m_target = nullptr;
    TableGridPicker *m_grid = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_closingParagraph = nullptr;
    QAction *m_singleReplaces = nullptr;
    QAction *m_alignDiv = nullptr;
    QAction *m_alignP = nullptr;
    QAction *m_narrow = nullptr;
};
