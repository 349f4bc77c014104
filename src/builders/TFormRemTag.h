#pragma once

#include <QDialog>

class QPlainTextEdit;

// "Вставка комментария": one text box. Accepted means "Вставить": the caller inserts text().
class TFormRemTag : public QDialog
{
    Q_OBJECT

public:
    explicit TFormRemTag(QWidget *parent = nullptr);

    QString text() const;

private:
    QPlainTextEdit *m_text;
};
