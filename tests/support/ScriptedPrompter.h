#pragma once

#include "Prompter.h"

#include <QList>
#include <QQueue>
#include <QStringList>

// A Prompter for tests: records every question and answers from a plan, so no test ever blocks in
// a modal loop. Unplanned messages are answered with Cancel when offered, else No, else Ok;
// unplanned file and colour choices with nothing.
class ScriptedPrompter : public Prompter
{
public:
    struct Question
    {
        Icon icon;
        QString caption;
        QString text;
        int buttons;
    };

    QList<Question> questions;
    QQueue<Button> answers;
    QQueue<std::optional<QString>> inputs;
    QQueue<QStringList> openChoices;
    QQueue<QString> saveChoices;
    QQueue<std::optional<QColor>> colorChoices;
    QList<QColor> colorsOffered;
    QList<FileDialogState> dialogsShown;

    // Forgets every question asked and every answer not yet given.
    void reset()
    {
        questions.clear();
        answers.clear();
        inputs.clear();
        openChoices.clear();
        saveChoices.clear();
        colorChoices.clear();
        colorsOffered.clear();
        dialogsShown.clear();
    }

    QStringList texts() const
    {
        QStringList out;
        for (const Question &q : questions)
            out << q.text;
        return out;
    }

    Button message(Icon icon, const QString &caption, const QString &text, int buttons) override
    {
        questions.append({icon, caption, text, buttons});
        if (!answers.isEmpty())
            return answers.dequeue();
        if (buttons & Cancel)
            return Cancel;
        return (buttons & No) ? No : Ok;
    }
    std::optional<QString> input(const QString &caption, const QString &prompt, const QString &) override
    {
        questions.append({Icon::None, caption, prompt, Ok | Cancel});
        return inputs.isEmpty() ? std::nullopt : inputs.dequeue();
    }
    QStringList openFiles(FileDialogState &state) override
    {
        dialogsShown << state;
        return openChoices.isEmpty() ? QStringList() : openChoices.dequeue();
    }
    QString saveFile(FileDialogState &state) override
    {
        dialogsShown << state;
        return saveChoices.isEmpty() ? QString() : saveChoices.dequeue();
    }
    QString folder(const QString &, const QString &) override { return {}; }
    std::optional<QColor> color(const QColor &initial) override
    {
        colorsOffered << initial;
        return colorChoices.isEmpty() ? std::nullopt : colorChoices.dequeue();
    }
};
