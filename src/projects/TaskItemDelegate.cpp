/*
 * Draws and edits the task table's cells by column: the handle column gets three grip lines over
 * the normal cell, the completion column a framed bar with its percentage, and other columns the
 * base class drawing. Status and priority are edited in combo boxes whose item index is the stored
 * number, completion in a 0 to 100 spin box. setEditorData and setModelData tell the editors apart
 * by their type and pass that number through the edit role, leaving any other editor to the base
 * class.
 */
#include "TaskItemDelegate.h"

#include "TaskTableModel.h"

#include <QComboBox>
#include <QPainter>
#include <QSpinBox>

// Thresholds are inclusive: 90 and above is green, 70 to 89 orange, anything lower blue, so 69
// gives blue and 70 gives orange.
QColor TaskItemDelegate::barColor(int completion)
{
    if (completion >= 90)
        return QColor(0x2E, 0xA0, 0x43);
    if (completion >= 70)
        return QColor(0xF0, 0x8C, 0x00);
    return QColor(0x3A, 0x78, 0xD8);
}

void TaskItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.column() == TaskTableModel::Handle) {
        QStyledItemDelegate::paint(painter, option, index);
        // Three short lines: where the row is taken to drag it.
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        // The lines are inset 5 pixels on each side and drawn at the vertical centre and 3 pixels
        // above and below it.
        const QRect r = option.rect.adjusted(5, 0, -5, 0);
        for (int i = -1; i <= 1; ++i)
            painter->drawLine(r.left(), r.center().y() + 3 * i, r.right(), r.center().y() + 3 * i);
        painter->restore();
        return;
    }
    if (index.column() != TaskTableModel::Completion) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The cell's own style, background and selection included, is prepared from the real index and
    // its text dropped; the base class then gets an invalid index, so it has no model text to draw
    // under the bar.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    QStyledItemDelegate::paint(painter, background, QModelIndex());
    const int completion = index.data(Qt::EditRole).toInt();
    const QRect frame = option.rect.adjusted(2, 3, -2, -3);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->drawRect(frame.adjusted(0, 0, -1, -1));
    QRect bar = frame.adjusted(1, 1, -1, -1);
    // Integer scaling of the inner width: 80 pixels at 45 % gives 36; 0 gives an empty bar and 100
    // the full inner width.
    bar.setWidth(bar.width() * completion / 100);
    painter->fillRect(bar, barColor(completion));
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(frame, Qt::AlignCenter, QString::number(completion) + u'%');
    painter->restore();
}

QWidget *TaskItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    switch (index.column()) {
    case TaskTableModel::Status:
    case TaskTableModel::Priority: {
        auto *box = new QComboBox(parent);
        // The combo's item order matches the enum values, so item index 2 is status InProgress or
        // priority Normal.
        box->addItems(index.column() == TaskTableModel::Status ? TaskTableModel::statusTexts()
                                                               : TaskTableModel::priorityTexts());
        return box;
    }
    case TaskTableModel::Completion: {
        auto *spin = new QSpinBox(parent);
        spin->setRange(0, 100);
        spin->setSuffix(QStringLiteral("%"));
        return spin;
    }
    default:
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
}

void TaskItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QComboBox *>(editor))
        box->setCurrentIndex(index.data(Qt::EditRole).toInt());
    else if (auto *spin = qobject_cast<QSpinBox *>(editor))
        spin->setValue(index.data(Qt::EditRole).toInt());
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void TaskItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // The model clamps each number to its field's range, so no range check is made here.
    if (auto *box = qobject_cast<QComboBox *>(editor))
        model->setData(index, box->currentIndex(), Qt::EditRole);
    else if (auto *spin = qobject_cast<QSpinBox *>(editor))
        model->setData(index, spin->value(), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}
