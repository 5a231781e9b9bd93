// Screen FRMPRIR: dimensions of the flanged ball nut after DIN 69051-5 that
// matches the screw, beside drawings of the nut.
#pragma once

#include "dimensions/DimensionCaptions.h"
#include "dimensions/NutDimensions.h"
#include "screens/forms/DimensionLabels.h"
#include "screens/navigation/Screen.h"

#include <array>

class QGroupBox;
class QLabel;

namespace korvalis {

class SvgPicture;

class FRMPRIR : public Screen {
    Q_OBJECT
  public:
    explicit FRMPRIR(ScreenContext& context);

    // Sets the caption of Frame1 and fills the value labels (Label52..Label69)
    // with the nut the calculation looked up last.
    void refresh(const std::any& carried) override;
    QString frameCaption() const;
    NutDimensions nut() const;
    // The nut report of the nut shown.
    Report report() const;

  private:
    QGroupBox* makeFrame();
    void setNut(const QString& frameCaption, const NutDimensions& values);

    QGroupBox* frame_ = nullptr;
    SvgPicture* front_ = nullptr;
    // Value labels in the order of the nut rows.
    DimensionLabels<NutDimensions, NutDimensionRow, 17> values_{kNutDimensionRows};
};

} // namespace korvalis
