// Screen frmvret (placeholder until the screen is built).
#pragma once

#include "screens/Screen.h"
#include "dimensions/CatalogueListings.h"

namespace korvalis {

class frmvret : public Screen {
    Q_OBJECT
public:
    explicit frmvret(ScreenContext& context);

    // Fills the four lists.
    void setListing(const ScrewListing& listing);
};

} // namespace korvalis
