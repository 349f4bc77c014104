#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The release step: a published copy of every saved document, optionally stripped, recoded and
// framed by a header and a footer, written into the release folder.
namespace Relise {

// The eight settings of the "Релиз проекта" window, under their stored names.
struct Options
{
    QString PathRelise;       // release folder, with or without its final separator
    bool DelSymRelise = false;
    bool OnCodeRelise = false;
    int CodeRelise = 0;       // 0 KOI8-R, 1 code page 866, 2 ISO 8859-5, 3 transliteration
    bool OnHeaderRelise = false;
    bool OnFooterRelise = false;
    QString HeaderRelise;
    QString FooterRelise;
};

// A message box the step asks for; an empty text means the step went through silently.
struct Message
{
    enum Kind { None, Information, Error };
    Kind kind = None;
    QString caption;
    QString text;
};

// The release copy of a document's bytes: strip, recode, then frame with header and footer (either
// may be empty, meaning missing), so the frame keeps its own bytes and line breaks.
QByteArray build(const Options &options, const QByteArray &document, const QByteArray &header,
                 const QByteArray &footer);

// Where the copy goes: the document's file name inside the release folder, whether or not the
// folder was typed with its final separator.
QString targetPath(const Options &options, const QString &documentPath);

// The whole step after a save: options is empty when the stored settings could not be read.
// Reads the header and footer files, writes the copy (a failed write leaves any earlier copy
// whole) and returns the message to show, if any.
Message run(const std::optional<Options> &options, const QString &documentPath, const QByteArray &document);

} // namespace Relise
