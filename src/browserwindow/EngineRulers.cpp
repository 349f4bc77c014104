/*
 * Builds one preview side as a grid of the corner button, both rulers and the engine page. Adds a
 * popup menu for the ruler unit and marks, and red hair lines over the page wherever a ruler
 * reports the mouse. The unit and marks setters keep the menu checks, both rulers and the corner's
 * unit symbol in step.
 */
#include "EngineRulers.h"

#include "PreviewRuler.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

EngineRulers::EngineRulers(const QString &sideName, QWidget *page, QWidget *parent)
    : QWidget(parent), m_page(page)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    m_corner = new QToolButton(this);
    m_corner->setObjectName(sideName + QStringLiteral("RulerCorner"));
    m_corner->setFixedSize(26, 26);
    m_corner->setAutoRaise(true);
    QFont small = m_corner->font();
    small.setPixelSize(9);
    m_corner->setFont(small);
    m_hRuler = new PreviewRuler(Qt::Horizontal, this);
    m_hRuler->setObjectName(sideName + QStringLiteral("HorizontalRuler"));
    m_vRuler = new PreviewRuler(Qt::Vertical, this);
    m_vRuler->setObjectName(sideName + QStringLiteral("VerticalRuler"));
    m_hRuler->setFixedHeight(26);
    m_vRuler->setFixedWidth(26);
    grid->addWidget(m_corner, 0, 0);
    grid->addWidget(m_hRuler, 0, 1);
    grid->addWidget(m_vRuler, 1, 0);
    grid->addWidget(page, 1, 1);
    // Only row and column 1 stretch, so the page takes all extra room while the 26-pixel corner
    // and rulers stay fixed.
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);

    m_menu = new QMenu(this);
    QMenu *scale = m_menu->addMenu(QStringLiteral("Шкала"));
    // A QActionGroup is exclusive by default, so checking one unit unchecks the others.
    auto *group = new QActionGroup(m_menu);
    const char *const captions[] = {"Пиксели", "Миллиметры", "Сантиметры", "Дюймы"};
    for (int unit = 0; unit < 4; ++unit) {
        QAction *a = scale->addAction(QString::fromUtf8(captions[unit]), this,
                                      [this, unit] { setUnit(BrowserWindowOptions::Unit(unit)); });
        a->setCheckable(true);
        group->addAction(a);
        m_unitActions[unit] = a;
    }
    m_marks = m_menu->addAction(QStringLiteral("Метки на линейки"));
    m_marks->setCheckable(true);
    connect(m_marks, &QAction::toggled, this, [this](bool on) {
        m_hRuler->setMarksEnabled(on);
        m_vRuler->setMarksEnabled(on);
    });
    connect(m_corner, &QToolButton::clicked, this, [this] { m_menu->popup(QCursor::pos()); });

    for (QFrame *&line : m_hairLines) {
        // The lines are children of the page and let mouse events through, so they never take
        // clicks or hovers from it.
        line = new QFrame(m_page);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->setStyleSheet(QStringLiteral("background: red;"));
        line->hide();
    }
    for (PreviewRuler *ruler : {m_hRuler, m_vRuler})
        connect(ruler, &PreviewRuler::hairLineMoved, this, [this, ruler](int position) {
            QFrame *line = m_hairLines[ruler == m_hRuler ? 0 : 1];
            // A negative position hides the line. The horizontal ruler's position is an x, giving
            // a 1-pixel vertical line the page's height; the vertical ruler's is a y.
            line->setVisible(position >= 0);
            if (ruler == m_hRuler)
                line->setGeometry(position, 0, 1, m_page->height());
            else
                line->setGeometry(0, position, m_page->width(), 1);
            // Raised so the line stays above the page's own children.
            line->raise();
        });
    // Sets the start state of the checked action, the ruler units and the corner text.
    setUnit(BrowserWindowOptions::Pixels);
}

void EngineRulers::setRulersVisible(bool on)
{
    m_corner->setVisible(on);
    m_hRuler->setVisible(on);
    m_vRuler->setVisible(on);
    if (!on)
        clearMarks();
}

bool EngineRulers::rulersVisible() const
{
    // isHidden reports the state setRulersVisible set, even before the window is shown.
    return !m_hRuler->isHidden();
}

void EngineRulers::setUnit(BrowserWindowOptions::Unit unit)
{
    m_unit = unit;
    m_unitActions[unit]->setChecked(true);
    m_hRuler->setUnit(PreviewRuler::Unit(unit));
    m_vRuler->setUnit(PreviewRuler::Unit(unit));
    m_corner->setText(PreviewRuler::unitSymbol(PreviewRuler::Unit(unit)));
}

bool EngineRulers::marksEnabled() const
{
    return m_marks->isChecked();
}

void EngineRulers::setMarksEnabled(bool on)
{
    // setChecked fires the toggled handler only on a change; the direct calls below reach the
    // rulers even when the check already matched.
    m_marks->setChecked(on);
    m_hRuler->setMarksEnabled(on);
    m_vRuler->setMarksEnabled(on);
}

void EngineRulers::clearMarks()
{
    m_hRuler->clearMark();
    m_vRuler->clearMark();
}
