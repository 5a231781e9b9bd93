// Screen frmkv (placeholder until the screen is built).
#pragma once

#include "screens/Screen.h"

namespace korvalis {

class frmkv : public Screen {
    Q_OBJECT
public:
    explicit frmkv(ScreenContext& context);
};

} // namespace korvalis
