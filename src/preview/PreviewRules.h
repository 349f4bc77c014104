#pragma once

#include <QString>

// What the preview decides before it touches the browser: which page a file is shown as, which
// highlighter its editor gets, what "Загрузить в редактор" does with the page shown, and the
// page zoom levels. Pure, so the decisions are tested without an engine.
class PreviewRules
{
public:
    // The page to navigate to, and the highlighter slot to set (0: leave the editor's slot alone).
    struct Shown
    {
        QString target;
        int slot = 0;
    };
    // Files the preview cannot render sensibly become the stub page while watching is on; type is
    // an extension with its dot, in any case, possibly empty.
    static Shown watchedTarget(const QString &name, const QString &type, bool watching, const QString &stubPage);

    // The extension of a path with its dot, as ShowInPreview takes it; empty without one.
    static QString typeOf(const QString &path);

    // What "Загрузить в редактор" does with the page at address, whose local path (empty for a
    // page not on disk) the caller worked out.
    struct EditorLoad
    {
        enum Kind { Warning, Open, Error };
        Kind kind = Error;
        QString path;
        QString message;
    };
    static EditorLoad loadToEditor(const QString &address, const QString &path);

    // The six levels of "Масштаб страницы" as percentages; the body zoom is the level / 100.
    static constexpr int kZoomLevels[6] = {25, 50, 100, 200, 500, 1000};
};
