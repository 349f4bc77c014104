#pragma once

#include "FontMarkup.h"
#include "Prompter.h"

#include <QDialog>

#include <functional>

class ColorSelector;
class QAbstractButton;
class QComboBox;
class QFontComboBox;
class QLineEdit;
class QListWidget;
class QToolButton;
class WebView;

// "Вставка текста": a text, or the editor's selection, wrapped in font or span and formatting tags,
// shown live in a preview. Nothing is kept between uses.
class TFormFontTag : public QDialog
{
    Q_OBJECT

public:
    // selection is the editor's selection, wrapped when the text field is blank; languageText gives
    // the interface language's entries (the preview scroll bar button's hints).
    TFormFontTag(Prompter &prompter, const QString &selection, std::function<QString(int)> languageText,
                 QWidget *parent = nullptr);

    FontOptions options() const;
    // The text for "Вставить".
    QString text() const { return FontMarkup::build(options()); }

    // "Знаки Зодиака": sign 0 ("Овен") to 11 ("Рыбы").
    void chooseZodiac(int sign);
    void addFont();
    void removeFont();
    void moveFont(int step);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildToolBar();
    void refresh();
    void toggleScrollBar(bool shown);
    void savePreview();

    Prompter &m_prompter;
    QString m_selection;
    std::function<QString(int)> m_languageText;
    FileDialogState m_jpegDialog;
    bool m_scrollBars = false;
    QLineEdit *m_text;
    QFontComboBox *m_fontSelector;
    QListWidget *m_fonts;
    QLineEdit *m_size;
    QComboBox *m_sizeUnit;
    ColorSelector *m_color;
    QLineEdit *m_letter;
    QComboBox *m_letterUnit;
    QLineEdit *m_word;
    QComboBox *m_wordUnit;
    ColorSelector *m_background;
    QAbstractButton *m_tags[16] = {};
    QToolButton *m_scrollButton = nullptr;
    WebView *m_preview;
};
