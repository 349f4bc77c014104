#pragma once

#include <Qsci/qscilexercustom.h>

#include <QByteArrayView>
#include <QList>

// The highlighter of plain notes: links and e-mail addresses stand out, everything else is plain
// text.
class NotesLexer : public QsciLexerCustom
{
    Q_OBJECT

public:
    enum Style { Text = 0, Link = 1, Email = 2 };

    struct Span
    {
        qsizetype start = 0;
        qsizetype length = 0;
        Style style = Text;
        bool operator==(const Span &) const = default;
    };

    explicit NotesLexer(QObject *parent = nullptr);

    // The links and e-mail addresses of a piece of UTF-8 text, as byte ranges.
    static QList<Span> spans(QByteArrayView text);

    const char *language() const override { return "Notes"; }
    QString description(int style) const override;
    void styleText(int start, int end) override;
};
