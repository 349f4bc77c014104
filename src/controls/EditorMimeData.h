#pragma once

#include <QByteArray>
#include <QMimeData>

// The text the editor puts on the clipboard, on the X11 selection and in drags, kept as the
// control's UTF-8 and converted only when something asks for it. The control offers its
// selection at every change of it (each Shift+arrow over a large selection), and converting
// 20 MB for each was most of such a key's cost; a paste back into an editor takes the bytes as
// they are.
class EditorMimeData : public QMimeData
{
public:
    EditorMimeData(QByteArray utf8, bool rectangular);

    const QByteArray &utf8() const { return m_utf8; }
    bool rectangular() const { return m_rectangular; }

    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    QByteArray m_utf8;
    bool m_rectangular = false;
};
