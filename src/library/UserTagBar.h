#pragma once

#include "UserTagSet.h"

#include <QWidget>

class QMenu;
class QToolBar;
class QToolButton;

// The page "Пользовательские" of the tag panel: the split button of the set editor and its menu of
// sets, then one button per button of the current set.
class UserTagBar : public QWidget
{
    Q_OBJECT

public:
    explicit UserTagBar(QWidget *parent = nullptr);

    // LoadUserTagBar: the buttons of the set file, in its order.
    void loadBar(const QString &setFile);
    // LoadUserTagSetMenu: every set under folder, by its name.
    void loadSetMenu(const QString &folder);

    QToolButton *setButton() const { return m_setButton; }
    QMenu *setMenu() const { return m_menu; }
    QToolBar *buttons() const { return m_bar; }

signals:
    void editorRequested();
    void setChosen(const QString &path);
    // Button index of the set shown, counted from 0.
    void tagClicked(int index);

private:
    QToolButton *m_setButton = nullptr;
    QMenu *m_menu = nullptr;
    QToolBar *m_bar = nullptr;
};
