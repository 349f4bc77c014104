/*
 * Adds "Новый файл по шаблону..." (Ctrl+Shift+N) to the "Файл" menu after "FNewNamed", and also to
 * the new-file drop-down when one exists. The command opens the template chooser, and the plan it
 * returns decides which NewDocuments call creates the document.
 */
#include "TemplatesFeature.h"

#include "CommandIds.h"
#include "CommandTable.h"
#include "FeatureHost.h"
#include "LibraryMenus.h"
#include "NewDocuments.h"
#include "ProgramFolder.h"
#include "TFormMyShablon.h"
#include "Workspace.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

// NewDocuments is owned here. It works with the host's workspace, prompter and settings, the
// program folder, and LibraryMenus::text.
TemplatesFeature::TemplatesFeature(FeatureHost &host)
    : QObject(host.window()), m_host(host),
      m_documents(std::make_unique<NewDocuments>(*host.workspace(), host.prompter(), host.settings(),
                                                 ProgramFolder::path(), &LibraryMenus::text))
{
    setObjectName(QStringLiteral("TemplatesFeature"));
    CommandTable *commands = m_host.commands();
    QAction *a = commands->add({QStringLiteral("FNewTemplate"), QStringLiteral("Новый файл по шаблону..."),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), true, QStringLiteral("Файл"),
                                [this] { newFromTemplate(); }, QStringLiteral("document-new")});
    LibraryMenus::placeAfter(commands, Ids::Menu::File, a->objectName(), Ids::FNewNamed);
    // The same action appears in both the menu and the drop-down, so its enabled state is shared
    // between them.
    if (QAction *dropDown = commands->action(Ids::FNewMenu); dropDown && dropDown->menu())
        dropDown->menu()->addAction(a);
}

TemplatesFeature::~TemplatesFeature() = default;

void TemplatesFeature::newFromTemplate()
{
    TFormMyShablon form(ProgramFolder::file(QStringLiteral("Template")), m_host.highlighters(), &LibraryMenus::text,
                        m_host.window());
    // The dialog's own result is not used; only its plan decides what happens next.
    form.exec();
    const TemplateChooser::Plan plan = form.plan();
    const QString defaultPage = ProgramFolder::file(QStringLiteral("default.html"));
    switch (plan.action) {
    case TemplateChooser::Plan::Nothing:
        // Choosing nothing returns before filesChanged, so the file panel is not refreshed.
        return;
    case TemplateChooser::Plan::FromDefault:
        // FromDefault always starts from "default.html" in the program folder.
        m_documents->NewUntitled(defaultPage);
        break;
    case TemplateChooser::Plan::FromText:
        m_documents->NewUntitledText(plan.text, plan.extension);
        break;
    case TemplateChooser::Plan::FromFile:
        m_documents->NewUntitled(plan.file, plan.extension);
        break;
    case TemplateChooser::Plan::FromFileWithDialog:
        // Only the file name of the chosen template is passed on, not its folder.
        m_documents->NewFromTemplate(QFileInfo(plan.file).fileName());
        break;
    }
    // The file panel lists the new file.
    emit m_host.workspace()->filesChanged();
}
