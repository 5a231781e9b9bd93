// An editable drop-down: the user picks an item or types any text, and the
// text is taken exactly as it stands (no completion, no insertion).
#pragma once

#include <QComboBox>
#include <QStringList>

#include <array>

namespace korvalis {

class EditableChoice : public QComboBox {
    Q_OBJECT
  public:
    // Opens with an empty text; the items in the given order.
    EditableChoice(const QString& name, const QStringList& items, QWidget* parent);

    // The items of a core list of choices (UTF-8 texts).
    template <std::size_t N> static QStringList items(const std::array<const char*, N>& texts) {
        QStringList list;
        for (const char* t : texts)
            list << QString::fromUtf8(t);
        return list;
    }
};

} // namespace korvalis
