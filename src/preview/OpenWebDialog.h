#pragma once

#include <QDialog>

#include <functional>

class QComboBox;

// "Открыть как Web": an address typed, chosen from the history, or taken from a local file.
class OpenWebDialog : public QDialog
{
    Q_OBJECT

public:
    // chooseFile asks for a local page and answers its path, or nothing on cancel.
    OpenWebDialog(std::function<QString()> chooseFile, QWidget *parent = nullptr);

    // The addresses offered under the box, most recent first.
    void setHistory(const QStringList &addresses);
    // Shows the dialog with an empty box (the history stays); true on "OK".
    bool ask();
    // What the box holds, as typed.
    QString address() const;

private:
    std::function<QString()> m_chooseFile;
    QComboBox *m_address;
};
