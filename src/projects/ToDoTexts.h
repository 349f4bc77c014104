#pragma once

#include <QString>
#include <QStringList>

// The texts the to-do notebook inserts: the list header, the smileys and the section marks.
namespace ToDoTexts {

// The header "Создать заголовок To Do листа" inserts, as its three pieces in order.
QStringList headerPieces();

// The smiley items, "text - meaning", and the section-mark items likewise.
QStringList smileItems();
QStringList sectionMarkItems();
// The hint of the last smiley item.
QString imhoHint();

// What an item inserts: its caption up to the first blank (":\\ - нерешительность" gives ":\\").
QString insertedPart(const QString &caption);

} // namespace ToDoTexts
