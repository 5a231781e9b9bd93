// Modal message boxes with the program's titles and icons.
#include "screens/dialogs/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace korvalis {

void QtMessageBoxes::show(const Message& message) {
    // Only Exclamation gives an icon here, so a Question message shown this way has none. The
    // active window may be null, and then the box has no parent.
    QMessageBox box(message.icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    message.title, message.text, QMessageBox::Ok, QApplication::activeWindow());
    // Application modal blocks input to every window of the program, not just the parent.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

bool QtMessageBoxes::ask(const Message& question) {
    // NoButton starts the box empty, so only the two buttons added below appear.
    QMessageBox box(QMessageBox::Question, question.title, question.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QAbstractButton* yes = box.addButton(QStringLiteral("&Da"), QMessageBox::YesRole);
    QAbstractButton* no = box.addButton(QStringLiteral("&Ne"), QMessageBox::NoRole);
    box.setDefaultButton(static_cast<QPushButton*>(no));
    // Esc or closing the window counts as a click on "Ne", so clickedButton() is `no` and the
    // result is false. Enter alone also answers "Ne".
    box.setEscapeButton(no);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return box.clickedButton() == yes;
}

Answer QtMessageBoxes::askOrCancel(const Message& question) {
    QMessageBox box(QMessageBox::Question, question.title, question.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QAbstractButton* yes = box.addButton(QStringLiteral("&Da"), QMessageBox::YesRole);
    QAbstractButton* no = box.addButton(QStringLiteral("&Ne"), QMessageBox::NoRole);
    QAbstractButton* cancel = box.addButton(QStringLiteral("&Otkaži"), QMessageBox::RejectRole);
    // Unlike ask(), Enter here answers "Da", while Esc and closing the window click "Otkaži".
    box.setDefaultButton(static_cast<QPushButton*>(yes));
    box.setEscapeButton(cancel);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (box.clickedButton() == yes) return Answer::Yes;
    if (box.clickedButton() == no) return Answer::No;
    // Anything but `yes` or `no`, the cancel button included, ends as Cancel.
    return Answer::Cancel;
}

} // namespace korvalis
