#include "UserTagsFeature.h"

#include "FeatureHost.h"
#include "HelpWindow.h"
#include "InsTager.h"
#include "ProgramFolder.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "SourceEditor.h"
#include "TFormUserTag.h"
#include "UserTagBar.h"
#include "UserTagSet.h"
#include "Workspace.h"

#include <QTabWidget>

UserTagsFeature::UserTagsFeature(FeatureHost &host) : QObject(host.window()), m_host(host), m_bar(new UserTagBar)
{
    setObjectName(QStringLiteral("UserTagsFeature"));
    // The sixth page of the tag panel; without the panel the bar still has a place in the dock.
    if (QTabWidget *panel = m_host.tagPanel())
        panel->addTab(m_bar, QStringLiteral("Пользовательские"));
    else
        m_host.addEditorToolBarWidget(m_bar);
    connect(m_bar, &UserTagBar::tagClicked, this, &UserTagsFeature::insertTag);
    connect(m_bar, &UserTagBar::editorRequested, this, &UserTagsFeature::editSets);
    connect(m_bar, &UserTagBar::setChosen, this, &UserTagsFeature::chooseSet);
    connect(&m_host.events(), &HostEvents::settingsApplied, this, &UserTagsFeature::reload);
    reload();
}

void UserTagsFeature::reload()
{
    m_bar->loadBar(m_host.settings().value(Keys::TagFile));
    m_bar->loadSetMenu(ProgramFolder::file(QStringLiteral("UserTag")));
}

void UserTagsFeature::insertTag(int index)
{
    // The codes are read from the file at the click, so a set changed on disk is used as it is now.
    const UserTagButton button = UserTagSet::button(m_host.settings().value(Keys::TagFile), index);
    SourceEditor *editor = m_host.workspace()->currentEditor();
    if (!editor)
        return;
    const QString codes = button.startCode + button.endCode;
    if (UserTagSet::insertion(button.startCode, button.endCode) == UserTagSet::AsTag)
        InsTager::insert(*editor, codes, m_host.settings().value(Keys::FltagPopt2));
    else
        editor->replaceSelection(button.startCode + editor->selText() + button.endCode, SourceEditor::UndoTemplate);
    m_host.FocusEditor();
}

void UserTagsFeature::editSets()
{
    TFormUserTag form(m_host.settings().value(Keys::TagFile), ProgramFolder::path(), m_host.prompter(), m_host.window());
    connect(&form, &TFormUserTag::helpRequested, &form, [&form](int context) {
        HelpWindow::showHelpContext(ProgramFolder::file(QStringLiteral("Help/index.html")), context, &form);
    });
    if (form.exec() == QDialog::Accepted)
        m_host.settings().setValue(Keys::TagFile, form.tagFile());
    // The window may have saved the current set before "Отмена": the bar shows the file as it is.
    reload();
}

void UserTagsFeature::chooseSet(const QString &path)
{
    m_bar->loadBar(path);
    m_host.settings().setValue(Keys::TagFile, path);
}
