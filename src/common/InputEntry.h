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
    // The drive and motor screen frmpogon, Text1..Text17.
    MovedMass,             // moved mass m
    Inclination,           // axis inclination θ
    GuideFriction,         // friction coefficient of the guideways μ
    FurtherResistance,     // further resistance f
    ScrewEfficiency,       // screw efficiency η
    PreloadTorque,         // preload torque of the nut Tp
    BearingFrictionTorque, // friction torque of the support bearings Tf
    ScrewLength,           // total screw length Lv
    CouplingInertia,       // coupling inertia Jc
    ReductionRatio,        // reduction ratio i
    AccelerationTime,      // acceleration time ta
    StrokesPerMinute,      // strokes per minute N
    MotorRatedTorque,      // motor's rated torque Tn
    MotorPeakTorque,       // motor's peak torque Tmax
    MotorMaxSpeed,         // motor's maximum speed nmax
    RotorInertia,          // motor's rotor inertia Jm
    InertiaRatioLimit,     // admissible ratio of load to rotor inertia
    // The axis' accuracy screen frmtacnost.
    AccuracyClass,    // lead accuracy class
    UsefulTravel,     // useful travel lu
    TemperatureRise,  // temperature rise of the screw ΔT
    TotalScrewLength, // total screw length Lv
    NutKind,          // single or double nut
    PreloadForce,     // preload of the nut Fpr
    AxisMass,         // moved mass m
    Pretension,       // pretensioned shaft
    RequiredAccuracy, // required positioning accuracy
};

} // namespace korvalis
