#pragma once

#include <QHash>
#include <QObject>

class FeatureHost;
class QDropEvent;
class SourceEditor;
class SymbolsPage;

// Glue of the text conversions: the "Кодировка" menu (whole-document recodings and the two
// "АнтиСпам" commands), "Правка › Преобразования текста" and the "Символы" side page with its
// insertion by double click and by dragging onto the editor.
class EncodingFeature : public QObject
{
    Q_OBJECT

public:
    // Registers the commands and the page with the window and watches every editor for drops.
    explicit EncodingFeature(FeatureHost &host);

    // The "Символы" page, for showing it and for tests.
    SymbolsPage *symbolsPage() const { return m_symbols; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildEncodingMenu();
    void buildTransformMenu();
    void buildSymbolsPage();
    void watchEditor(SourceEditor *editor);
    void replaceSelection(const QString &text);
    bool acceptsSymbolDrag(SourceEditor *editor, QDropEvent *event) const;

    FeatureHost &m_host;
    SymbolsPage *m_symbols = nullptr;
    // Each editor's viewport, the widget drags arrive at, to its editor.
    QHash<QObject *, SourceEditor *> m_viewports;
};
