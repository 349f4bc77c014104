/*
 * Builds the user tag page: a split button that asks for the set editor and carries a menu of set
 * files, next to a toolbar of one set's buttons. loadSetMenu and loadBar each clear their part and
 * refill it. Clicks are only reported as signals: editorRequested, setChosen with a file path, and
 * tagClicked with a button index.
 */
#include "UserTagBar.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

UserTagBar::UserTagBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UserTagBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_setButton = new QToolButton(this);
    m_setButton->setObjectName(QStringLiteral("UserTagSetButton"));
    m_setButton->setIcon(QIcon::fromTheme(QStringLiteral("document-properties")));
    m_setButton->setText(QStringLiteral("Наборы"));
    m_setButton->setToolTip(QStringLiteral("Редактор пользовательских тегов"));
    m_setButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_menu = new QMenu(m_setButton);
    m_menu->setToolTipsVisible(true);
    m_setButton->setMenu(m_menu);
    // Only the button's main part asks for the editor; its arrow opens the menu of sets.
    connect(m_setButton, &QToolButton::clicked, this, &UserTagBar::editorRequested);
    row->addWidget(m_setButton);
    m_bar = new QToolBar(this);
    m_bar->setObjectName(QStringLiteral("UserTagButtons"));
    m_bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    row->addWidget(m_bar, 1);
}

void UserTagBar::loadBar(const QString &setFile)
{
    m_bar->clear();
    // A set that cannot be read has no buttons, which leaves the bar empty.
    const UserTagSet set = UserTagSet::read(setFile);
    for (int i = 0; i < set.buttons.size(); ++i) {
        // Each action captures its position in the set's list, the same numbering
        // UserTagSet::button walks to find the clicked button again.
        QAction *a = m_bar->addAction(set.buttons[i].caption, this, [this, i] { emit tagClicked(i); });
        a->setToolTip(set.buttons[i].hint);
        a->setObjectName(QStringLiteral("UserTag%1").arg(i));
    }
}

void UserTagBar::loadSetMenu(const QString &folder)
{
    m_menu->clear();
    for (const UserTagSetEntry &entry : listUserTagSets(folder)) {
        const QString path = entry.path;
        // A set without a group name is listed by its file name without the last extension. The
        // full path goes into the tooltip and the signal.
        QAction *a = m_menu->addAction(entry.groupName.isEmpty() ? QFileInfo(path).completeBaseName() : entry.groupName,
                                       this, [this, path] { emit setChosen(path); });
        a->setToolTip(path);
    }
}
