/*
 * Builds one check box per row of a table, each tied to a ShellIntegration box, sets it from the
 * integration state read at construction, and disables the boxes the integration reports as
 * unavailable, with the reason as tooltip. m_opened holds the state the boxes started from.
 * apply() passes it with the current boxes to the shell object, which acts only on the
 * differences.
 */
#include "IntegrationPage.h"

#include <QCheckBox>
#include <QVBoxLayout>

IntegrationPage::IntegrationPage(const QString &exe, QWidget *parent) : QWidget(parent), m_shell(exe)
{
    setObjectName(QStringLiteral("IntegrationPage"));
    struct Row
    {
        ShellIntegration::Box box;
        const char *name;
        QString caption;
    };
    // The table's order is the order of the boxes on the page; the object names let the boxes be
    // found by name.
    const Row rows[] = {
        {ShellIntegration::ContextVerb, "CheckBoxContextMenu", QStringLiteral("Добавить в контекстное меню для HTML файлов")},
        {ShellIntegration::EditWith, "CheckBoxEditWith", QStringLiteral("Добавить \"Edit with...\"")},
        {ShellIntegration::DefaultEditor, "CheckBoxDefaultEditor", QStringLiteral("Делать Tessamark редактором html по умолчанию")},
        {ShellIntegration::ViewSource, "CheckBoxViewSource", QStringLiteral("Использовать в View Source")},
        {ShellIntegration::StartMenu, "CheckBoxStartMenu", QStringLiteral("Добавить в Старт-меню")},
        {ShellIntegration::Desktop, "CheckBoxDesktop", QStringLiteral("Ярлык на Рабочий стол")},
        {ShellIntegration::SendTo, "CheckBoxSendTo", QStringLiteral("Добавить в меню Послать")},
        {ShellIntegration::Programs, "CheckBoxPrograms", QStringLiteral("Добавить  Программы")},
    };
    m_opened = m_shell.read();
    auto *layout = new QVBoxLayout(this);
    for (const Row &row : rows) {
        auto *check = new QCheckBox(row.caption, this);
        check->setObjectName(QString::fromLatin1(row.name));
        check->setChecked(m_opened[row.box]);
        if (!m_shell.available(row.box)) {
            check->setEnabled(false);
            check->setToolTip(m_shell.unavailableReason(row.box));
        }
        // m_boxes is indexed by the Box value and starts all null; state() reads every index below
        // BoxCount.
        m_boxes[row.box] = check;
        layout->addWidget(check);
    }
    layout->addStretch();
}

ShellIntegration::State IntegrationPage::state() const
{
    ShellIntegration::State state{};
    for (int i = 0; i < ShellIntegration::BoxCount; ++i)
        state[i] = m_boxes[i]->isChecked();
    return state;
}

QStringList IntegrationPage::apply()
{
    const ShellIntegration::State now = state();
    const QStringList errors = m_shell.apply(m_opened, now);
    // Reread rather than copied from now, so a change that failed is not taken as done and the
    // next apply compares with what the desktop actually holds.
    m_opened = m_shell.read();
    return errors;
}
