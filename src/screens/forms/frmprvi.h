// The chooser: new design, stiffness check of an existing screw, the
// catalogue's list of screws, or a calculation saved in a design file.
#pragma once

#include "screens/navigation/Screen.h"

class QComboBox;

namespace korvalis {

class frmprvi : public Screen {
    Q_OBJECT
  public:
    explicit frmprvi(ScreenContext& context);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void confirm();

    QComboBox* choice_ = nullptr;
};

} // namespace korvalis
