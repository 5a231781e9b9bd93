// The screens of the program.
#pragma once

namespace korvalis {

enum class ScreenId {
    None, // no screen: the program ends
    Splash,   // frmSplash
    Chooser,  // frmprvi
    Input,    // frmulaz
    DutyCycle, // frmkrit
    Bearings, // frmlezaj
    Results,  // frmizlaz1
    EndDimensions, // frmmere
    Nut,      // FRMPRIR
    Existing, // frmdrugi
    ScrewList, // frmvret
    EndList,  // frmkv
};

} // namespace korvalis
