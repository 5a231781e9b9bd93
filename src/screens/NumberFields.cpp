// The field check of the number entries of a screen, and the focus on an entry to correct.
#include "screens/NumberFields.h"

#include "screens/MessageBoxes.h"
#include "screens/ScreenContext.h"

#include <QLineEdit>

#include <string>
#include <vector>

namespace korvalis {

bool storeNumberFields(ScreenContext& context, std::span<const NumberField> rules, std::span<QLineEdit* const> fields) {
    std::vector<std::string> texts;
    // texts[k] holds the text of fields[k], so it lines up with rules[k] in the order the core
    // reads them.
    for (QLineEdit* field : fields) texts.push_back(field->text().toStdString());
    const Outcome<NumberEntriesResult> outcome =
        storeNumberEntries(context.record, rules, texts, context.catalogue.decimalSeparator);
    // Any reason other than NotPositive ends here with the core's verdict, with no message and no
    // change of focus.
    if (outcome.reason != NumberEntriesResult::NotPositive) return outcome.done();
    context.messages.show(warningMessage(QString::fromStdString(outcome.message)));
    // The refused entry is matched by its InputEntry, not its position, and the first rule naming
    // it gets the focus. If no rule names it, nothing is focused but false is still returned.
    for (std::size_t k = 0; k < rules.size(); ++k) {
        if (rules[k].entry != outcome.entry) continue;
        focusToCorrect(fields[k]);
        break;
    }
    return false;
}

void focusToCorrect(QLineEdit* field) {
    field->setFocus();
    field->selectAll();
}

std::map<InputEntry, std::string> typedEntries(std::span<const NumberField> rules,
                                               std::span<QLineEdit* const> fields) {
    std::map<InputEntry, std::string> typed;
    // Stops at the shorter span. A repeated entry keeps the text of its last field.
    for (std::size_t k = 0; k < rules.size() && k < fields.size(); ++k)
        typed[rules[k].entry] = fields[k]->text().toStdString();
    return typed;
}

} // namespace korvalis
