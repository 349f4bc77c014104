#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class QsciLexer;

// One code template of a highlighter: typing its name and expanding inserts its body; a "|" in
// the body marks where the caret goes.
struct CodeTemplate
{
    QString name;
    QString description;
    QString body;
    bool operator==(const CodeTemplate &) const = default;
};

// Display attributes of one style of a highlighter.
struct StyleAttributes
{
    QColor foreground;
    QColor background;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const StyleAttributes &) const = default;
};

// The settings of one highlighter slot: its code templates (".tpl") and display attributes (".atr").
struct HighlighterData
{
    QString name; // "HTMLParser", "CSSParser", "JAVAParser"
    QList<CodeTemplate> templates;
    QFont font;
    QMap<int, StyleAttributes> styles; // by the lexer's style number

    // Writes the templates as UTF-8 text; false with a reason when the file cannot be written.
    [[nodiscard]] bool saveTemplates(const QString &path, QString *error = nullptr) const;
    // Replaces the templates with those of the file. Malformed lines are skipped and the rest is
    // kept; false with a reason when the file cannot be read or had such lines.
    [[nodiscard]] bool loadTemplates(const QString &path, QString *error = nullptr);
    // Writes the font and the attributes of every style as UTF-8 text.
    [[nodiscard]] bool saveAttributes(const QString &path, QString *error = nullptr) const;
    // Takes the font and the styles named in the file; styles it does not name keep their
    // attributes. Malformed lines are skipped, reported as for loadTemplates.
    [[nodiscard]] bool loadAttributes(const QString &path, QString *error = nullptr);
};

// The three highlighters every editor of the main window shares: slot 1 HTML with its embedded
// scripts, slot 2 CSS, slot 3 JavaScript. Each editor builds its own lexer from this data.
class HighlighterSet : public QObject
{
    Q_OBJECT

public:
    explicit HighlighterSet(QObject *parent = nullptr);

    static constexpr int SlotCount = 3;
    // What a slot holds before any file is read: the fixed-width system font, the lexer's own
    // colours and a few code templates.
    static HighlighterData defaults(int slot);

    HighlighterData &data(int slot);
    const HighlighterData &data(int slot) const;

    // A new lexer for the slot, carrying the slot's display attributes.
    QsciLexer *createLexer(int slot, QObject *parent) const;
    // Writes the slot's attributes into a lexer made by createLexer.
    void applyTo(int slot, QsciLexer *lexer) const;

    // Reads and writes "<name>.tpl" and "<name>.atr" of every slot in folder. Missing files keep
    // the defaults; load returns false when a present file cannot be read or is malformed.
    // save leaves such a file as it is unless its data was changed since: writing back what was
    // made of it would replace the user's file with defaults or with what was understood of it.
    // Each file is replaced whole or not at all; save tries every file and reports the first
    // failure.
    [[nodiscard]] bool load(const QString &folder, QString *error = nullptr);
    [[nodiscard]] bool save(const QString &folder, QString *error = nullptr) const;
    // The names of the files the last load could not read whole ("HTMLParser.tpl", ...).
    QStringList unreadFiles() const;

    // Keys of the editor's commands that every editor uses: command number -> (key, alternate key),
    // QScintilla key codes, 0 for none. Stored with the settings as text.
    QMap<int, std::pair<int, int>> keyAssignments;
    // "command=key,alternate" pairs joined by ";"; reading skips malformed pairs.
    QString keysToText() const;
    void keysFromText(const QString &text);

    // Tells the editors to re-apply the data after a change.
    void notifyChanged() { emit changed(); }

signals:
    void changed();

private:
    HighlighterData m_data[SlotCount];
    // What the last load left in each slot, to tell whether an unread file's data was changed.
    HighlighterData m_loaded[SlotCount];
    QStringList m_unreadFiles;
};
