// Every message box of the program goes through this interface, so that the
// tests can answer them. All messages carry an OK button only.
#pragma once

#include <QString>

namespace korvalis {

enum class MessageIcon { None, Exclamation };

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

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the message and returns when the user has closed it.
    virtual void show(const Message& message) = 0;
};

} // namespace korvalis
