#pragma once

#include "Rollover.h"

#include <QDialog>

class Prompter;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class WebView;
struct FileDialogState;

// "JavaScript - Переключающиеся картинки": a link whose picture changes under the mouse, with a live
// preview. Nothing is kept between uses. Accepted means "Вставить": the caller inserts text().
class TFormJSRollower : public QDialog
{
    Q_OBJECT

public:
    // pictureDialog chooses the pictures; openDialog is the main window's document open dialog, for
    // the link.
    TFormJSRollower(Prompter &prompter, FileDialogState &pictureDialog, FileDialogState &openDialog,
                    QWidget *parent = nullptr);

    // The markup with the picture fields' texts.
    QString text() const { return Rollover::build(options(false)); }

private:
    RolloverOptions options(bool fullPaths) const;
    Rollover::PathForm pathForm() const;
    void choosePicture(int index);
    void chooseLink();
    void pathFormChanged();
    void refresh();

    Prompter &m_prompter;
    FileDialogState &m_pictureDialog;
    FileDialogState &m_openDialog;
    QLineEdit *m_pictures[3];
    QPushButton *m_choose[3];
    // The chosen files' full paths, which the preview shows.
    QString m_paths[3];
    QButtonGroup *m_shown;
    QButtonGroup *m_form;
    QComboBox *m_url;
    QLineEdit *m_link;
    QComboBox *m_target;
    QLineEdit *m_alt;
    QSpinBox *m_border;
    QLineEdit *m_id;
    WebView *m_preview;
};
