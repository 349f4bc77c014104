#include "NotesLexer.h"

#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QFontDatabase>
#include <QRegularExpression>

NotesLexer::NotesLexer(QObject *parent) : QsciLexerCustom(parent)
{
    const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    setDefaultFont(font);
    setFont(font, -1);
    QFont underlined = font;
    underlined.setUnderline(true);
    setFont(underlined, Link);
    setFont(underlined, Email);
    setColor(QColor(0, 0, 0xC0), Link);
    setColor(QColor(0, 0x80, 0), Email);
}

QString NotesLexer::description(int style) const
{
    switch (style) {
    case Text: return QStringLiteral("Текст");
    case Link: return QStringLiteral("Ссылка");
    case Email: return QStringLiteral("Адрес e-mail");
    default: return {};
    }
}

QList<NotesLexer::Span> NotesLexer::spans(QByteArrayView text)
{
    // Latin-1 maps every byte to one character, so offsets stay byte offsets; the patterns are
    // ASCII, and the bytes of other letters simply end a match.
    static const QRegularExpression pattern(
        QStringLiteral(R"(((?:https?|ftp|file)://[^\s<>"']+|www\.[^\s<>"']+)|([A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,}))"));
    const QString latin = QString::fromLatin1(text.data(), text.size());
    QList<Span> result;
    auto it = pattern.globalMatch(latin);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        qsizetype length = m.capturedLength();
        if (m.capturedLength(1) > 0) {
            // A sentence's closing mark is not part of the link.
            while (length > 0 && QByteArrayView(".,;:!?)").contains(latin.at(m.capturedStart() + length - 1).toLatin1()))
                --length;
            result.append({m.capturedStart(), length, Link});
        } else {
            result.append({m.capturedStart(), length, Email});
        }
    }
    return result;
}

void NotesLexer::styleText(int start, int end)
{
    QsciScintilla *sci = editor();
    if (!sci || end <= start)
        return;
    // Links never span lines: restyle from the start of the first line touched.
    const long line = sci->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, start);
    start = int(sci->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
    // The range comes back with a terminating zero.
    QByteArray bytes(end - start + 1, Qt::Uninitialized);
    sci->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, long(start), long(end), bytes.data());
    startStyling(start);
    qsizetype pos = 0;
    for (const Span &span : spans(QByteArrayView(bytes.constData(), end - start))) {
        if (span.start > pos)
            setStyling(int(span.start - pos), Text);
        setStyling(int(span.length), span.style);
        pos = span.start + span.length;
    }
    if (pos < end - start)
        setStyling(int(end - start - pos), Text);
}
