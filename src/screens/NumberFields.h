// The field check of the number entries of a screen: the core stores what it
// accepts; a refused entry is warned and focused with what was typed kept.
#pragma once

#include "design/InputRules.h"

#include <map>
#include <span>
#include <string>

class QLineEdit;

namespace korvalis {

struct ScreenContext;

// fields[k] is the line edit of rules[k]. Returns true when every entry was
// stored; false when an empty entry ended the check silently or a refused one
// was warned ("Nepravilno unet podatak. Ponoviti upis !") and focused, its
// text kept and selected so that typing replaces it.
bool storeNumberFields(ScreenContext& context, std::span<const NumberField> rules,
                       std::span<QLineEdit* const> fields);

// Puts the focus on an entry to correct, its text kept and selected.
void focusToCorrect(QLineEdit* field);

// The texts of the entries as typed, by entry, for the calculation sheet.
std::map<InputEntry, std::string> typedEntries(std::span<const NumberField> rules,
                                               std::span<QLineEdit* const> fields);

} // namespace korvalis
