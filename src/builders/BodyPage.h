#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <array>

class SettingsStore;

// Everything the page skeleton builder offers, as the dialog shows it.
struct BodyOptions
{
    struct ColorChoice
    {
        bool on = false;
        QColor color;
    };

    // Always restored, whatever saveOptions says.
    bool saveOptions = false;
    bool fullPath = false;
    bool docType = false;
    bool banner = false;

    QString title;
    // Background, text, link, active link, visited link.
    std::array<ColorChoice, 5> colors{{{true, Qt::white},
                                       {true, Qt::black},
                                       {true, QColor(0x00, 0x00, 0xFF)},
                                       {true, QColor(0xFF, 0x00, 0x00)},
                                       {true, QColor(0xFF, 0x00, 0xFF)}}};
    int bodyTheme = -1;
    // Left, top, right, bottom, height, width.
    std::array<int, 6> margins{};
    bool noBody = false;
    bool noCopy = false;
    bool noSelect = false;
    bool noMenu = false;

    bool scrollColors = false;
    bool scrollDisabled = false;
    // Face, shadow, highlight, 3dlight, darkshadow, base, arrow, track.
    std::array<ColorChoice, 8> scroll = silverScroll();
    int scrollTheme = -1;
    bool scrollLeft = false;

    bool hover = false;
    QColor hoverColor = QColor(0xFF, 0x00, 0x00);
    int underline = 0;

    QString picture;
    bool lockPicture = false;

    bool icon = false;
    QString iconPath = QStringLiteral("favicon.ico");
    bool music = false;
    QString musicPath;
    int repeat = 1;
    bool loop = false;

    // Index into BodyPage::docTypes(); not stored.
    int declaration = 1;

private:
    static std::array<ColorChoice, 8> silverScroll()
    {
        std::array<ColorChoice, 8> all;
        all.fill({false, QColor(0xC0, 0xC0, 0xC0)});
        return all;
    }
};

namespace BodyPage {

enum Kind { WholePage = 0, BodyOnly = 1, StyleOnly = 2, SoundOnly = 3, IconOnly = 4 };
enum ScrollStyle { Single = 0, Full = 1, Flat = 2 };

struct DocType
{
    const char *caption;
    const char *objectName;
    const char *declaration;
};
const QList<DocType> &docTypes();
// The declaration of the chosen item; empty when none is.
QString declaration(int index);

// Captions of the five underline modes, of the eight scrollbar elements and of the styles.
const QStringList &underlineModes();
const QStringList &scrollCaptions();
const QStringList &scrollStyles();

// "scrollbar-face-color: #RRGGBB; " — empty unless the element and the colour scheme are both on.
QString scrollFragment(const BodyOptions &options, int element);

QString build(const BodyOptions &options, Kind kind);

// The page the dialog's preview shows for these options.
QString previewPage(const BodyOptions &options);

// Which elements a scrollbar style turns on (the rest are turned off).
std::array<bool, 8> stylePattern(ScrollStyle style);

// One theme file's lines read as (element index, colour) pairs. Reading stops at the first line
// that is not "digit, separator, six hex digits"; error then holds the conversion message.
struct Theme
{
    QList<std::pair<int, QColor>> entries;
    QString error;
};
Theme readTheme(const QString &text);
// Applies a theme read from the "PThemes" (page) or "SThemes" (scrollbar) folder.
void applyPageTheme(BodyOptions &options, const Theme &theme);
void applyScrollTheme(BodyOptions &options, const Theme &theme);

// The "*.cth" names of a folder without their extension, sorted.
QStringList themeNames(const QString &folder);

// Writes the whole page plus CR LF as folder/name.html; an empty text on success, else the error.
QString saveTemplate(const QString &folder, const QString &name, const BodyOptions &options);

// Stored options: the first four always, the rest only when saveOptions is on. Reading stops at
// the first missing value and leaves the rest as they were.
void read(const SettingsStore &store, BodyOptions &options);
void write(SettingsStore &store, const BodyOptions &options);

} // namespace BodyPage
