#pragma once

#include "ImageTag.h"

#include <QDialog>

class Prompter;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class SettingsStore;
struct FileDialogState;

// "Вставка картинки": a long-lived window over the main window that builds an img tag for a chosen
// picture and shows it beside the other pictures of its folder. Its stored values are read when it
// is made and written whenever it closes.
class TFormImage : public QDialog
{
    Q_OBJECT

public:
    TFormImage(SettingsStore &settings, Prompter &prompter, FileDialogState &pictureDialog,
               FileDialogState &openDialog, QWidget *parent = nullptr);

    ImageTagOptions options() const;
    QString tag() const { return ImageTag::build(options()); }
    // The current picture's full path; empty before one is chosen.
    QString picture() const { return m_path; }
    void setPicture(const QString &path);

    void done(int result) override;

signals:
    void insertRequested(const QString &text);
    void slotRequested(const QString &text);
    void propertiesRequested(const QString &path);

private:
    QWidget *buildAttributes();
    QWidget *buildView();
    void choosePicture();
    void chooseLink();
    void showStored(const ImageStoredOptions &stored);
    ImageStoredOptions stored() const;
    void fillThumbnails(const QString &folder, int filterIndex);
    void loadThumbnails();
    void showRealSize();
    void clearFields();
    void updateSizeMode();
    void updatePathMode();
    void showInsertMenu();

    SettingsStore &m_settings;
    Prompter &m_prompter;
    FileDialogState &m_pictureDialog;
    FileDialogState &m_openDialog;
    QString m_path;
    QTabWidget *m_pages;
    QLineEdit *m_catalogue;
    QCheckBox *m_fullPath;
    QLineEdit *m_name;
    QRadioButton *m_pixels;
    QRadioButton *m_percent;
    QGroupBox *m_pixelGroup;
    QGroupBox *m_percentGroup;
    QLineEdit *m_width;
    QLineEdit *m_height;
    QLineEdit *m_widthP;
    QLineEdit *m_heightP;
    QLineEdit *m_alt;
    QComboBox *m_align;
    QLineEdit *m_border;
    QLineEdit *m_hspace;
    QLineEdit *m_vspace;
    QCheckBox *m_newLine;
    QCheckBox *m_asLink;
    QLineEdit *m_link;
    QToolButton *m_thumbOn;
    QListWidget *m_thumbs;
    QLabel *m_view;
    QLabel *m_info;
    QPushButton *m_clear;
    QPushButton *m_open;
    QPushButton *m_properties;
    QMenu *m_insertMenu;
    // Thumbnails still waiting for their icons, loaded a few at a time so that a large folder
    // does not hold up the window.
    int m_nextThumb = 0;
};
