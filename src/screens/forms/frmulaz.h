// The input screen of a new design: seven number fields and three choices,
// checked and stored in the design record, then the first sizing of the screw.
#pragma once

#include "screens/navigation/Screen.h"

#include <array>

class QComboBox;
class QLineEdit;

namespace korvalis {

class frmulaz : public Screen {
    Q_OBJECT
  public:
    explicit frmulaz(ScreenContext& context);
    // EntriesOfCalculation: the entries of the calculation's new design in place.
    void refresh(const std::any& carried) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildFrame();
    QWidget* sketch(const QString& name, const QString& resource, const QString& caption);
    void confirm();
    QWidget* entryOf(InputEntry entry) const;

    std::array<QLineEdit*, 7> texts_{}; // Text1..Text7
    QComboBox* conditions_ = nullptr;   // Combo1
    QComboBox* mounting_ = nullptr;     // Combo2
    QComboBox* fixing_ = nullptr;       // Combo3
};

} // namespace korvalis
