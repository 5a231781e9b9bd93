// Screen frmmere (placeholder until the screen is built).
#pragma once

#include "screens/Screen.h"
#include "dimensions/EndDimensions.h"

namespace korvalis {

class frmmere : public Screen {
    Q_OBJECT
public:
    explicit frmmere(ScreenContext& context);

    // Fills the value labels (Label18..Label34).
    void setDimensions(const EndDimensions& values);
    // The values as the screen shows them now.
    EndDimensions dimensions() const;
};

} // namespace korvalis
