#pragma once

#include "EntryListFormat.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What an organiser window does to its list, without the window: the lines of one list file, the
// selected lines, and the buttons "Добавить", "Удалить", "Разделитель", "Вверх", "Вниз".
class EntryListModel
{
public:
    // How a button press ended; NoSelection asks the window for its "no line selected" error box.
    enum Outcome { Done, Nothing, NoSelection };

    explicit EntryListModel(EntryListFormat::Kind kind, const QStringList &lines = {});

    EntryListFormat::Kind kind() const { return m_kind; }
    const QStringList &lines() const { return m_lines; }
    int count() const { return int(m_lines.size()); }

    // Selected rows in ascending order; the buttons act on the first of them.
    QList<int> selection() const { return m_selection; }
    void setSelection(const QList<int> &rows);
    int firstSelected() const { return m_selection.isEmpty() ? -1 : m_selection.first(); }

    // Appends a line and selects it, so that the window shows where it went.
    void append(const QString &line);
    // Appends a named entry as the program writes it.
    void appendNamed(const QString &name, const QString &value);
    // "Добавить" of the utilities and help organisers: the name asked for, or when the question was
    // cancelled or left blank, the fallback text in its place so that the path is not lost.
    void appendNamedOrFallback(const std::optional<QString> &name, const QString &value,
                               const QString &fallbackPrefix);
    // "Интегрировать": the lines of an integration list, their values made paths inside folder.
    void integrate(const QStringList &integrationLines, const QString &folder);
    // "Разделитель": the separator line of this kind of list.
    void appendSeparator();
    // "Удалить": the first selected line goes, the line above it becomes selected.
    Outcome remove();
    // "Вверх" / "Вниз": the first selected line swaps with its neighbour and stays selected.
    Outcome moveUp();
    Outcome moveDown();

    // The values of every selected line, for the double click that opens them.
    QStringList selectedValues() const;

private:
    Outcome move(int step);

    EntryListFormat::Kind m_kind;
    QStringList m_lines;
    QList<int> m_selection;
};
