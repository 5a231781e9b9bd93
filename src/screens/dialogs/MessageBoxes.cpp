// The kinds of message the program shows.
#include "screens/dialogs/MessageBoxes.h"

namespace korvalis {

Message warningMessage(const QString& text) {
    return Message{text, QStringLiteral("Upozorenje"), MessageIcon::Exclamation};
}

Message noticeMessage(const QString& text) {
    return Message{text, QStringLiteral("KORVALIS"), MessageIcon::None};
}

Message questionMessage(const QString& text) {
    return Message{text, QStringLiteral("KORVALIS"), MessageIcon::Question};
}

} // namespace korvalis
