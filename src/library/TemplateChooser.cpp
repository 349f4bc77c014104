/*
 * Turns a choice in the template window into a Plan. systemNodes lists the built-in tree,
 * userTemplates lists the template folder, and systemPlan and userPlan decide what to create for a
 * built-in kind or a user file.
 */
#include "TemplateChooser.h"

#include "NewDocuments.h"

#include <QDir>
#include <QFileInfo>

QList<TemplateChooser::SystemNode> TemplateChooser::systemNodes(const std::function<QString(int)> &texts)
{
    // With no texts function, every translated caption is an empty string.
    auto t = [&](int n) { return texts ? texts(n) : QString(); };
    // Kinds 0, 4, 6 and 8 are top nodes with fixed captions, and the rest are entries.
    return {{0, QStringLiteral("HTML"), true},       {1, t(4400), false}, {2, t(4405), false}, {3, t(4406), false},
            {4, QStringLiteral("JavaScript"), true}, {5, t(4404), false}, {6, QStringLiteral("CSS"), true},
            {7, t(4402), false},                     {8, QStringLiteral("PHP"), true}, {9, t(4403), false}};
}

QString TemplateChooser::extensionOf(int kind)
{
    switch (kind) {
    case 5:
        return QStringLiteral("js");
    case 7:
        return QStringLiteral("css");
    case 9:
        return QStringLiteral("php");
    // Every other kind, the HTML pages included, gets no extension, so the default one applies.
    default:
        return {};
    }
}

QStringList TemplateChooser::userTemplates(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
}

TemplateChooser::Plan TemplateChooser::systemPlan(int kind, const std::function<QString(int)> &texts)
{
    Plan plan;
    const QString text = NewDocuments::NewDocumentTemplate(kind, texts);
    // When NewDocumentTemplate gives no text for the kind, the plan is an empty default page.
    if (text.isEmpty()) {
        plan.action = Plan::FromDefault;
        return plan;
    }
    plan.action = Plan::FromText;
    plan.text = text;
    plan.extension = extensionOf(kind);
    return plan;
}

TemplateChooser::Plan TemplateChooser::userPlan(const QString &file, bool saveDialog)
{
    Plan plan;
    // An empty file name leaves the plan at Nothing.
    if (file.isEmpty())
        return plan;
    plan.action = saveDialog ? Plan::FromFileWithDialog : Plan::FromFile;
    plan.file = file;
    // The extension is the text after the file's last dot, and is empty when there is none.
    plan.extension = QFileInfo(file).suffix();
    return plan;
}
