// Every message box of the program goes through this interface, so that the
// tests can answer them. All messages carry an OK button only, but for the
// questions, which carry "Da" and "Ne", and "Otkaži" where the user may stay.
#pragma once

#include <QString>

namespace korvalis {

enum class MessageIcon { None, Exclamation, Question };

struct Message {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;

    bool operator==(const Message&) const = default;
};

// A warning: title "Upozorenje", exclamation icon.
Message warningMessage(const QString& text);
// A plain notice: the program's title "KORVALIS", no icon.
Message noticeMessage(const QString& text);
// A question: the program's title "KORVALIS", question icon.
Message questionMessage(const QString& text);

enum class Answer { Yes, No, Cancel };

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // Shows the message and returns when the user has closed it.
    virtual void show(const Message& message) = 0;
    // Asks the question and returns whether the user answered "Da"; closing
    // the box answers "Ne".
    virtual bool ask(const Message& question) = 0;
    // Asks the question with "&Da", "&Ne" and "&Otkaži"; closing the box
    // (Esc) answers "Otkaži".
    virtual Answer askOrCancel(const Message& question) = 0;
};

} // namespace korvalis
