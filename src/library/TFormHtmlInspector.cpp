/*
 * Builds a dialog filled edge to edge by a read-only source editor with the HTML highlighter;
 * loadPage replaces its text with a page file and leaves it locked again.
 */
#include "TFormHtmlInspector.h"

#include "SourceEditor.h"

#include <QVBoxLayout>

TFormHtmlInspector::TFormHtmlInspector(HighlighterSet *highlighters, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TFormHtmlInspector"));
    setWindowTitle(QStringLiteral("Инспектор тега "));
    resize(649, 322);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_memo = new SourceEditor(this);
    m_memo->setObjectName(QStringLiteral("MemoHtmlFormInspector"));
    // A null set is skipped; the HTML slot is chosen either way.
    if (highlighters)
        m_memo->setHighlighters(highlighters);
    m_memo->setActiveHighlighter(SourceEditor::SlotHtml);
    m_memo->setReadOnly(true);
    layout->addWidget(m_memo);
}

bool TFormHtmlInspector::loadPage(const QString &path, QString *error)
{
    // A read-only editor refuses every change, loading included.
    m_memo->setReadOnly(false);
    m_memo->setText(QString());
    const bool loaded = m_memo->loadFromFile(path, TextFormat::Encoding::Windows1251, error);
    if (!loaded)
        m_memo->setText(QString());
    // Dropping undo history and the modified flag makes the new page the editor's unchanged
    // starting point.
    m_memo->clearUndo();
    m_memo->setModified(false);
    m_memo->setReadOnly(true);
    return loaded;
}
