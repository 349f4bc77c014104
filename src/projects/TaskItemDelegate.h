#pragma once

#include <QStyledItemDelegate>

// How the task list shows and edits its cells: a choice list for the status and the priority, a
// number box for the completion, drawn as a bar that turns from blue to orange at 70 % and to
// green at 90 %.
class TaskItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The bar's colour for a completion.
    static QColor barColor(int completion);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};
