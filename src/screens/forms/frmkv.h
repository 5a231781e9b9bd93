// Screen frmkv: recommended dimensions of the screw ends at the fixed and at
// the simple support, for every screw of the catalogue.
#pragma once

#include "dimensions/CatalogueListings.h"
#include "screens/navigation/Screen.h"

#include <string>
#include <vector>

class QGridLayout;
class QPushButton;

namespace korvalis {

class ReadOnlyList;

class frmkv : public Screen {
    Q_OBJECT
  public:
    explicit frmkv(ScreenContext& context);

    // Fills the fourteen lists from the listing its transition carries.
    void refresh(const std::any& carried) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    struct Column {
        QString caption;
        QString list;
        std::vector<std::string> EndListing::*entries;
    };

    // One row of column captions and the lists under them, from the given grid row on.
    void addGroup(QGridLayout* grid, int row, const std::vector<Column>& columns);
    QWidget* makeDrawings();
    void setListing(const EndListing& listing);

    QPushButton* firstButton_ = nullptr;
    std::vector<std::pair<ReadOnlyList*, std::vector<std::string> EndListing::*>> lists_;
};

} // namespace korvalis
