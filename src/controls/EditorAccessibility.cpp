#include "EditorAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace EditorAccessibility {

namespace {

// The name the control's own factory answers to.
constexpr QLatin1StringView kControlClass("QsciScintillaBase");

class Listening : public QAccessible::ActivationObserver
{
public:
    bool active = QAccessible::isActive();
    // Controls given a plain interface, to be let go when a tool starts listening.
    QList<QPointer<QObject>> plain;

    void accessibilityActiveChanged(bool nowActive) override
    {
        active = nowActive;
        if (!nowActive)
            return;
        for (const QPointer<QObject> &control : std::exchange(plain, {})) {
            if (!control)
                continue;
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
        }
    }
};

Listening &listening()
{
    static Listening observer;
    return observer;
}

QAccessibleInterface *plainWhileNobodyListens(const QString &className, QObject *object)
{
    Listening &state = listening();
    if (state.active || className != kControlClass || !object || !object->isWidgetType())
        return nullptr;
    state.plain.removeIf([](const QPointer<QObject> &control) { return control.isNull(); });
    state.plain.append(object);
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::EditableText);
}

} // namespace

void install()
{
    // Factories installed last are asked first: this one goes after the control's own.
    static const bool installed = [] {
        QAccessible::installActivationObserver(&listening());
        QAccessible::installFactory(plainWhileNobodyListens);
        return true;
    }();
    Q_UNUSED(installed);
}

bool toolListening()
{
    return listening().active;
}

} // namespace EditorAccessibility
