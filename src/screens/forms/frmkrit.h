// The duty-cycle screen: up to six regimes of load, slide speed and share of
// the working time; checks the screw against them and the desired life.
#pragma once

#include "screens/navigation/Screen.h"

#include <array>

class QLineEdit;

namespace korvalis {

class frmkrit : public Screen {
    Q_OBJECT
  public:
    explicit frmkrit(ScreenContext& context);
    // EntriesOfCalculation: the calculation's duty cycle in place.
    void refresh(const std::any& carried) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildFrame();
    void confirm();

    std::array<QLineEdit*, 18> texts_{}; // Text1..Text18: loads, speeds, shares
};

} // namespace korvalis
