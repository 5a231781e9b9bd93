// Modal message boxes with the program's titles and icons.
#include "screens/dialogs/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace korvalis {

void QtMessageBoxes::show(const Message& message) {
    QMessageBox box(message.icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    message.title, message.text, QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace korvalis
