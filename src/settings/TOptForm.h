#pragma once

#include <functional>

#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class IntegrationPage;
class Prompter;
class SettingsStore;
class QButtonGroup;
class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

// "Настройки": the general preferences. The dialog edits a copy of the options (Values); OK
// validates the number fields and writes the copy into the store, so Cancel changes nothing. The
// menu shortcuts are not the store's to change: the caller hands in the configurable commands as
// rows and, after OK, gives its actions the keys of values().shortcuts.
class TOptForm : public QDialog
{
    Q_OBJECT

public:
    // One configurable command of the main menu: the name its shortcut is stored under, its
    // caption and its current shortcut.
    struct ShortcutRow
    {
        QString name;
        QString caption;
        QKeySequence key;
        bool operator==(const ShortcutRow &) const = default;
    };

    // Rows of the "Броузера" page, one per numbered browser setting.
    static constexpr int kBrowserCount = 6;

    // Every field of the dialog, named after the setting it edits.
    struct Values
    {
        // "Общие"
        int ARDelay = 1500;
        QString HTMLDefaultExt;
        bool DelBakFiles = true;
        bool SaveAlwaysCRLF = false;
        bool ShowLogo = true;
        bool SimpleImgToBr = false;
        bool Allow1copy = true;
        int ScrollBoxWidth = 800;
        int ScrollBoxHeight = 600;
        bool DoNotBrNav = false;
        int DefParser = 1;
        QString ProjectPath;
        // "Заголовок"
        bool PNVisible = true;
        bool PNIncludeVersion = false;
        bool PNFirst = true;
        bool BFVisible = true;
        int BFType = 0;
        bool EFVisible = true;
        int EFType = 0;
        bool FFBrowser = true;
        // "Горячие клавиши": the grid's rows in its order, captions without accelerator marks.
        QList<ShortcutRow> shortcuts;
        // "Броузера"
        QStringList browserNames = QStringList(kBrowserCount, QString());
        QStringList browserPaths = QStringList(kBrowserCount, QString());

        bool operator==(const Values &) const = default;
    };

    // Which controls of the caption page may be used, and whether the program name is forced on.
    struct CaptionEnabling
    {
        bool nameForced = false;    // "Вкл" of the name checked and locked
        bool version = false;       // "Версия"
        bool namePosition = false;  // "В начале" / "В конце"
        bool browserChoices = false;
        bool editorChoices = false;
        bool firstFile = false;     // "Броузер" / "Редактор"
        bool operator==(const CaptionEnabling &) const = default;
    };

    // The dialog over store, listing rows on the shortcut page; messages and choosers go through
    // prompter.
    TOptForm(SettingsStore &store, QList<ShortcutRow> rows, Prompter &prompter, QWidget *parent = nullptr);

    // Brings the page with this caption to the front.
    void showPage(const QString &caption);
    // Gives the "Броузера" page its "АвтоПоиск" button: detect fills the empty rows of the names
    // and paths and says whether it changed anything.
    using BrowserDetector = std::function<bool(QStringList &names, QStringList &paths)>;
    void setBrowserDetection(BrowserDetector detect);
    // What the "Справка" button opens; the dialog is the help window's owner while it is open.
    void setHelp(std::function<void(QWidget *dialog)> help);

    // What the controls hold now; after OK, the caller takes the shortcuts from here.
    Values values() const;

    // The options as the dialog opens with them; the shortcut rows are the caller's.
    static Values read(const SettingsStore &store);
    // Makes the options current in store; Allow1copy is written to disk at once, the rest waits
    // for the store's save at shutdown. The shortcuts are left to the caller.
    static void apply(const Values &values, SettingsStore &store);

    // The rows as the grid lists them: accelerator marks removed, sorted by caption in plain
    // character-code order (equal captions keep their order).
    static QList<ShortcutRow> shortcutGrid(QList<ShortcutRow> rows);
    // Where a number field's text stops being a whole 32-bit number: -1 when it is one, else the
    // position of the offending character (the text's length when a digit is missing).
    static int numberErrorPosition(const QString &text);
    // The caption page's enabling rules for the three "Вкл" boxes.
    static CaptionEnabling captionEnabling(bool pnVisible, bool bfVisible, bool efVisible);
    // Another row than row whose shortcut is key, or -1; no shortcut never conflicts.
    static int conflictingRow(const QList<ShortcutRow> &rows, int row, const QKeySequence &key);
    // The question asked before a shortcut is given to a second command.
    static QString duplicateWarning(const QString &shortcut, const QString &otherCaption);
    // A typed shortcut: an empty sequence for empty text (no shortcut), nullopt for text that does
    // not name one key the store can keep.
    static std::optional<QKeySequence> parseShortcut(const QString &text);
    // How the grid and the key field write a shortcut.
    static QString shortcutText(const QKeySequence &key);

public slots:
    // Validates the number fields, writes the options into the store and closes.
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *createGeneralPage();
    QWidget *createCaptionPage();
    QWidget *createShortcutPage();
    QWidget *createBrowserPage();
    void load(const Values &values);

    bool checkNumber(QLineEdit *field);
    void chooseProjectFolder();
    void updateCaptionControls();
    void showSelectedShortcut();
    void setAutoKey(bool on);
    void recordKey(const QKeyEvent *event);
    void assignShortcut();
    void fillShortcutRow(int row);
    void chooseBrowser(int row);
    void clearBrowsers();
    void applyIntegration();

    SettingsStore &m_store;
    Prompter &m_prompter;
    Values m_loaded;
    QList<ShortcutRow> m_shortcuts;
    bool m_checkingNumber = false;

    QTabWidget *m_pages = nullptr;
    BrowserDetector m_detect;
    class QPushButton *m_autoSearch = nullptr;
    void updateAutoSearch();
    QWidget *m_generalPage = nullptr;
    QPushButton *m_cancelButton = nullptr;

    QLineEdit *m_arDelay = nullptr;
    QLineEdit *m_defaultExt = nullptr;
    QCheckBox *m_delBakFiles = nullptr;
    QCheckBox *m_alwaysCrLf = nullptr;
    QCheckBox *m_showLogo = nullptr;
    QCheckBox *m_simpleImage = nullptr;
    QCheckBox *m_allow1copy = nullptr;
    QLineEdit *m_scrollWidth = nullptr;
    QLineEdit *m_scrollHeight = nullptr;
    QCheckBox *m_doNotBrNav = nullptr;
    QButtonGroup *m_parser = nullptr;
    QLineEdit *m_projectPath = nullptr;

    QCheckBox *m_pnVisible = nullptr;
    QCheckBox *m_pnVersion = nullptr;
    QButtonGroup *m_pnPosition = nullptr;
    QCheckBox *m_bfVisible = nullptr;
    QButtonGroup *m_bfType = nullptr;
    QCheckBox *m_efVisible = nullptr;
    QButtonGroup *m_efType = nullptr;
    QButtonGroup *m_firstFile = nullptr;

    QTableWidget *m_grid = nullptr;
    QLineEdit *m_keyField = nullptr;
    QCheckBox *m_autoKey = nullptr;
    QPushButton *m_applyKey = nullptr;

    QList<QLineEdit *> m_browserNames;
    QList<QLineEdit *> m_browserPaths;
    std::function<void(QWidget *)> m_help;
    IntegrationPage *m_integration = nullptr;
};
