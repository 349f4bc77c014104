#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

// What a file dialog is asked to show; the shared dialogs keep one of these between uses so that
// each shows what its last user left in it.
struct FileDialogState
{
    QString title;
    QString folder;
    QString fileName;
    // "Description|pattern;pattern" entries, in order.
    QStringList filters;
    int selectedFilter = 0;
    bool multiple = false;
    QString defaultSuffix;
};

// The one seam for every message box, input box, file, folder and colour chooser. The real one
// shows Qt dialogs; tests install a scripted one that records each question and returns the
// planned answer, so that no test blocks in a modal loop.
class Prompter
{
public:
    enum class Icon { None, Information, Warning, Error, Question };
    enum Button {
        NoButton = 0,
        Ok = 0x1,
        Cancel = 0x2,
        Yes = 0x4,
        No = 0x8,
        NoToAll = 0x10,
        YesToAll = 0x20,
        // "Не показывать больше сообщений этой страницы", offered by a page's repeated questions.
        NoMoreMessages = 0x40,
    };

    virtual ~Prompter() = default;

    // Shows a message with the given buttons (an OR of Button) and returns the button pressed;
    // closing the box counts as Cancel when offered, else No, else Ok.
    virtual Button message(Icon icon, const QString &caption, const QString &text, int buttons) = 0;
    // An input box; nullopt on Cancel.
    virtual std::optional<QString> input(const QString &caption, const QString &prompt,
                                         const QString &initial) = 0;
    // An input box with further buttons (an OR of Button) beside OK and Cancel: the text on OK,
    // nullopt otherwise; *pressed tells which button closed it. Prompters without such buttons
    // ask the plain question.
    virtual std::optional<QString> input(const QString &caption, const QString &prompt, const QString &initial,
                                         int moreButtons, Button *pressed)
    {
        Q_UNUSED(moreButtons);
        std::optional<QString> answer = input(caption, prompt, initial);
        *pressed = answer ? Ok : Cancel;
        return answer;
    }
    // Open dialog: the chosen files (empty on Cancel). The state's folder follows the choice.
    virtual QStringList openFiles(FileDialogState &state) = 0;
    // Save dialog: the chosen name (empty on Cancel). Overwrite checks are the caller's.
    virtual QString saveFile(FileDialogState &state) = 0;
    virtual QString folder(const QString &caption, const QString &start) = 0;
    virtual std::optional<QColor> color(const QColor &initial) = 0;

    // Convenience forms of message().
    void error(const QString &caption, const QString &text) { message(Icon::Error, caption, text, Ok); }
    void info(const QString &caption, const QString &text) { message(Icon::Information, caption, text, Ok); }
};

// Prompter with Qt's own dialogs, parented to a window.
class QtPrompter : public Prompter
{
public:
    explicit QtPrompter(class QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    Button message(Icon icon, const QString &caption, const QString &text, int buttons) override;
    std::optional<QString> input(const QString &caption, const QString &prompt, const QString &initial) override;
    std::optional<QString> input(const QString &caption, const QString &prompt, const QString &initial,
                                 int moreButtons, Button *pressed) override;
    QStringList openFiles(FileDialogState &state) override;
    QString saveFile(FileDialogState &state) override;
    QString folder(const QString &caption, const QString &start) override;
    std::optional<QColor> color(const QColor &initial) override;

    // Message texts use "\r" for their line breaks; a box shows them as lines.
    static QString displayText(const QString &text);

private:
    QWidget *m_parent;
};
