// Screen FRMPRIR (placeholder until the screen is built).
#pragma once

#include "screens/Screen.h"

namespace korvalis {

class FRMPRIR : public Screen {
    Q_OBJECT
public:
    explicit FRMPRIR(ScreenContext& context);
};

} // namespace korvalis
