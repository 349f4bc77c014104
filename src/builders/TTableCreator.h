#pragma once

#include "Prompter.h"
#include "TableMarkup.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QToolButton;
class ResultBox;

// "Создание таблиц": builds the markup of whole tables from the fields into a result box, where
// tables gather until cleared; from there they go to the document, the clipboard or slot 3.
class TTableCreator : public QDialog
{
    Q_OBJECT

public:
    explicit TTableCreator(Prompter &prompter, QWidget *parent = nullptr);

    TableOptions options() const;
    QString resultText() const;
    QMenu *sendMenu() const { return m_sendMenu; }

    // The tool buttons' commands.
    void build();
    void reset();
    void clearResult();

signals:
    // The result box's text, with LF line breaks, for the document or for insert slot 3.
    void insertRequested(const QString &text);
    void slotRequested(const QString &text);

private:
    QWidget *buildMainPage();
    QWidget *buildMorePage();
    void buildToolBar(class QVBoxLayout *layout);
    void updateEnabled();
    void chooseColor(QLineEdit *field, const QString &before, const QString &after);
    void chooseImage();

    Prompter &m_prompter;
    FileDialogState m_imageDialog;
    ResultBox *m_result = nullptr;
    QMenu *m_sendMenu = nullptr;
    QLineEdit *m_rows = nullptr;
    QLineEdit *m_columns = nullptr;
    QComboBox *m_align = nullptr;
    QLineEdit *m_width = nullptr;
    QCheckBox *m_widthPercent = nullptr;
    QLineEdit *m_height = nullptr;
    QCheckBox *m_heightPercent = nullptr;
    QLineEdit *m_border = nullptr;
    QLineEdit *m_borderColor = nullptr;
    QToolButton *m_borderColorButton = nullptr;
    QLineEdit *m_padding = nullptr;
    QLineEdit *m_spacing = nullptr;
    QLineEdit *m_backColor = nullptr;
    QLineEdit *m_backImage = nullptr;
    QCheckBox *m_format = nullptr;
    QLineEdit *m_rowFormat = nullptr;
    QLineEdit *m_cellFormat = nullptr;
    QCheckBox *m_alternate = nullptr;
    QLineEdit *m_altRowFormat = nullptr;
    QToolButton *m_altRowColorButton = nullptr;
};
