// An editable drop-down: the user picks an item or types any text, and the
// text is taken exactly as it stands (no completion, no insertion).
#pragma once

#include <QComboBox>
#include <QStringList>

namespace korvalis {

class EditableChoice : public QComboBox {
    Q_OBJECT
public:
    // Opens with an empty text; the items in the given order.
    EditableChoice(const QString& name, const QStringList& items, QWidget* parent);
};

} // namespace korvalis
