// Screen frmdrugi: the screw, force, support distance and axial fixing of an
// existing catalogue screw whose stiffness is to be checked.
#pragma once

#include "common/InputEntry.h"
#include "screens/navigation/Screen.h"

#include <array>

class QComboBox;
class QLineEdit;

namespace korvalis {

class frmdrugi : public Screen {
    Q_OBJECT
  public:
    explicit frmdrugi(ScreenContext& context);
    // EntriesOfCalculation: the calculation's existing screw in place.
    void refresh(const std::any& carried) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void confirm();
    QWidget* entryOf(InputEntry entry) const;

    std::array<QLineEdit*, 4> fields_{};
    QComboBox* fixing_ = nullptr;
};

} // namespace korvalis
