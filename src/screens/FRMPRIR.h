// Screen FRMPRIR (placeholder until the screen is built).
#pragma once

#include "screens/Screen.h"
#include "dimensions/NutDimensions.h"

namespace korvalis {

class FRMPRIR : public Screen {
    Q_OBJECT
public:
    explicit FRMPRIR(ScreenContext& context);

    // Sets the caption of Frame1 and fills the value labels (Label52..Label69).
    void setNut(const QString& frameCaption, const NutDimensions& values);
    QString frameCaption() const;
    NutDimensions nut() const;
};

} // namespace korvalis
