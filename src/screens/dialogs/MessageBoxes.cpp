// The two kinds of message the program shows.
#include "screens/dialogs/MessageBoxes.h"

namespace korvalis {

Message warningMessage(const QString& text) {
    return Message{text, QStringLiteral("Upozorenje"), MessageIcon::Exclamation};
}

Message noticeMessage(const QString& text) {
    return Message{text, QStringLiteral("KORVALIS"), MessageIcon::None};
}

} // namespace korvalis
