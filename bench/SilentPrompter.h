#pragma once

#include "Prompter.h"

#include <cstdio>

// A prompter for benchmark programs: never waits on a dialog; messages go to standard error.
class SilentPrompter : public Prompter
{
public:
    Button message(Icon, const QString &, const QString &text, int) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return Cancel;
    }
    std::optional<QString> input(const QString &, const QString &, const QString &) override { return {}; }
    QStringList openFiles(FileDialogState &) override { return {}; }
    QString saveFile(FileDialogState &) override { return {}; }
    QString folder(const QString &, const QString &) override { return {}; }
    std::optional<QColor> color(const QColor &) override { return {}; }
};
