// A GUI-test fixture that takes the existing-screw road: chooser, frmdrugi,
// frmlezaj, and the results screen.
#pragma once

#include "GuiTest.h"

namespace korvalis::testing {

class ExistingScrewRoad : public GuiTest {
  public:
    // The texts typed into frmdrugi, in screen order.
    struct Entries {
        QString d0, hzv, force, distance, fixing;
    };

  protected:
    // Start-up, then the chooser's existing-screw item: ends on frmdrugi.
    void openExistingScrew();
    void enter(const Entries& entries);
    // frmlezaj with oil lubrication and a package of two bearings.
    void chooseBearings();
    // The whole road from start-up to the results screen.
    void toResults(const Entries& entries);

    // Whether a screen of that name exists at all, shown or hidden.
    static bool screenExists(const QString& name);

    static inline const QString kLubrication = QStringLiteral("Podmazivanje uljem");
    static inline const QString kPackage = QStringLiteral("Dva lezaja u paketu");
};

} // namespace korvalis::testing
