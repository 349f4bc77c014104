/*
 * Builds the fixed texts the notebook inserts: line breaks are CRLF, the header lines come from
 * ProjectTexts by number, and the smiley and section-mark lists are fixed captions from which
 * insertedPart takes the part to insert.
 */
#include "ToDoTexts.h"

#include "ProjectTexts.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString rule()
{
    // A separator line of 70 dashes ending in CRLF.
    return QString(70, u'-') + kCrLf;
}

} // namespace

QStringList ToDoTexts::headerPieces()
{
    using ProjectTexts::text;
    QString marks;
    // Texts 4150 to 4157 inclusive, eight lines, followed by the rule and an empty line.
    for (int n = 4150; n <= 4157; ++n)
        marks += text(n) + kCrLf;
    marks += rule() + kCrLf;
    return {text(4147) + kCrLf + text(4148) + kCrLf + text(4149) + QStringLiteral(": ") + kCrLf, rule(), marks};
}

QStringList ToDoTexts::smileItems()
{
    return {QStringLiteral(":) - улыбка"),  QStringLiteral(":( - грусть"),
            QStringLiteral(":/ - скепсис"), QStringLiteral(":\\ - нерешительность"),
            QStringLiteral(";) - сарказм"), QStringLiteral(":[ - независимость или IMHO")};
}

QStringList ToDoTexts::sectionMarkItems()
{
    return {QStringLiteral("[+] - добавленное"),       QStringLiteral("[-] - удаленное"),
            QStringLiteral("[*] - исправленное"),      QStringLiteral("[?] - ошибки и ситуации"),
            QStringLiteral("[^] - в разработке"),      QStringLiteral("[>] - планы на будущее"),
            QStringLiteral("[...] - мысли, разное")};
}

QString ToDoTexts::imhoHint()
{
    return QStringLiteral("IMHO или In My Humble Opinion. По моему скромному мнению. Можно и по русски ИМХО.");
}

QString ToDoTexts::insertedPart(const QString &caption)
{
    const qsizetype blank = caption.indexOf(u' ');
    // Without a blank the whole caption is inserted; "[...] - мысли, разное" gives "[...]".
    return blank < 0 ? caption : caption.left(blank);
}
