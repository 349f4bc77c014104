/*
 * Turns the link dialog's choices into HTML: a plain anchor, a button that jumps by script, or an
 * e-mail link written plainly, with character references, or through generated JavaScript. draw()
 * rolls the random variable names and split points, and build() then uses them, so the random
 * choices are made apart from the text. mailTo() and draw() split the address at its first '@' the
 * same way, which keeps the split points within the parts' lengths. read() and write() share
 * storedValues(), so the stored keys keep one order in both directions.
 */
#include "Anchor.h"

#include "JsText.h"
#include "SettingKeys.h"
#include "SettingsStore.h"
#include "Shifr.h"

#include <QRandomGenerator>

namespace Anchor {

namespace {

// Shared by protocols(), the mailto test in build() and the e-mail forms. It has seven characters,
// so a mailtoSplit of 0 … 4 always leaves a non-empty tail.
const QString kMailto = QStringLiteral("mailto:");

// Blank and whitespace-only fields count as not given, so an attribute made only of spaces is left
// out.
bool given(const QString &field)
{
    return !field.trimmed().isEmpty();
}

// QStringList::value gives an empty string for -1 or any index past the list, so an unchosen
// protocol adds no prefix, just like the empty first item.
QString protocolText(int protocol)
{
    return protocols().value(protocol);
}

QString js(const QString &text, QChar quote = u'"')
{
    return JsText::literal(text, quote);
}

// The button puts the whole address into a single-quoted script string inside a double-quoted
// onClick, hence the attribute-aware escaping. The anchor adds each optional attribute only when
// its field is not blank, and those fields go in as typed.
QString link(const AnchorOptions &o)
{
    const QString url = protocolText(o.protocol) + o.address;
    if (o.kind == AnchorOptions::Button)
        return QStringLiteral("<button onClick=\"window.location.href='") +
               JsText::literalInAttribute(url, u'\'') + QStringLiteral("'\">") + o.text +
               QStringLiteral("</button>");
    QString text = QStringLiteral("<a href=\"") + url + u'"';
    if (given(o.target))
        text += QStringLiteral(" target=\"") + o.target + u'"';
    if (given(o.name))
        text += QStringLiteral(" name=\"") + o.name + u'"';
    if (given(o.title))
        text += QStringLiteral(" title=\"") + o.title + u'"';
    // The status text is shown on hover through window.status and cleared again on mouse-out. It
    // is escaped because it sits in a script string.
    if (given(o.status))
        text += QStringLiteral(" onMouseOver=\"window.status='") +
                JsText::literalInAttribute(o.status, u'\'') +
                QStringLiteral("'; return true;\" onMouseOut=\"window.status=''; return true;\"");
    if (given(o.accessKey))
        text += QStringLiteral(" AccessKey=\"") + o.accessKey + u'"';
    if (given(o.tabIndex))
        text += QStringLiteral(" TabIndex=\"") + o.tabIndex + u'"';
    return text + u'>' + o.text + QStringLiteral("</a>");
}

QString mailTo(const AnchorOptions &o, const Draws &d)
{
    const qsizetype at = o.address.indexOf(u'@');
    const QString local = at < 0 ? QString() : o.address.left(at).trimmed();
    const QString domain = (at < 0 ? o.address : o.address.mid(at + 1)).trimmed();
    // The status field doubles as the subject, added as a query after the address.
    const QString subject = given(o.status) ? QStringLiteral("?Subject=") + o.status : QString();
    const QString &t = o.text;

    switch (o.cipher) {
    case AnchorOptions::CharacterCodes: {
        // One half of "mailto:" becomes references: the tail once the head holds three characters or
        // more, else the head (so that k = 0 leaves the word plain).
        QString m1 = kMailto.left(d.mailtoSplit);
        QString m2 = kMailto.mid(d.mailtoSplit);
        // With mailtoSplit 2, m1 is "ma" and m2 is "ilto:", and "ma" is rewritten. With 4, "mail"
        // stays and "to:" is rewritten. The '@' and every dot of the domain become numeric
        // references as well.
        QString &hidden = d.mailtoSplit >= 3 ? m2 : m1;
        hidden = Shifr::antiSpamEnglish(hidden);
        return QStringLiteral("<a href=\"") + m1 + m2 + local + QStringLiteral("&#64;") +
               QString(domain).replace(u'.', QStringLiteral("&#46;")) + subject + QStringLiteral("\">") + t +
               QStringLiteral("</a>");
    }
    // The drawn names become script variables. n[0] … n[2] hold pieces that join to "a
    // href='mailto:", n[5] puts '<' before them, and n[6] joins local part, '@' and domain. Local
    // part and domain go into double-quoted strings, and subject and text into single-quoted ones,
    // each escaped for its quote. Without script, the noscript block shows only the link text.
    case AnchorOptions::Script: {
        const QStringList &n = d.names;
        const QString d1 = QString(domain).replace(u'.', QStringLiteral("&#46;"));
        return QStringLiteral("<script language=\"JavaScript\">\r\n<!--\r\n ") + n[0] +
               QStringLiteral("=\"a h\"; ") + n[1] + QStringLiteral("=\"ref='mai\"; ") + n[2] +
               QStringLiteral("=\"lto:\"; ") + n[3] + QStringLiteral("=\"") + js(local) +
               QStringLiteral("\"; ") + n[4] + QStringLiteral("=\"") + js(d1) + QStringLiteral("\"; ") +
               n[5] + QStringLiteral("=\"<\"+") + n[0] + u'+' + n[1] + u'+' + n[2] + QStringLiteral("; ") +
               n[6] + u'=' + n[3] + QStringLiteral("+\"@\"+") + n[4] + QStringLiteral("; document.write(") +
               n[5] + u'+' + n[6] + QStringLiteral("+'") + js(subject, u'\'') + QStringLiteral("'+\"'>\"+'") +
               js(t, u'\'') + QStringLiteral("'+\"</a>\");\r\n//-->\r\n</script>\r\n<noscript>") + t +
               QStringLiteral("</noscript>");
    }
    case AnchorOptions::DecoyScript: {
        const QStringList &n = d.names;
        const QString lh = local.left(d.localSplit), lt = local.mid(d.localSplit);
        const QString dh = domain.left(d.domainSplit), dt = domain.mid(d.domainSplit);
        QString text = QStringLiteral("<script language=\"JavaScript\">\r\n<!--\r\n");
        text += QStringLiteral(" function ") + n[0] + QStringLiteral("() {var ") + n[1] +
                QStringLiteral("=\"@\"; ") + n[1] + u'=' + n[1] + QStringLiteral("+\"") + js(dh) +
                QStringLiteral("\"; ") + n[1] + QStringLiteral("=\"") + js(lt) + QStringLiteral("\"+") +
                n[1] + QStringLiteral("; ") + n[1] + u'=' + n[1] + QStringLiteral("+\"") + js(dt) +
                QStringLiteral("\"; ") + n[1] + QStringLiteral("=\"") + js(lh) + QStringLiteral("\"+") +
                n[1] + QStringLiteral("; return ") + n[1] + QStringLiteral("};\r\n");
        // n[2] returns the subject, and n[3] shows mailto, address and subject in the status bar
        // on hover. n[4] is the empty mouse-leave handler. n[5] sends the browser to the real
        // address and returns false, so the anchor's own href is not followed.
        text += QStringLiteral(" function ") + n[2] + QStringLiteral("() {return \"") + js(subject) +
                QStringLiteral("\"};\r\n");
        text += QStringLiteral(" function ") + n[3] + QStringLiteral("() {status=\"mailto:\"+") + n[0] +
                QStringLiteral("()+") + n[2] + QStringLiteral("()};\r\n");
        text += QStringLiteral(" function ") + n[4] + QStringLiteral("() {return \"\"};\r\n");
        text += QStringLiteral(" function ") + n[5] + QStringLiteral("() {this.location=\"mailto:\"+") +
                n[0] + QStringLiteral("()+") + n[2] + QStringLiteral("(); return false};\r\n");
        const QString handlers = QStringLiteral("' onMouseOver='") + n[3] +
                                 QStringLiteral("()' onMouseLeave='") + n[4] +
                                 QStringLiteral("()' onClick='return ") + n[5] + QStringLiteral("()'>");
        // With a decoy, the written href and the visible text both show the false address while
        // the click handler still goes to the real one. Without one, the href shows a placeholder
        // and the text is the real address from n[0]().
        if (given(o.falseAddress)) {
            // The decoy stands in a single-quoted attribute of a double-quoted script string.
            const QString decoy = js(QString(o.falseAddress).replace(u'\'', QStringLiteral("&#39;")));
            text += QStringLiteral(" document.write(\"<a href='mailto:") + decoy + handlers + decoy +
                    QStringLiteral("</a>\");\r\n");
        } else {
            text += QStringLiteral(" document.write(\"<a href='mailto:[antispam protected]") + handlers +
                    QStringLiteral("\"+") + n[0] + QStringLiteral("()+\"</a>\");\r\n");
        }
        // Without script, the address is shown as text, with &copy; in place of '@' and middle
        // dots in place of the domain's dots.
        return text + QStringLiteral("//-->\r\n</script>\r\n<noscript>") + local + QStringLiteral("&copy;") +
               QString(domain).replace(u'.', QStringLiteral("&middot;")) + QStringLiteral("</noscript>");
    }
    // Plain, and any cipher value outside the four, writes the address as stored, untrimmed,
    // behind mailto:.
    default:
        return QStringLiteral("<a href=\"") + kMailto + o.address + subject + QStringLiteral("\">") + t +
               QStringLiteral("</a>");
    }
}

// The values after the remember option, in the order they are read.
template <typename Io>
void storedValues(Io &io, AnchorOptions &o)
{
    // Each io call reads or writes one key, depending on whether io is a SettingsReader or a
    // SettingsWriter. Its boolean result gates the dependent assignments below.
    io(Keys::AnchorType, o.kind);
    io(Keys::AnchorProtocol, o.protocol);
    io(Keys::AnchorAdress, o.address);
    // Only the target's list index is stored. On reading, the text is looked up again, and -1 or
    // an index past the four targets gives an empty target.
    if (io(Keys::AnchorTarget, o.targetIndex))
        o.target = targets().value(o.targetIndex);
    io(Keys::AnchorAK, o.accessKey);
    io(Keys::AnchorTI, o.tabIndex);
    io(Keys::AnchorName, o.name);
    io(Keys::AnchorTitle, o.title);
    io(Keys::AnchorText, o.text);
    io(Keys::AnchorStatus, o.status);
    // Each of the four ciphers has its own flag key. Writing stores true for the chosen one only.
    // Reading takes the index of a flag that reads true, so with several true flags the last one
    // wins, and with none the cipher stays as it was.
    for (int i = 0; i < 4; ++i) {
        bool on = o.cipher == i;
        if (io(Keys::AdressCipher[i], on) && on)
            o.cipher = i;
    }
    io(Keys::FalseAdress, o.falseAddress);
}

// A split point of a part: the first half holds 1 … len − 1 characters, a part of one character
// stays whole.
int splitPoint(const QString &part, QRandomGenerator &random)
{
    // For "ann" (size 3), bounded(2) gives 0 or 1, so the split is 1 or 2. An empty part gives 0,
    // and a one-character part gives 1, so the whole part is the first half.
    return part.size() < 2 ? int(part.size()) : random.bounded(int(part.size()) - 1) + 1;
}

} // namespace

// Index 0 is the empty prefix of a local link and index 4 is mailto:, the one build() tests for.
// protocolDescription() follows the same order.
QStringList protocols()
{
    return {QString(),
            QStringLiteral("http://"),
            QStringLiteral("ftp://"),
            QStringLiteral("gopher://"),
            kMailto,
            QStringLiteral("news:"),
            QStringLiteral("newsrc:"),
            QStringLiteral("nntp://"),
            QStringLiteral("telnet://"),
            QStringLiteral("wais://"),
            QStringLiteral("view-source://")};
}

QStringList targets()
{
    return {QStringLiteral("_blank"), QStringLiteral("_self"), QStringLiteral("_parent"),
            QStringLiteral("_top")};
}

QString protocolDescription(int protocol)
{
    static const char *const descriptions[] = {"Локальная ссылка",
                                               "http:// - World Wide Web",
                                               "ftp:// - FTP сервер",
                                               "gopher:// - Gopher сервер",
                                               "mailto: - почтовый адрес",
                                               "news: - Newsgroup",
                                               "newsrc:",
                                               "nntp:// - News сервер",
                                               "telnet:// - Telnet сессия",
                                               "wais:// - WAIS Index",
                                               "view-source:// - Источник"};
    // Any index outside the eleven descriptions, -1 included, gives an empty line.
    return protocol >= 0 && protocol < int(std::size(descriptions))
               ? QString::fromUtf8(descriptions[protocol])
               : QString();
}

Draws draw(const AnchorOptions &options, QRandomGenerator &random)
{
    // Each of the seven names gets bounded(1, 6) letters, which is one to five.
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    Draws d;
    for (int i = 0; i < 7; ++i) {
        QString name;
        for (int n = random.bounded(1, 6); n > 0; --n)
            name += letters.at(random.bounded(int(letters.size())));
        d.names << name;
    }
    // bounded(5) gives 0 … 4; only 0 leaves nothing of "mailto:" to rewrite.
    d.mailtoSplit = random.bounded(5);
    // Splits the address exactly as mailTo() does, so the split points fit the parts it will cut.
    const qsizetype at = options.address.indexOf(u'@');
    const QString local = at < 0 ? QString() : options.address.left(at).trimmed();
    const QString domain = (at < 0 ? options.address : options.address.mid(at + 1)).trimmed();
    d.localSplit = splitPoint(local, random);
    d.domainSplit = splitPoint(domain, random);
    return d;
}

QString build(const AnchorOptions &options, const Draws &draws)
{
    // Only an anchor with the mailto protocol becomes an e-mail link. A button with mailto, and
    // any other protocol, goes through link().
    if (options.kind == AnchorOptions::Link && protocolText(options.protocol) == kMailto)
        return mailTo(options, draws);
    return link(options);
}

AnchorOptions read(const SettingsStore &settings)
{
    AnchorOptions o;
    // A separate reader for the remember flag alone. With the flag off, every other field keeps
    // its default.
    SettingsReader{settings}(Keys::AnchorOptions, o.saveOptions);
    if (!o.saveOptions)
        return o;
    SettingsReader r(settings);
    storedValues(r, o);
    // A file edited by hand must not leave a choice the lists do not have.
    if (o.kind != AnchorOptions::Button)
        o.kind = AnchorOptions::Link;
    // The accepted range is -1 … 10: -1 for no choice and one index per protocol entry.
    if (o.protocol < -1 || o.protocol >= protocols().size())
        o.protocol = -1;
    return o;
}

void write(SettingsStore &settings, const AnchorOptions &o)
{
    // The remember flag is written first, and all values follow whether or not it is on.
    SettingsWriter w(settings);
    w(Keys::AnchorOptions, o.saveOptions);
    // storedValues() takes the options by reference and may assign the target and cipher back, so
    // it works on a copy of the const options.
    AnchorOptions written = o;
    storedValues(w, written);
}

} // namespace Anchor
