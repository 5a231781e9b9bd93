// The colours of the verdicts.
#include "screens/forms/VerdictStyle.h"

#include <QPalette>
#include <QWidget>

namespace korvalis {

// Unknown leaves the switch by break and takes the final return, as would any value outside the
// three cases.
QColor verdictColour(Verdict verdict) {
    switch (verdict) {
    case Verdict::Met:
        return QColor(0x1b, 0x7a, 0x2b);
    case Verdict::NotMet:
        return QColor(0xc0, 0x1c, 0x1c);
    case Verdict::Unknown:
        break;
    }
    return QColor(0x60, 0x60, 0x60);
}

void paintVerdict(QWidget* widget, Verdict verdict) {
    // Copies the widget's palette so that only its text colour changes.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, verdictColour(verdict));
    widget->setPalette(palette);
}

} // namespace korvalis
