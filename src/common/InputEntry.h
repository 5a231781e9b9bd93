// The entries of the input screens, named for the core: a refusal says which
// entry it concerns, and the screen puts the focus there.
#pragma once

namespace korvalis {

enum class InputEntry {
    None,                // the refusal concerns no single entry
    Stroke,              // maximum slide stroke Hmax (frmulaz Text1)
    RapidTraverseSpeed,  // slide speed in rapid traverse Vsbh (frmulaz Text2)
    AxialForce,          // maximum axial force Qmax (frmulaz Text3, frmdrugi Text3)
    UnsupportedLength,   // unsupported length Lf (frmulaz Text4)
    SupportDistance,     // distance between supports Ln (frmulaz Text5, frmdrugi Text4)
    Life,                // desired life Lh (frmulaz Text6)
    SafetyFactor,        // desired safety factor (frmulaz Text7)
    OperatingConditions, // operating conditions, fw (frmulaz Combo1)
    MountingType,        // mounting arrangement, tipOslonca (frmulaz Combo2)
    AxialFixing,         // axially fixed bearings, kFiks (frmulaz Combo3, frmdrugi Combo1)
    NominalDiameter,     // nominal diameter d0 of an existing screw (frmdrugi Text1)
    Lead,                // lead hzv of an existing screw (frmdrugi Text2)
    Lubrication,         // lubrication of the support bearings, podmazivanje (frmlezaj Combo1)
    BearingPackage,      // bearings in the package, brojLezaja (frmlezaj Combo2)
};

} // namespace korvalis
