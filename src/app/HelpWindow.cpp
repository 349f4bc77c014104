/*
 * One help window serves the whole program. showHelp and showHelpContext both go through shared,
 * which creates the window on first use, moves it under the parent given each time and replaces
 * its index URL, and then they show a page and raise the window. Context numbers become pages
 * through kContexts, resolved against the index URL; an unknown number or a page missing on disk
 * falls back to the contents, and a missing index shows an inline message instead. The back and
 * forward buttons follow the browser's history signals, and the caption follows the page title.
 */
#include "HelpWindow.h"

#include "AppStrings.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Context numbers the dialogs' help buttons use, and the page and anchor each one opens.
struct HelpContext
{
    int number;
    const char *target;
};
// Searched front to back by contextTarget. Targets are relative to the index page, so with an
// index at /x/Help/index.html the entry 87 resolves to /x/Help/search.html#find.
constexpr HelpContext kContexts[] = {
    {41, "tidy.html#commands"},
    {60, "settings.html#preferences"},
    {62, "tidy.html#config"},
    {67, "moonwick.html"},
    {87, "search.html#find"},
    {88, "search.html#replace"},
    {90, "projects.html#manager"},
    {91, "moonwick.html#webkit"},
};

QToolButton *toolButton(const char *icon, const QString &caption, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setText(caption);
    button->setToolTip(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// QPointer turns null when the window is destroyed, for instance together with a parent that owned
// it, so the next call to shared builds a new window instead of using a dangling one.
QPointer<HelpWindow> HelpWindow::s_shared;

// Qt::Window keeps it a separate top-level window even with a parent. The index is stored as an
// absolute file URL so that relative targets resolve against its folder.
HelpWindow::HelpWindow(const QString &indexFile, QWidget *parent)
    : QWidget(parent, Qt::Window), m_index(QUrl::fromLocalFile(QFileInfo(indexFile).absoluteFilePath())),
      m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    // An open help window never keeps the program running after its main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Addresses on the web go to the desktop's browser; the help's own pages stay here.
    m_browser->setOpenExternalLinks(true);

    m_back = toolButton("go-previous", QStringLiteral("Назад"), this);
    m_forward = toolButton("go-next", QStringLiteral("Вперед"), this);
    QToolButton *home = toolButton("go-home", QStringLiteral("Начало"), this);
    home->setToolTip(QStringLiteral("Страница, с которой открылась справка"));
    QToolButton *contents = toolButton("help-contents", QStringLiteral("Содержание"), this);
    // Disabled until the browser reports history through backwardAvailable or forwardAvailable.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(4, 4, 4, 0);
    for (QToolButton *button : {m_back, m_forward, home, contents})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(buttons);
    layout->addWidget(m_browser, 1);

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, m_browser, &QTextBrowser::home);
    connect(contents, &QToolButton::clicked, this, &HelpWindow::showContents);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    // The caption follows each new source; the setHtml path in showContents calls updateCaption
    // itself.
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::updateCaption);

    resize(780, 620);
    // No page is loaded yet, so documentTitle is empty and the caption starts as "Справка" and the
    // program name alone.
    updateCaption();
}

HelpWindow *HelpWindow::showHelp(const QString &indexFile, QWidget *parent)
{
    HelpWindow *help = shared(indexFile, parent);
    help->showContents();
    help->bringToFront();
    return help;
}

HelpWindow *HelpWindow::showHelpContext(const QString &indexFile, int number, QWidget *parent)
{
    HelpWindow *help = shared(indexFile, parent);
    help->showContext(number);
    help->bringToFront();
    return help;
}

HelpWindow *HelpWindow::shared(const QString &indexFile, QWidget *parent)
{
    if (!s_shared)
        s_shared = new HelpWindow(indexFile, parent);
    // A modal dialog blocks every window but its own: help asked for from such a dialog must
    // belong to it to be read while the dialog is open.
    if (s_shared->parentWidget() != parent)
        s_shared->setParent(parent, s_shared->windowFlags());
    // Each call replaces the index, so a later call with another index file points the existing
    // window's contents and context pages at the new folder.
    s_shared->m_index = QUrl::fromLocalFile(QFileInfo(indexFile).absoluteFilePath());
    return s_shared;
}

void HelpWindow::showContents()
{
    if (!QFileInfo::exists(m_index.toLocalFile())) {
        // Without its pages the window still says what is missing rather than staying blank.
        m_browser->setHtml(QStringLiteral("<h3>Справка не найдена</h3><p>Нет файла «%1».</p>")
                               .arg(m_index.toLocalFile().toHtmlEscaped()));
        updateCaption();
        return;
    }
    m_browser->setSource(m_index);
}

void HelpWindow::showContext(int number)
{
    const QString target = contextTarget(number);
    // An unknown number gives an empty target, which resolves to m_index itself; the isEmpty test
    // sends that case to showContents, which also covers a missing index.
    const QUrl url = m_index.resolved(QUrl(target));
    // toLocalFile drops the "#anchor" part, so only the page file is checked for existence.
    if (target.isEmpty() || !QFileInfo::exists(url.toLocalFile())) {
        showContents();
        return;
    }
    m_browser->setSource(url);
}

QString HelpWindow::contextTarget(int number)
{
    for (const HelpContext &context : kContexts)
        if (context.number == number)
            return QString::fromLatin1(context.target);
    return {};
}

QUrl HelpWindow::currentUrl() const
{
    return m_browser->source();
}

void HelpWindow::bringToFront()
{
    // show alone leaves a minimized window minimized, so it is restored first; raise and
    // activateWindow then bring it over the other windows as far as the platform allows.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void HelpWindow::updateCaption()
{
    const QString title = m_browser->documentTitle();
    const QString name = QStringLiteral("Справка ") + AppStrings::programName();
    setWindowTitle(title.isEmpty() ? name : name + QStringLiteral(" - ") + title);
}
