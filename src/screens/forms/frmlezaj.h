// The bearing screen: lubrication and package size of the support bearings;
// chooses the bearing and the system stiffness, then shows the results.
#pragma once

#include "screens/navigation/Screen.h"

class QComboBox;

namespace korvalis {

class frmlezaj : public Screen {
    Q_OBJECT
  public:
    explicit frmlezaj(ScreenContext& context);
    // EntriesOfCalculation: the calculation's bearing choices in place.
    void refresh(const std::any& carried) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void confirm();

    QComboBox* lubrication_ = nullptr; // Combo1
    QComboBox* package_ = nullptr;     // Combo2
};

} // namespace korvalis
