// Screen frmmere (placeholder until the screen is built).
#pragma once

#include "screens/Screen.h"

namespace korvalis {

class frmmere : public Screen {
    Q_OBJECT
public:
    explicit frmmere(ScreenContext& context);
};

} // namespace korvalis
