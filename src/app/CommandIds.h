/*
 * Gives each command id and menu path one compile-time name that every feature uses when it
 * registers or looks up a command. The list holds the plain command ids first, then the user's
 * collections, then the commands of optional features, and the menu paths sit in the nested Menu
 * namespace. A menu path joins captions with a slash to name a submenu under its parent.
 */
#pragma once

// The ids of the commands and the paths of the menus that code looks up. The strings are external
// names: stored shortcuts ("Shortcuts/FSave") and the language files name commands by id, and the
// menu paths are the captions of the menus. A command is registered once with its id
// (CommandTable::add) and looked up everywhere else through these constants; a misspelt constant
// does not compile, and an id the table does not hold stops the tests (CommandTable::action).
namespace Ids {

// Each constant is an inline constexpr char array, so one definition serves every file that
// includes this header. Callers such as EncodingFeature pass them straight where CommandTable
// expects a QString, so the text must match the name given to add() exactly, since lookup is by
// exact hash key.
inline constexpr char BExternal[] = "BExternal";
inline constexpr char BOnScript[] = "BOnScript";
inline constexpr char BPageEffects[] = "BPageEffects";
inline constexpr char BTextDefault[] = "BTextDefault";
inline constexpr char BWebDefault[] = "BWebDefault";
inline constexpr char CMBack[] = "CMBack";
inline constexpr char CMEditorOnly[] = "CMEditorOnly";
inline constexpr char CMForward[] = "CMForward";
inline constexpr char CMJumps[] = "CMJumps";
inline constexpr char CMPreviewOnly[] = "CMPreviewOnly";
inline constexpr char CMShowAllChars[] = "CMShowAllChars";
inline constexpr char CMSpelling[] = "CMSpelling";
inline constexpr char CMStatusToClipboard[] = "CMStatusToClipboard";
inline constexpr char CMToEditor[] = "CMToEditor";
inline constexpr char CMWordWrap[] = "CMWordWrap";
inline constexpr char EColorFind[] = "EColorFind";
inline constexpr char ECopy[] = "ECopy";
inline constexpr char ECut[] = "ECut";
inline constexpr char EDeleteLine[] = "EDeleteLine";
inline constexpr char EIndent[] = "EIndent";
inline constexpr char EMarkBlue[] = "EMarkBlue";
inline constexpr char EMarkRed[] = "EMarkRed";
inline constexpr char EPaste[] = "EPaste";
inline constexpr char ERedo[] = "ERedo";
inline constexpr char EUndent[] = "EUndent";
inline constexpr char EUndo[] = "EUndo";
inline constexpr char FClose[] = "FClose";
inline constexpr char FCloseAll[] = "FCloseAll";
inline constexpr char FNew[] = "FNew";
inline constexpr char FNewMenu[] = "FNewMenu";
inline constexpr char FNewNamed[] = "FNewNamed";
inline constexpr char FOpen[] = "FOpen";
inline constexpr char FOpenAsText[] = "FOpenAsText";
inline constexpr char FPrintSelection[] = "FPrintSelection";
inline constexpr char FReload[] = "FReload";
inline constexpr char FSave[] = "FSave";
inline constexpr char FSaveAll[] = "FSaveAll";
inline constexpr char FSaveAsScript[] = "FSaveAsScript";
inline constexpr char FSaveTemp[] = "FSaveTemp";
inline constexpr char HAbout[] = "HAbout";
inline constexpr char IRemLines[] = "IRemLines";
inline constexpr char JSRollower[] = "JSRollower";
inline constexpr char LngEng[] = "LngEng";
inline constexpr char LngRus[] = "LngRus";
inline constexpr char OGroupedUndo[] = "OGroupedUndo";
inline constexpr char OMenoLastFile[] = "OMenoLastFile";
inline constexpr char OOnRelise[] = "OOnRelise";
inline constexpr char OOptions[] = "OOptions";
inline constexpr char ORelise[] = "ORelise";
inline constexpr char OTabRefresh[] = "OTabRefresh";
inline constexpr char OWatchLoad[] = "OWatchLoad";
inline constexpr char POnlineToEditor[] = "POnlineToEditor";
inline constexpr char PPreviewSelection[] = "PPreviewSelection";
inline constexpr char QVInfo[] = "QVInfo";
inline constexpr char SFindInFiles[] = "SFindInFiles";
inline constexpr char SFindInPage[] = "SFindInPage";
inline constexpr char SFindNext[] = "SFindNext";
inline constexpr char SGoto[] = "SGoto";
inline constexpr char SReplace[] = "SReplace";
inline constexpr char SMarkInBrowser[] = "SMarkInBrowser";
inline constexpr char SideHide[] = "SideHide";
inline constexpr char StatPage[] = "StatPage";
inline constexpr char VAutoRefresh[] = "VAutoRefresh";
inline constexpr char VChangeFocus[] = "VChangeFocus";
inline constexpr char VLineTool[] = "VLineTool";
inline constexpr char VOffline[] = "VOffline";
inline constexpr char VQuickView[] = "VQuickView";
inline constexpr char VRefresh[] = "VRefresh";
inline constexpr char VScrollBox[] = "VScrollBox";
inline constexpr char VSniperPanel[] = "VSniperPanel";
inline constexpr char VToolBarBrowser[] = "VToolBarBrowser";
inline constexpr char VToolBarEditor[] = "VToolBarEditor";

// The user's collections: the organisers' buttons and menus, and "Справка" for its drop-down.
inline constexpr char Favorites[] = "Favorites";
inline constexpr char FavoritesAdd[] = "FavoritesAdd";
inline constexpr char HHelpIndex[] = "HHelpIndex";
inline constexpr char UOrganize[] = "UOrganize";

// Commands of features that may not be installed: looked up with CommandTable::find.
inline constexpr char OInspector[] = "OInspector";
inline constexpr char PHelpTag[] = "PHelpTag";

namespace Menu {

// Paths without a slash are top menus; CommandTable::ensureMenu adds them to the menu bar in the
// order they are first created, not in the order listed here.
inline constexpr char File[] = "Файл";
// ensureMenu splits such a path at its last slash and creates "Файл" first when it is missing,
// then "Печать" under it.
inline constexpr char FilePrint[] = "Файл/Печать";
inline constexpr char FileRecent[] = "Файл/Последние файлы";
inline constexpr char FileBrowsers[] = "Файл/Просмотр в броузере";
inline constexpr char Edit[] = "Правка";
inline constexpr char EditCase[] = "Правка/Сменить регистр";
// EncodingFeature creates this submenu with ensureMenu and then moves it in front of EditCase
// inside "Правка".
inline constexpr char EditTransforms[] = "Правка/Преобразования текста";
inline constexpr char Search[] = "Поиск";
inline constexpr char SearchExamples[] = "Поиск/Примеры";
inline constexpr char View[] = "Вид";
inline constexpr char ViewZoom[] = "Вид/Масштаб страницы";
inline constexpr char Insert[] = "Вставка";
inline constexpr char InsertFormatting[] = "Вставка/Форматирование текста";
inline constexpr char Actions[] = "Действия";
inline constexpr char ActionsSplitter[] = "Действия/Разделитель";
inline constexpr char ActionsGotoFile[] = "Действия/Стать на файле";
inline constexpr char ActionsTagMoves[] = "Действия/Двигать курсор по тегам";
inline constexpr char ActionsOpenUnderCaret[] = "Действия/Открыть файл под курсором";
inline constexpr char ActionsHistory[] = "Действия/История броузера";
inline constexpr char ActionsScroll[] = "Действия/Двигать прокрутку";
inline constexpr char Encoding[] = "Кодировка";
inline constexpr char Utilities[] = "Утилиты";
inline constexpr char Options[] = "Настройка";
inline constexpr char OptionsLanguage[] = "Настройка/Язык";
inline constexpr char OptionsHighlighting[] = "Настройка/Подсветка";
// The top help menu's caption is the single character "?", which HelpUser extends with its
// submenu.
inline constexpr char Help[] = "?";
inline constexpr char HelpUser[] = "?/Справки пользователя";

} // namespace Menu

} // namespace Ids
