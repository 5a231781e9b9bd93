// Screen frmvret: the screws of the catalogue with their nominal diameter,
// lead, root diameter and dynamic load rating.
#pragma once

#include "dimensions/CatalogueListings.h"
#include "screens/navigation/Screen.h"

class QPushButton;

namespace korvalis {

class ReadOnlyList;

class frmvret : public Screen {
    Q_OBJECT
  public:
    explicit frmvret(ScreenContext& context);

    // Fills the four lists from the listing its transition carries.
    void refresh(const std::any& carried) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void setListing(const ScrewListing& listing);
    void showEndDimensions();

    QPushButton* firstButton_ = nullptr;
    ReadOnlyList* d0_ = nullptr;  // List1
    ReadOnlyList* dj_ = nullptr;  // List2
    ReadOnlyList* hzv_ = nullptr; // List3
    ReadOnlyList* C_ = nullptr;   // List4
};

} // namespace korvalis
