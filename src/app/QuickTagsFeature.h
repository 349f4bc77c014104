#pragma once

#include "CaretMoves.h"
#include "Prompter.h"
#include "QuickTags.h"

#include <QObject>

class FeatureHost;
class QMenu;
class SourceEditor;
class TagPanel;

// Glue of the quick tags: the tag panel in the editor tool bar dock with its stored options, width
// and page, "Вставка › Форматирование текста", the small insert commands of the Insert menu (file
// name, path and contents, the style-sheet link, the dated comment) and the jumps to the head,
// title and body tags.
class QuickTagsFeature : public QObject
{
    Q_OBJECT

public:
    explicit QuickTagsFeature(FeatureHost &host);

    TagPanel *tagPanel() const { return m_panel; }
    // The tag options as stored (FltagPopt1 … FltagPopt4).
    QuickTags::Options options() const;

    // A numbered menu item or snippet button, with the panel's options.
    void runTag(int number);
    // A numbered button of the panel.
    void runButton(int number);
    void insertTableGrid(int rows, int columns);
    void insertPageTemplate(int kind);
    // "Вставка имени файла...", "Вставка пути и имени файла...", "Вставка содержимого файла...".
    void insertFileName(bool withPath);
    void insertFileContents();
    void insertStyleSheetLink();
    void insertSpecialComment();
    // "Перейти на  тег <head>" and the like: the caret at the first match of pattern, else back.
    void goToTag(const QString &pattern);
    void goToEdge(bool top);

private:
    void buildPanel();
    void buildCommands();
    void insert(const CaretMoves::Insertion &insertion);
    void replaceSelection(const QString &text);
    QString chooseFile();

    FeatureHost &m_host;
    TagPanel *m_panel = nullptr;
    QMenu *m_jumps = nullptr;
    // The open-file dialog of the three file insertions: no filter, one file.
    FileDialogState m_fileDialog;
};
