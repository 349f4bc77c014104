#pragma once

#include "ShellIntegration.h"

#include <QWidget>

#include <array>

class QCheckBox;

// The "Интеграция" page of the preferences: its boxes show what the desktop says when the page is
// made, and apply() changes only the boxes the user changed.
class IntegrationPage : public QWidget
{
    Q_OBJECT

public:
    // exe is the program the entries start.
    explicit IntegrationPage(const QString &exe, QWidget *parent = nullptr);

    QCheckBox *box(ShellIntegration::Box box) const { return m_boxes[box]; }
    ShellIntegration &shell() { return m_shell; }
    // The boxes as they are now.
    ShellIntegration::State state() const;
    // Applies the changed boxes; the failures, one line each.
    QStringList apply();

private:
    ShellIntegration m_shell;
    ShellIntegration::State m_opened{};
    std::array<QCheckBox *, ShellIntegration::BoxCount> m_boxes{};
};
