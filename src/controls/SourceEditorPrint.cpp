#include "SourceEditor.h"

#include <Qsci/qsciprinter.h>
#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>

namespace {

// Prints the whole text, or the lines the selection touches (the caret's line when nothing is
// selected); a selection that ends at the start of a line leaves that line out.
bool printLines(QsciScintilla *sci, QsciPrinter &printer, bool selectionOnly)
{
    int from = -1, to = -1;
    if (selectionOnly) {
        int lineFrom, indexFrom, lineTo, indexTo;
        sci->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
        if (lineFrom < 0) {
            int index;
            sci->getCursorPosition(&lineFrom, &index);
            lineTo = lineFrom;
        } else if (lineTo > lineFrom && indexTo == 0) {
            --lineTo;
        }
        from = lineFrom;
        to = lineTo;
    }
    return printer.printRange(sci, from, to);
}

} // namespace

bool SourceEditor::print(bool selectionOnly)
{
    QsciPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    if (hasSelection())
        dialog.setOption(QAbstractPrintDialog::PrintSelection);
    if (selectionOnly && hasSelection())
        dialog.setPrintRange(QAbstractPrintDialog::Selection);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const bool selected = dialog.printRange() == QAbstractPrintDialog::Selection || (selectionOnly && !hasSelection());
    return printLines(scintilla(), printer, selected);
}

bool SourceEditor::printToPdf(const QString &path, bool selectionOnly)
{
    // The PDF engine only warns when it cannot open the file; a missing folder is caught here.
    if (!QFileInfo(path).absoluteDir().exists())
        return false;
    QsciPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return printLines(scintilla(), printer, selectionOnly);
}
