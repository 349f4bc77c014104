#pragma once

#include "FeatureHost.h"
#include "Prompter.h"
#include "SymbolSets.h"

#include <QObject>

#include <functional>

class ClipboardPage;
class FeatureHost;
class QAction;
class QMenu;
class QuickViewPage;
class SlotsPage;
class SourceEditor;

// Glue of the editor's side pages and menu: the insert slots ("Слоты и обработка"), the quick view
// ("Быстрый просмотр"), the clipboard page ("Буфер обмена") with its clipboard files, the bookmark
// commands and the editor's context menu, and the national alphabet symbol sets of the slots page.
// Other tools reach it through the window (findChild<SlotsFeature *>()) to fill a slot.
class SlotsFeature : public QObject, public SlotAccess
{
    Q_OBJECT

public:
    explicit SlotsFeature(FeatureHost &host);

    SlotsPage *slotsPage() const { return m_slots; }
    QuickViewPage *quickViewPage() const { return m_quickView; }
    ClipboardPage *clipboardPage() const { return m_clipboard; }

    // Date texts go to slot 1 and generated markup to slot 3 this way; the slot's history, the
    // panel and its page stay as they are.
    void setSlotText(int slot, const QString &text) override;
    QString slotText(int slot) const override;
    // "Включить быстрый просмотр файлов" is down.
    bool fileViewOn() const;
    // The file chosen on the file panel, which "Информация о текущем файле в редакторе..." shows
    // while the file view is on.
    void setFileViewSelection(std::function<QString()> chosen) { m_fileViewSelection = std::move(chosen); }
    // The page's insert buttons: slot 1-3 into the current document.
    void insertSlot(int slot);
    // "Добавить в слот" › "Слот 1-3": the selection goes to the slot, shown on its page.
    void addToSlot(int slot);
    // The editor's context menu with the items that apply as it opens; the caller owns it.
    QMenu *createEditorMenu();
    // The clipboard page's "Сохранить содержимое буфера в файл..." and "Загрузить ...".
    void saveClipboard();
    void loadClipboard();
    // The quick view's "Открыть файл для просмотра...".
    void openQuickView();
    // "Символы национальных алфавитов" on or off; on shows the chosen set.
    void showAlphabet(bool on);
    // The set at index of the list (the sets found at start-up) on the symbol bar.
    void applySymbolSet(int index);
    // A symbol button: its upper- or lower-case text into the current document.
    void insertSymbol(int index);

private:
    void buildCommands();
    void attachEditor(SourceEditor *editor);
    QAction *command(const QString &name) const;
    void updateDocumentCommands();
    void buildAlphabet();

    FeatureHost &m_host;
    SlotsPage *m_slots = nullptr;
    QuickViewPage *m_quickView = nullptr;
    ClipboardPage *m_clipboard = nullptr;
    // The shared open-file dialog as the clipboard files use it: no filter until they set theirs.
    FileDialogState m_openFileDialog;
    // The symbol set files found at start-up, in list order, and the symbols on the bar.
    QList<SymbolSets::Entry> m_symbolSets;
    QList<SymbolSets::Symbol> m_symbols;
    std::function<QString()> m_fileViewSelection;
};
