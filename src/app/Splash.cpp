/*
 * Draws the splash picture in code and wraps it in a splash screen that stays on top of other
 * windows. The picture is a silver 216 x 208 canvas with a rounded, gradient-filled page showing
 * "</>", and the program name and "версия" with the version centred below it.
 */
#include "Splash.h"

#include "AppStrings.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QSplashScreen>

QSplashScreen *createSplash()
{
    QPixmap picture(216, 208);
    picture.fill(QColor(0xC0, 0xC0, 0xC0)); // silver
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // A page with markup brackets: what the program is about.
    const QRectF page(48, 22, 120, 110);
    // The gradient runs diagonally across the page, from white at its top-left corner to a pale
    // blue at its bottom-right corner.
    QLinearGradient paper(page.topLeft(), page.bottomRight());
    paper.setColorAt(0, Qt::white);
    paper.setColorAt(1, QColor(0xE4, 0xEA, 0xF2));
    p.setPen(QPen(QColor(0x30, 0x40, 0x60), 2));
    p.setBrush(paper);
    p.drawRoundedRect(page, 6, 6);
    QFont mark(QStringLiteral("DejaVu Sans Mono"), 30, QFont::Bold);
    p.setFont(mark);
    p.setPen(QColor(0x20, 0x50, 0xA0));
    // The brackets are centred in the page rectangle itself, so they move with the page if it is
    // moved.
    p.drawText(page, Qt::AlignCenter, QStringLiteral("</>"));

    QFont name(QStringLiteral("DejaVu Sans"), 17, QFont::Bold);
    p.setFont(name);
    p.setPen(QColor(0x20, 0x28, 0x38));
    p.drawText(QRectF(0, 140, 216, 32), Qt::AlignCenter, AppStrings::programName());
    QFont version(QStringLiteral("DejaVu Sans"), 9);
    p.setFont(version);
    p.drawText(QRectF(0, 172, 216, 20), Qt::AlignCenter, QStringLiteral("версия ") + AppStrings::version());
    // Painting must be finished before the pixmap is handed to the splash screen.
    p.end();

    // The splash has no parent, so the caller owns it and decides when to delete it.
    auto *splash = new QSplashScreen(picture, Qt::WindowStaysOnTopHint);
    return splash;
}
