/*
 * Builds a modal window with an icon column beside a text column that holds the name and version,
 * a fixed description and the library lines, plus one OK button that accepts the dialog.
 * librariesText assembles the library lines from the Qt version the program was compiled against,
 * the Qt loaded at run time when the two differ, the QScintilla header version and whatever
 * PageEngineLoader::version returns. The window's width is fixed at 520 and the description wraps
 * inside it.
 */
#include "AboutDialog.h"

#include "AppStrings.h"
#include "PageEngineLoader.h"
#include "ProgramIcon.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Only the version number is read here; the editor stays behind its adapter.
#include <Qsci/qsciglobal.h>

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QStringLiteral("О программе ") + AppStrings::programName());
    setModal(true);

    auto *icon = new QLabel(this);
    // The program icon is drawn at 64 by 64 and pinned to the top of its column, so it stays level
    // with the name line.
    icon->setPixmap(ProgramIcon::icon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *name = new QLabel(QStringLiteral("<b style=\"font-size:16pt\">%1</b>&nbsp;&nbsp;версия %2")
                                .arg(AppStrings::programName(), AppStrings::version()),
                            this);
    name->setObjectName(QStringLiteral("AboutName"));
    auto *description = new QLabel(
        QStringLiteral("Редактор исходного текста web-страниц: HTML, таблицы стилей, скрипты, PHP и простой текст. "
                       "Несколько документов во вкладках с подсветкой синтаксиса, а над ними — просмотр страницы "
                       "такой, какой ее покажет броузер. Документы хранятся в кодировке Windows-1251 и "
                       "записываются байт в байт, с переводами строк CR LF; у каждого открытого файла рядом "
                       "лежит резервная копия, чтобы отказ от изменений можно было вернуть и на диске."),
        this);
    description->setWordWrap(true);
    auto *libraries = new QLabel(librariesText(), this);
    libraries->setObjectName(QStringLiteral("AboutLibraries"));
    // Mouse selection lets the library lines be copied out of the window, as the class comment
    // asks for reports.
    libraries->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(description);
    text->addSpacing(8);
    text->addWidget(new QLabel(QStringLiteral("Программа построена на библиотеках:"), this));
    text->addWidget(libraries);
    auto *body = new QHBoxLayout;
    body->addWidget(icon);
    body->addLayout(text, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    setFixedWidth(520);
}

// The lines are separated by newlines, and the last one is the page engine loader's text exactly
// as it comes back.
QString AboutDialog::librariesText()
{
    QString qt = QStringLiteral("Qt ") + QStringLiteral(QT_VERSION_STR);
    // QT_VERSION_STR is fixed at build time and qVersion() is read at run time; built on 6.5.3 but
    // run on 6.6.1, this gives "Qt 6.5.3 (работает с 6.6.1)". When they match, no note is added.
    if (QLatin1String(qVersion()) != QLatin1String(QT_VERSION_STR))
        qt += QStringLiteral(" (работает с ") + QLatin1String(qVersion()) + u')';
    return qt + QStringLiteral("\nQScintilla ") + QStringLiteral(QSCINTILLA_VERSION_STR) + u'\n' +
           PageEngineLoader::version();
}
