/*
 * Builds a release copy of a document and writes it out. run checks the options, reads the
 * optional header and footer files, has build assemble the bytes, and writes them through
 * SafeWrite into the folder that targetPath gives. build always works in the same order: squeeze
 * the text, recode it from Windows-1251, then add header and footer, so frames are neither recoded
 * nor squeezed. run returns a default Message when the file was written, and a filled one
 * describing the first problem otherwise.
 */
#include "Relise.h"

#include "AppStrings.h"
#include "RusCod.h"
#include "SafeWrite.h"
#include "TextRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString &caption()
{
    static const QString text = QStringLiteral("Tessamark :: Настройки релиза");
    return text;
}

Relise::Message settingsProblem()
{
    return {Relise::Message::Information, caption(),
            QStringLiteral("Внимание! Включен режим релиза, но неправильно\n\rустановлены параметры релиза.")};
}

// A missing or empty frame file is skipped without a word, as an empty frame.
QByteArray readFrame(bool on, const QString &path)
{
    // A frame is read only when its switch is on and a path is set.
    if (!on || path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

namespace Relise {

QByteArray build(const Options &options, const QByteArray &document, const QByteArray &header,
                 const QByteArray &footer)
{
    QByteArray text = document;
    if (options.DelSymRelise)
        text = TextRules::reduceBlanks(TextRules::removeChars(text, QByteArrayLiteral("\n\r\t")));
    if (options.OnCodeRelise) {
        // CodeRelise 0 to 3 selects KOI8, DOS, ISO or transliteration; any other value leaves the
        // text in Windows-1251.
        switch (options.CodeRelise) {
        case 0: text = RusCod::recode(text, RusCod::Windows, RusCod::Koi8); break;
        case 1: text = RusCod::recode(text, RusCod::Windows, RusCod::Dos); break;
        case 2: text = RusCod::recode(text, RusCod::Windows, RusCod::Iso); break;
        case 3: text = RusCod::translit(text, RusCod::Windows); break;
        default: break;
        }
    }
    if (options.OnHeaderRelise && !header.isEmpty())
        text = header + '\r' + text;
    if (options.OnFooterRelise && !footer.isEmpty())
        text = text + '\r' + footer;
    return text + "\r\n";
}

QString targetPath(const Options &options, const QString &documentPath)
{
    // A folder typed by hand often lacks its final separator; the copy still belongs inside it.
    QString folder = QDir::fromNativeSeparators(options.PathRelise);
    // For example, "D:\site" becomes "D:/site/", and the document's file name is appended to it.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + QFileInfo(documentPath).fileName();
}

Message run(const std::optional<Options> &options, const QString &documentPath, const QByteArray &document)
{
    if (!options)
        return settingsProblem();
    // A blank path is reported before any frame file is read.
    if (options->PathRelise.trimmed().isEmpty())
        return {Message::Error, caption(),
                QStringLiteral("Не установлен путь для копирования релиза.\r\nКопирование релиза отмененно!")};
    const QByteArray bytes = build(*options, document, readFrame(options->OnHeaderRelise, options->HeaderRelise),
                                   readFrame(options->OnFooterRelise, options->FooterRelise));
    const QString target = targetPath(*options, documentPath);
    QString reason;
    if (!SafeWrite::writeFile(target, bytes, &reason)) {
        QString text = QStringLiteral("Файл \"") + QDir::toNativeSeparators(target)
                       + QStringLiteral("\" не может быть записан.");
        // The write failure's reason is added in parentheses only when SafeWrite supplied one.
        if (!reason.isEmpty())
            text += QStringLiteral("\r(") + reason + u')';
        return {Message::Error, AppStrings::errorCaption(), text};
    }
    return {};
}

} // namespace Relise
