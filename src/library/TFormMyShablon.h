#pragma once

#include "TemplateChooser.h"

#include <QDialog>

#include <functional>

class HighlighterSet;
class QCheckBox;
class QListWidget;
class QTabWidget;
class QTreeWidget;
class SourceEditor;
class WebView;

// "Создать новый файл по шаблону": the built-in texts and the user's template files, each shown
// rendered and as source; "Создать" leaves a plan the command carries out after the window closed.
class TFormMyShablon : public QDialog
{
    Q_OBJECT

public:
    TFormMyShablon(const QString &templateFolder, HighlighterSet *highlighters, std::function<QString(int)> texts,
                   QWidget *parent = nullptr);

    TemplateChooser::Plan plan() const { return m_plan; }
    QTabWidget *sources() const { return m_sources; }
    QTreeWidget *systemTree() const { return m_tree; }
    QListWidget *userList() const { return m_list; }
    QCheckBox *saveDialogBox() const { return m_saveDialog; }
    SourceEditor *codeView() const { return m_code; }

    // "Создать".
    void create();

private:
    void showSystem();
    void showUser();
    void showCode(const QString &text);

    QString m_folder;
    std::function<QString(int)> m_texts;
    TemplateChooser::Plan m_plan;
    QTabWidget *m_sources = nullptr;
    QTreeWidget *m_tree = nullptr;
    QListWidget *m_list = nullptr;
    QTabWidget *m_views = nullptr;
    WebView *m_browser = nullptr;
    SourceEditor *m_code = nullptr;
    QCheckBox *m_saveDialog = nullptr;
};
