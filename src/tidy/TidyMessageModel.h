#pragma once

#include "TidyReport.h"

#include <QAbstractTableModel>
#include <QIcon>

// Tidy's messages as the list's rows: kind (with the error or the other icon), line, column and
// description. A model rather than one item per cell, so that a report of a large page with a
// hundred thousand messages is listed at once.
class TidyMessageModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    TidyMessageModel(const QIcon &errorIcon, const QIcon &otherIcon, QObject *parent = nullptr);

    void setMessages(QList<TidyReport::Message> messages);
    const QList<TidyReport::Message> &messages() const { return m_messages; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<TidyReport::Message> m_messages;
    QIcon m_errorIcon;
    QIcon m_otherIcon;
};
