/*
 * Supplies the fixed snippets of the JavaScript page as CaretMoves::Insertion values. Each pairs a
 * text with CR LF breaks with a caret move. wrapped sets the second field to true for every
 * snippet here. The dialog and statement lists are built once, on first call, and handed out by
 * reference.
 */
#include "ScriptSnippets.h"

namespace ScriptSnippets {

namespace {

CaretMoves::Insertion wrapped(const char *text, CaretMoves::Move move)
{
    // The literals are decoded as UTF-8, and each Move triple belongs to the layout of its text,
    // so reshaping a text means changing its triple as well.
    return {QString::fromUtf8(text), true, move};
}

} // namespace

CaretMoves::Insertion javaScriptBlock()
{
    return wrapped(
        "<script language=\"JavaScript\" type=\"text/javascript\">\r\n<!--\r\n\r\n//-->\r\n</script>",
        {2, 0, 0});
}

CaretMoves::Insertion vbScriptBlock()
{
    return wrapped("<script language=\"VBScript\" type=\"text/vbscript\">\r\n<!--\r\n\r\n//-->\r\n</script>",
                   {2, 0, 0});
}

CaretMoves::Insertion functionTemplate()
{
    return wrapped("function ()\r\n{\r\n\r\n}", {3, 11, 0});
}

CaretMoves::Insertion documentWrite()
{
    // In the one-line snippets, the third number matches the characters from the caret spot to the
    // end: two for "')" here and for "\")" in alert and confirm, six for "\", \"\")" in prompt.
    return wrapped("document.write('')", {0, 0, 2});
}

const QList<Named> &dialogs()
{
    // A function-local static: it is built on the first call, and the returned reference stays
    // valid for the rest of the run.
    static const QList<Named> list = {
        {QStringLiteral("Alert"), wrapped("alert(\"\")", {0, 0, 2})},
        {QStringLiteral("Confirm"), wrapped("confirm(\"\")", {0, 0, 2})},
        {QStringLiteral("Prompt"), wrapped("prompt(\"\", \"\")", {0, 0, 6})},
    };
    return list;
}

const QList<Named> &statements()
{
    static const QList<Named> list = {
        {QStringLiteral("if"), wrapped("if () {\r\n\r\n}", {2, 5, 0})},
        {QStringLiteral("if...else"), wrapped("if () {\r\n\r\n\t} else {\r\n\r\n}", {4, 5, 0})},
        {QStringLiteral("elseif"),
         wrapped("if () {\r\n\r\n\t} elseif () {\r\n\r\n\t} else {\r\n\r\n}", {6, 5, 0})},
        {QStringLiteral("while"), wrapped("while () {\r\n\r\n}", {2, 8, 0})},
        {QStringLiteral("do...while"), wrapped("do () {\r\n\r\n} while()", {1, 0, 0})},
        {QStringLiteral("for"), wrapped("for () {\r\n\r\n}", {2, 6, 0})},
        {QStringLiteral("foreach"), wrapped("foreach () {\r\n\r\n}", {2, 10, 0})},
        {QStringLiteral("break"), wrapped("break;", {})},
        {QStringLiteral("continue"), wrapped("continue;", {})},
        {QStringLiteral("switch"),
         wrapped("switch () {\r\n\tcase : { }\r\n\tcase : { }\r\n\tcase : { }\r\n\tdefault : { }\r\n}",
                 {5, 9, 0})},
        {QStringLiteral("declare full"), wrapped("declare () {\r\n\r\n}", {2, 10, 0})},
        {QStringLiteral("declare single"), wrapped("declare ()", {0, 0, 1})},
        {QStringLiteral("return"), wrapped("return()", {})},
    };
    return list;
}

} // namespace ScriptSnippets
