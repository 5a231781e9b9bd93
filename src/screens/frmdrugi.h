// Screen frmdrugi (placeholder until the screen is built).
#pragma once

#include "screens/Screen.h"

namespace korvalis {

class frmdrugi : public Screen {
    Q_OBJECT
public:
    explicit frmdrugi(ScreenContext& context);
};

} // namespace korvalis
