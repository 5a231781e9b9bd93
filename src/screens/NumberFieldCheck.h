// The check of a number entry: empty stops the confirmation silently, a text
// that reads as 0 or as a negative number is refused with a warning, any
// other number is stored.
#pragma once

#include "screens/MessageBoxes.h"

class QLineEdit;

namespace korvalis {

enum class FieldCheckResult {
    Stored,  // the number was written into its record field
    Empty,   // no characters at all: the confirmation ends without a message
    Refused, // read as 0 or negative: warned, the field emptied and focused
};

class NumberFieldCheck {
public:
    explicit NumberFieldCheck(MessageBoxes& messages) : messages_(messages) {}

    // Reads the field's text with the leading-number parse. On Refused the
    // record field keeps its earlier value.
    FieldCheckResult check(QLineEdit& field, double& target) const;

private:
    MessageBoxes& messages_;
};

} // namespace korvalis
