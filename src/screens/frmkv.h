// Screen frmkv (placeholder until the screen is built).
#pragma once

#include "screens/Screen.h"
#include "dimensions/CatalogueListings.h"

namespace korvalis {

class frmkv : public Screen {
    Q_OBJECT
public:
    explicit frmkv(ScreenContext& context);

    // Fills the fourteen lists.
    void setListing(const EndListing& listing);
};

} // namespace korvalis
