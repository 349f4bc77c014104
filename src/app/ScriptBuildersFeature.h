#pragma once

#include "Prompter.h"

#include <QObject>

class FeatureHost;

// Glue of the script and link builders: "JavaScript - Window.Open()" and "JavaScript - Заголовок
// скрипта" (reached from the tag panel's "JavaScript" page), and the Insert menu's "Вставка
// ссылки...", "Вставка комментария...", "Закомментировать " and "Вставка Flash - ролика...".
class ScriptBuildersFeature : public QObject
{
    Q_OBJECT

public:
    explicit ScriptBuildersFeature(FeatureHost &host);

    // The dialogs are modal and made afresh for each use; the two script builders need a document.
    void runWindowOpen();
    void runScriptWizard();
    void runAnchor();
    void runComment();
    void commentOutLines();
    void insertFlash();

private:
    void insert(const QString &text);

    FeatureHost &m_host;
    // "Выбрать скрипт..." and the movie chooser keep their folder and filter between uses.
    FileDialogState m_scriptDialog;
    FileDialogState m_flashDialog;
};
