// An editable drop-down that keeps the typed text exactly.
#include "screens/forms/EditableChoice.h"

namespace korvalis {

EditableChoice::EditableChoice(const QString& name, const QStringList& items, QWidget* parent)
    : QComboBox(parent) {
    setObjectName(name);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // A completer would finish or re-case the typed text; the text must stay as typed.
    setCompleter(nullptr);
    addItems(items);
    setCurrentIndex(-1);
    clearEditText();
}

} // namespace korvalis
