// Screen frmlezaj (placeholder until the screen is built).
#pragma once

#include "screens/Screen.h"

namespace korvalis {

class frmlezaj : public Screen {
    Q_OBJECT
public:
    explicit frmlezaj(ScreenContext& context);
};

} // namespace korvalis
