// How a verdict looks on screen, the same on every screen: met in green, not
// met in red, not possible in grey. The mark and the word that say the same
// without colour are the sheet's (reports/CalculationSheet.h).
#pragma once

#include "common/Verdict.h"

#include <QColor>

class QWidget;

namespace korvalis {

QColor verdictColour(Verdict verdict);

// The widget's text in the colour of the verdict.
void paintVerdict(QWidget* widget, Verdict verdict);

} // namespace korvalis
