/*
 * Declares the fixed stored names as typed constants. SettingKey constants name values of the main
 * table; StoredKey constants name values read and written straight from the file, either at their
 * own moments or by a dialog. A key's type parameter chooses the store overload, so
 * SettingValueFor rejects a value of the wrong type at compile time. The constant arrays give
 * numbered access to related names, with the index following the order in the comment above each
 * array. Being inline constexpr, each constant is a single object shared by every file that
 * includes this header.
 */
#pragma once

#include "SettingKey.h"

// Every fixed name under which a value is stored, as a typed constant named exactly like the
// stored name (the names are the file format and never change). Names made at run time (the
// "ReOpen", "Shortcuts", "Editor" and "Session" groups) are not here.
namespace Keys {

// ---- the main table: type and default in SettingsStore::table() ------------------------
inline constexpr IntKey EditorState{"EditorState"};
// An IntKey takes exactly an int, so giving SplitterPercent a bool does not compile.
inline constexpr IntKey SplitterPercent{"SplitterPercent"};
inline constexpr IntKey ARDelay{"ARDelay"};
inline constexpr IntKey ScrollBoxWidth{"ScrollBoxWidth"};
inline constexpr IntKey ScrollBoxHeight{"ScrollBoxHeight"};
inline constexpr IntKey P1Height{"P1Height"};
inline constexpr IntKey DefParser{"DefParser"};
// A BoolKey likewise refuses an int such as 1; only true or false will do.
inline constexpr BoolKey DelBakFiles{"DelBakFiles"};
inline constexpr BoolKey SaveAlwaysCRLF{"SaveAlwaysCRLF"};
inline constexpr BoolKey ShowLogo{"ShowLogo"};
// A StringKey accepts a QString or any type that converts to one.
inline constexpr StringKey ProjectPath{"ProjectPath"};
inline constexpr BoolKey SimpleImgToBr{"SimpleImgToBr"};
inline constexpr BoolKey DoNotBrNav{"DoNotBrNav"};
inline constexpr BoolKey VScrollBox{"VScrollBox"};
inline constexpr BoolKey VStatusBar{"VStatusBar"};
inline constexpr BoolKey VToolBarBrowser{"VToolBarBrowser"};
inline constexpr BoolKey VToolBarEditor{"VToolBarEditor"};
inline constexpr BoolKey VSniperPanel{"VSniperPanel"};
inline constexpr BoolKey VGroupTag{"VGroupTag"};
inline constexpr BoolKey VQuickView{"VQuickView"};
inline constexpr BoolKey VLineTool{"VLineTool"};
// The string of each key, such as OMenoLastFile or OOnRelise, is what the file holds; changing it
// would leave values saved under the old name unread.
inline constexpr BoolKey OMenoLastFile{"OMenoLastFile"};
inline constexpr BoolKey OReopenAll{"OReopenAll"};
inline constexpr BoolKey OTabRefresh{"OTabRefresh"};
inline constexpr BoolKey OSaveRefresh{"OSaveRefresh"};
inline constexpr BoolKey OOnRelise{"OOnRelise"};
inline constexpr BoolKey OWatchLoad{"OWatchLoad"};
inline constexpr BoolKey AlphaSlot{"AlphaSlot"};
inline constexpr BoolKey AlphaRegistr{"AlphaRegistr"};
// TTO1 to TTO4 and TTRO1 have no array over them, so each is reached only by its own constant.
inline constexpr BoolKey TTO1{"TTO1"};
inline constexpr BoolKey TTO2{"TTO2"};
inline constexpr BoolKey TTO3{"TTO3"};
inline constexpr BoolKey TTO4{"TTO4"};
inline constexpr BoolKey TTRO1{"TTRO1"};
// The separate preview window keeps its own E1 and E2 copies of these units under other names
// further down.
inline constexpr BoolKey ScaleRulerPx{"ScaleRulerPx"};
inline constexpr BoolKey ScaleRulerMm{"ScaleRulerMm"};
inline constexpr BoolKey ScaleRulerCm{"ScaleRulerCm"};
inline constexpr BoolKey ScaleRulerIn{"ScaleRulerIn"};
inline constexpr BoolKey OnMarkRuler{"OnMarkRuler"};
// InterfaceLanguages::startIndex reads these two: a set LngEng gives index 0, anything else gives
// 1, so LngRus on its own never decides.
inline constexpr BoolKey LngRus{"LngRus"};
inline constexpr BoolKey LngEng{"LngEng"};
inline constexpr IntKey Inspector{"Inspector"};
inline constexpr BoolKey TagCompletion{"TagCompletion"};
inline constexpr IntKey FilterFile{"FilterFile"};
inline constexpr IntKey FilterImage{"FilterImage"};
inline constexpr IntKey TrackImage{"TrackImage"};
inline constexpr IntKey FileBar{"FileBar"};
inline constexpr IntKey TagPage{"TagPage"};
inline constexpr IntKey TagWidthPage{"TagWidthPage"};
// TagFile is text, unlike the int Tag keys around it.
inline constexpr StringKey TagFile{"TagFile"};
inline constexpr BoolKey OnImageBrowser{"OnImageBrowser"};
inline constexpr BoolKey OnScriptBrowser{"OnScriptBrowser"};
inline constexpr BoolKey OnSoundBrowser{"OnSoundBrowser"};
inline constexpr BoolKey OnOfflineBrowser{"OnOfflineBrowser"};
inline constexpr BoolKey WorkOffline{"WorkOffline"};
inline constexpr BoolKey FltagPopt1{"FltagPopt1"};
inline constexpr BoolKey FltagPopt2{"FltagPopt2"};
inline constexpr BoolKey FltagPopt3{"FltagPopt3"};
inline constexpr BoolKey FltagPopt4{"FltagPopt4"};
inline constexpr BoolKey ImageFileInsert1{"ImageFileInsert1"};
inline constexpr BoolKey ImageFileInsert2{"ImageFileInsert2"};
inline constexpr BoolKey ImageFileInsert3{"ImageFileInsert3"};
inline constexpr BoolKey GroupedUndo{"GroupedUndo"};
inline constexpr BoolKey UndoAfterSave{"UndoAfterSave"};
inline constexpr BoolKey AutoRefresh{"AutoRefresh"};
inline constexpr BoolKey PNVisible{"PNVisible"};
inline constexpr BoolKey BFVisible{"BFVisible"};
inline constexpr BoolKey EFVisible{"EFVisible"};
inline constexpr IntKey BFType{"BFType"};
inline constexpr IntKey EFType{"EFType"};
inline constexpr BoolKey PNIncludeVersion{"PNIncludeVersion"};
inline constexpr BoolKey PNFirst{"PNFirst"};
inline constexpr BoolKey FFBrowser{"FFBrowser"};
// The store checks only that these are QString values; any layout inside the text is for their
// readers.
inline constexpr StringKey HTMLDefaultExt{"HTMLDefaultExt"};
inline constexpr StringKey URLHistoryBox{"URLHistoryBox"};
inline constexpr StringKey WindowGeometry{"WindowGeometry"};
inline constexpr IntKey SidePanelWidth{"SidePanelWidth"};
inline constexpr IntKey ProcessingPanelHeight{"ProcessingPanelHeight"};
inline constexpr IntKey SidePanelPage{"SidePanelPage"};
inline constexpr IntKey ProcessingPanelPage{"ProcessingPanelPage"};
// The six browsers come as name and path pairs numbered 1 to 6; the arrays below reach them by
// number.
inline constexpr StringKey B1BrName{"B1BrName"};
inline constexpr StringKey B1PathToBr{"B1PathToBr"};
inline constexpr StringKey B2BrName{"B2BrName"};
inline constexpr StringKey B2PathToBr{"B2PathToBr"};
inline constexpr StringKey B3BrName{"B3BrName"};
inline constexpr StringKey B3PathToBr{"B3PathToBr"};
inline constexpr StringKey B4BrName{"B4BrName"};
inline constexpr StringKey B4PathToBr{"B4PathToBr"};
inline constexpr StringKey B5BrName{"B5BrName"};
inline constexpr StringKey B5PathToBr{"B5PathToBr"};
inline constexpr StringKey B6BrName{"B6BrName"};
inline constexpr StringKey B6PathToBr{"B6PathToBr"};

// The preferences' browser list, by number.
inline constexpr StringKey BrowserNames[] = {B1BrName, B2BrName, B3BrName, B4BrName, B5BrName, B6BrName};
// The order matches BrowserNames, so one index gives a matching pair: index 2 gives B3BrName and
// B3PathToBr. Each array holds six entries, so index 6 or higher is past the end.
inline constexpr StringKey BrowserPaths[] = {B1PathToBr, B2PathToBr, B3PathToBr,
                                             B4PathToBr, B5PathToBr, B6PathToBr};

// ---- values read and written at their own moments --------------------------------------
inline constexpr StoredBool Allow1copy{"Allow1copy"};
// These values are not in the main table, so the table's overloads reject them; they go through
// SettingsReader and SettingsWriter instead.
inline constexpr StoredString ParamStr1{"ParamStr1"};
// The LastActiveFile group keeps a name, the WordWrap bool and the TopLine, CurX and CurY ints,
// each under its own name.
inline constexpr StoredString LastActiveFileName{"LastActiveFileName"};
inline constexpr StoredBool LastActiveFileWordWrap{"LastActiveFileWordWrap"};
inline constexpr StoredInt LastActiveFileTopLine{"LastActiveFileTopLine"};
inline constexpr StoredInt LastActiveFileCurX{"LastActiveFileCurX"};
inline constexpr StoredInt LastActiveFileCurY{"LastActiveFileCurY"};
// The main table's value, read straight from the file before the table is loaded.
inline constexpr StoredBool StoredShowLogo{"ShowLogo"};
// The user's default applications of HTML files before the program made itself the default.
inline constexpr StoredString ShellDefaultBefore{"ShellDefaultBefore"};

// ---- dialogs' own values, in the order each dialog reads them ---------------------------
// "Вставка ссылки"
inline constexpr StoredBool AnchorOptions{"AnchorOptions"};
// A new key of a dialog goes where that dialog reads it, so the list keeps following the read
// order.
inline constexpr StoredInt AnchorType{"AnchorType"};
inline constexpr StoredInt AnchorProtocol{"AnchorProtocol"};
inline constexpr StoredString AnchorAdress{"AnchorAdress"};
inline constexpr StoredInt AnchorTarget{"AnchorTarget"};
inline constexpr StoredString AnchorAK{"AnchorAK"};
inline constexpr StoredString AnchorTI{"AnchorTI"};
inline constexpr StoredString AnchorName{"AnchorName"};
inline constexpr StoredString AnchorTitle{"AnchorTitle"};
inline constexpr StoredString AnchorText{"AnchorText"};
inline constexpr StoredString AnchorStatus{"AnchorStatus"};
// Four entries whose names run 1 to 4 at indices 0 to 3: AdressCipher[0] is "AdressCipher1".
inline constexpr StoredBool AdressCipher[] = {{"AdressCipher1"}, {"AdressCipher2"}, {"AdressCipher3"}, {"AdressCipher4"}};
// FalseAdress, AnchorAdress and AdressCipher are spelled as the file stores them.
inline constexpr StoredString FalseAdress{"FalseAdress"};

// The page properties
inline constexpr StoredBool BodySaveOpt{"BodySaveOpt"};
inline constexpr StoredBool BodyDialogFullPath{"BodyDialogFullPath"};
inline constexpr StoredBool BodyDocType{"BodyDocType"};
inline constexpr StoredBool BodyRem{"BodyRem"};
inline constexpr StoredString BodyTitle{"BodyTitle"};
// Background, text, link, active link, visited link.
inline constexpr StoredBool BodyCheck[] = {{"BodyCheckBground"}, {"BodyCheckText"}, {"BodyCheckLink"},
                                           {"BodyCheckALink"}, {"BodyCheckVLink"}};
// The same five positions as BodyCheck, so one index names both: index 2 is BodyCheckLink and
// BodyColorLink. Colours are kept as ints.
inline constexpr StoredInt BodyColor[] = {{"BodyColorBground"}, {"BodyColorText"}, {"BodyColorLink"},
                                          {"BodyColorALink"}, {"BodyColorVLink"}};
inline constexpr StoredInt BodyTheme{"BodyTheme"};
// Left, top, right, bottom, height, width.
inline constexpr StoredInt BodyMargin[] = {{"BodyLeftM"},   {"BodyTopM"},    {"BodyRightM"},
                                           {"BodyBottomM"}, {"BodyHeightM"}, {"BodyWidthM"}};
inline constexpr StoredBool BodyNoBody{"BodyNoBody"};
inline constexpr StoredBool BodyNoCopy{"BodyNoCopy"};
inline constexpr StoredBool BodyNoSelect{"BodyNoSelect"};
inline constexpr StoredBool BodyNoMenu{"BodyNoMenu"};
// These are two independent bools, so the file can hold any combination of them.
inline constexpr StoredBool BodyCheckScrEnable{"BodyCheckScrEnable"};
inline constexpr StoredBool BodyCheckScrDisable{"BodyCheckScrDisable"};
// Face, shadow, highlight, 3D light, dark shadow, base, arrow, track.
inline constexpr StoredBool BodyCheckScr[] = {{"BodyCheckScrFace"}, {"BodyCheckScrShadow"}, {"BodyCheckScrHigh"},
                                              {"BodyCheckScr3d"},   {"BodyCheckScrDark"},   {"BodyCheckScrBase"},
                                              {"BodyCheckScrArrow"}, {"BodyCheckScrTrack"}};
// Eight entries in BodyCheckScr's order, so index 3 gives BodyCheckScr3d and BodyColorScr3d.
inline constexpr StoredInt BodyColorScr[] = {{"BodyColorScrFace"}, {"BodyColorScrShadow"}, {"BodyColorScrHigh"},
                                             {"BodyColorScr3d"},   {"BodyColorScrDark"},   {"BodyColorScrBase"},
                                             {"BodyColorScrArrow"}, {"BodyColorScrTrack"}};
// ScrollTheme has no Body prefix; it is read under exactly this name.
inline constexpr StoredInt ScrollTheme{"ScrollTheme"};
inline constexpr StoredBool BodyCheckScrLeft{"BodyCheckScrLeft"};
inline constexpr StoredBool BodyCheckLHover{"BodyCheckLHover"};
inline constexpr StoredInt BodyColorLHover{"BodyColorLHover"};
// BodyLinkUnder is an int, so it takes a number rather than a flag.
inline constexpr StoredInt BodyLinkUnder{"BodyLinkUnder"};
inline constexpr StoredString BodyTextImage{"BodyTextImage"};
inline constexpr StoredBool BodyCheckLockImage{"BodyCheckLockImage"};
inline constexpr StoredBool BodyCheckIcon{"BodyCheckIcon"};
inline constexpr StoredString BodyTextIcon{"BodyTextIcon"};
inline constexpr StoredBool BodyCheckMusic{"BodyCheckMusic"};
inline constexpr StoredString BodyTextMusic{"BodyTextMusic"};
// BodyRepeatMusic is an int, stored apart from the BodyLoopMusic bool.
inline constexpr StoredInt BodyRepeatMusic{"BodyRepeatMusic"};
inline constexpr StoredBool BodyLoopMusic{"BodyLoopMusic"};

// The horizontal rule
inline constexpr StoredString HrWidth{"HrWidth"};
// HrWidth and HrHeight are StoredString, so a number has to be given as text; HrWidthPer is a
// separate bool.
inline constexpr StoredBool HrWidthPer{"HrWidthPer"};
inline constexpr StoredString HrHeight{"HrHeight"};
inline constexpr StoredInt HrAlign{"HrAlign"};
inline constexpr StoredBool HrShade{"HrShade"};
// The constant and the stored string share the lower-case start.
inline constexpr StoredBool chkHrColor{"chkHrColor"};
inline constexpr StoredInt HrColor{"HrColor"};

// The picture
inline constexpr StoredString ImageCatalog{"ImageCatalog"};
inline constexpr StoredBool ImageFullPath{"ImageFullPath"};
// ImageAlign, ImageBorder, ImageHspace and ImageVspace all hold text, even where the value is a
// number.
inline constexpr StoredString ImageAlign{"ImageAlign"};
inline constexpr StoredString ImageBorder{"ImageBorder"};
inline constexpr StoredString ImageHspace{"ImageHspace"};
inline constexpr StoredString ImageVspace{"ImageVspace"};
inline constexpr StoredBool ImageNewLine{"ImageNewLine"};
inline constexpr StoredBool AnchorImageOn{"AnchorImageOn"};
inline constexpr StoredBool ThumbOn{"ThumbOn"};

// The list
inline constexpr StoredBool ListOptions{"ListOptions"};
inline constexpr StoredInt ListType{"ListType"};
inline constexpr StoredBool ListAdd{"ListAdd"};
inline constexpr StoredInt ListNum{"ListNum"};
// ListchkCMarker and ListchkCText are bools, apart from the int values ListCMarker and ListCText.
inline constexpr StoredBool ListchkCMarker{"ListchkCMarker"};
inline constexpr StoredInt ListCMarker{"ListCMarker"};
inline constexpr StoredBool ListchkCText{"ListchkCText"};
inline constexpr StoredInt ListCText{"ListCText"};
inline constexpr StoredString ListPict{"ListPict"};
inline constexpr StoredBool ListPictFull{"ListPictFull"};

// The script window
inline constexpr StoredBool JSSaveOptions{"JSSaveOptions"};
// JSName and JSURL hold text; the bools follow, then JSWidth, JSHeight, JSTop and JSLeft as ints.
inline constexpr StoredString JSName{"JSName"};
inline constexpr StoredString JSURL{"JSURL"};
inline constexpr StoredBool JSToolBar{"JSToolBar"};
inline constexpr StoredBool JSMenuBar{"JSMenuBar"};
inline constexpr StoredBool JSStatusBar{"JSStatusBar"};
inline constexpr StoredBool JSDir{"JSDir"};
inline constexpr StoredBool JSScroll{"JSScroll"};
inline constexpr StoredBool JSResize{"JSResize"};
inline constexpr StoredBool JSLocation{"JSLocation"};
inline constexpr StoredBool JSFullScreen{"JSFullScreen"};
inline constexpr StoredInt JSWidth{"JSWidth"};
inline constexpr StoredInt JSHeight{"JSHeight"};
inline constexpr StoredInt JSTop{"JSTop"};
inline constexpr StoredInt JSLeft{"JSLeft"};

// The tag outline of the preview
inline constexpr StoredString FindBrowTag{"FindBrowTag"};
inline constexpr StoredInt FindBrowColor{"FindBrowColor"};
// This is the only StoredFloat, so its value must be a double: 2.0 compiles where 2 does not.
inline constexpr StoredFloat FindBrowThick{"FindBrowThick"};
inline constexpr StoredInt FindBrowStyle{"FindBrowStyle"};

// The separate preview window (E1: the first engine's side, E2: the second's)
inline constexpr StoredBool EngineIE{"EngineIE"};
inline constexpr StoredBool EngineGecko{"EngineGecko"};
inline constexpr StoredBool OnRuler1{"OnRuler1"};
inline constexpr StoredBool OnRuler2{"OnRuler2"};
// These repeat the main table's ScaleRulerPx to ScaleRulerIn per side as StoredKey, under names of
// their own.
inline constexpr StoredBool ScaleRulerE1Px{"ScaleRulerE1Px"};
inline constexpr StoredBool ScaleRulerE1Mm{"ScaleRulerE1Mm"};
inline constexpr StoredBool ScaleRulerE1Cm{"ScaleRulerE1Cm"};
inline constexpr StoredBool ScaleRulerE1In{"ScaleRulerE1In"};
inline constexpr StoredBool ScaleRulerE2Px{"ScaleRulerE2Px"};
inline constexpr StoredBool ScaleRulerE2Mm{"ScaleRulerE2Mm"};
inline constexpr StoredBool ScaleRulerE2Cm{"ScaleRulerE2Cm"};
inline constexpr StoredBool ScaleRulerE2In{"ScaleRulerE2In"};
// There is one mark bool per side, apart from the main table's OnMarkRuler.
inline constexpr StoredBool OnMarkRulerE1{"OnMarkRulerE1"};
inline constexpr StoredBool OnMarkRulerE2{"OnMarkRulerE2"};

// Tags around lines
inline constexpr StoredBool NumLinePr{"NumLinePr"};
inline constexpr StoredBool TrimLinePr{"TrimLinePr"};
inline constexpr StoredBool EmptyLinePr{"EmptyLinePr"};
// StartLinePr, BeginLinePr and EndLinePr hold text, after the three bools.
inline constexpr StoredString StartLinePr{"StartLinePr"};
inline constexpr StoredString BeginLinePr{"BeginLinePr"};
inline constexpr StoredString EndLinePr{"EndLinePr"};

// The release copy
inline constexpr StoredString PathRelise{"PathRelise"};
// The release-copy names end in Relise, as the file stores them.
inline constexpr StoredBool DelSymRelise{"DelSymRelise"};
inline constexpr StoredBool OnCodeRelise{"OnCodeRelise"};
inline constexpr StoredInt CodeRelise{"CodeRelise"};
inline constexpr StoredBool OnHeaderRelise{"OnHeaderRelise"};
inline constexpr StoredBool OnFooterRelise{"OnFooterRelise"};
// HeaderRelise and FooterRelise are text; OnHeaderRelise and OnFooterRelise above are separate
// bools sharing the same stem.
inline constexpr StoredString HeaderRelise{"HeaderRelise"};
inline constexpr StoredString FooterRelise{"FooterRelise"};

} // namespace Keys
