// Access keys ("&" in a caption): the letters a window's captions take, and
// keys given to the labels of entries that have none.
#pragma once

#include <QChar>
#include <QList>
#include <QString>

class QWidget;

namespace korvalis {

// The access key of a caption, upper case, or a null QChar ("&&" is an ampersand).
QChar accessKey(const QString& caption);

// Every caption of the window that carries an access key: buttons, check
// boxes, frames, and labels that name an entry (a buddy), with the widget.
struct AccessKeyOwner {
    QChar key;
    QWidget* owner;
};
QList<AccessKeyOwner> accessKeys(QWidget* window);

// Gives each label of an entry that has no access key the first letter of
// its caption (the first letters of words before the others) that no other
// caption of the window takes. A caption without such a letter stays as it is.
void giveEntriesAccessKeys(QWidget* window);

} // namespace korvalis
