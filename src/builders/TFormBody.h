#pragma once

#include "BodyPage.h"

#include <QDialog>

class BackgroundMusic;
class ColorSelector;
class Prompter;
class QAction;
class QActionGroup;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class SettingsStore;
class WebView;

// "Подготовка страницы": a page skeleton with a live preview of its colours and scrollbar. The
// themes come from Colors/PThemes and Colors/SThemes of the program folder, templates go to its
// Template folder. Options are stored on closing, however it closes.
class TFormBody : public QDialog
{
    Q_OBJECT

public:
    TFormBody(Prompter &prompter, SettingsStore &settings, const QString &programFolder,
              QWidget *parent = nullptr);

    BodyOptions options() const;
    // Sends the text of a kind the way "Вставить..." does, and enables "Отменить вставку".
    void insertKind(BodyPage::Kind kind, bool toSlot3 = false);
    void chooseBodyTheme(int index);
    void chooseScrollTheme(int index);
    void chooseScrollStyle(BodyPage::ScrollStyle style);
    void saveTemplate();
    void chooseDocType(int index);
    // "Проиграть выбранную музыку" / "Остановить выбранную музыку".
    void playMusic();
    void stopMusic();
    BackgroundMusic *music() const { return m_player; }

    void done(int result) override;

signals:
    void insertRequested(const QString &text);
    void slotRequested(const QString &text);
    void undoRequested();

private:
    QWidget *pagePage();
    QWidget *scrollPage();
    QWidget *mediaPage();
    QWidget *toolbarRow();
    QWidget *buttonRow();
    void show(const BodyOptions &options);
    void refresh();
    void chooseFile(QLineEdit *field, const QString &title, const QStringList &filters);
    void readTheme(const QString &folder, const QString &name, bool scroll);
    void setScrollChecks(const std::array<bool, 8> &pattern);

    Prompter &m_prompter;
    SettingsStore &m_settings;
    QString m_programFolder;
    bool m_showing = false;

    QToolButton *m_saveOptions;
    QToolButton *m_fullPath;
    QToolButton *m_docType;
    QToolButton *m_banner;
    QActionGroup *m_docTypes;

    QLineEdit *m_title;
    std::array<QCheckBox *, 5> m_colorChecks;
    std::array<ColorSelector *, 5> m_colors;
    QComboBox *m_bodyTheme;
    std::array<QSpinBox *, 6> m_margins;
    QCheckBox *m_noBody;
    QCheckBox *m_noCopy;
    QCheckBox *m_noSelect;
    QCheckBox *m_noMenu;

    QCheckBox *m_scrollColors;
    QCheckBox *m_scrollDisabled;
    std::array<QCheckBox *, 8> m_scrollChecks;
    std::array<ColorSelector *, 8> m_scrollColorsSel;
    QComboBox *m_scrollTheme;
    QButtonGroup *m_scrollStyle;
    QCheckBox *m_scrollLeft;

    QCheckBox *m_hover;
    ColorSelector *m_hoverColor;
    QComboBox *m_underline;
    QLineEdit *m_picture;
    QCheckBox *m_lockPicture;
    QCheckBox *m_icon;
    QLineEdit *m_iconPath;
    QCheckBox *m_music;
    QLineEdit *m_musicPath;
    QSpinBox *m_repeat;
    QCheckBox *m_loop;
    // The full path of the sound chosen in the dialog, which the player opens.
    QString m_musicFile;
    BackgroundMusic *m_player;

    QPushButton *m_undo;
    WebView *m_preview;
};
