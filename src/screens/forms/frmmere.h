// Screen frmmere: recommended dimensions of the two machined ends of the
// screw, beside drawings of both ends.
#pragma once

#include "dimensions/DimensionCaptions.h"
#include "dimensions/EndDimensions.h"
#include "screens/forms/DimensionLabels.h"
#include "screens/navigation/Screen.h"

#include <array>

class QLabel;

namespace korvalis {

class frmmere : public Screen {
    Q_OBJECT
  public:
    explicit frmmere(ScreenContext& context);

    // Fills the value labels (Label18..Label34) with the ends the
    // calculation looked up last.
    void refresh(const std::any& carried) override;
    // The values as the screen shows them now.
    EndDimensions dimensions() const;
    // The screw-end report of the dimensions shown.
    Report report() const;

  private:
    QWidget* makeFrame();
    QWidget* makeDrawings();
    void setDimensions(const EndDimensions& values);

    // Value labels in the order of the end-dimension rows.
    DimensionLabels<EndDimensions, EndDimensionRow, 17> values_{kEndDimensionRows};
};

} // namespace korvalis
