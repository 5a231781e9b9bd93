// The one piece of calculation state that all screens and steps share.
// Fields are declared in the order the calculation documents list them;
// every number starts at 0 and every text empty, and nothing resets them.
#pragma once

#include <cstdint>
#include <string>

namespace korvalis {

struct DesignRecord {
    double fw = 0;            // operating-conditions factor 1.2 / 1.5 / 2.0
    std::string tipOslonca;   // mounting code "uu", "uo", "oo", "us"
    double Hmax = 0;          // maximum slide stroke [mm]
    double Vsbh = 0;          // rapid-traverse slide speed [mm/min]
    double Qmax = 0;          // maximum axial compressive force [daN]
    double Lf = 0;            // unsupported length, buckling [mm]
    double djF = 0;           // root diameter chosen by buckling [mm]
    double djN = 0;           // root diameter chosen by critical speed [mm]
    double djC = 0;           // root diameter listed with the first adequate nut [mm]
    double d0 = 0;            // nominal diameter [mm]
    double hzv = 0;           // lead [mm]
    double ki = 0;            // nut-stiffness coefficient
    double i = 0;             // nut-stiffness count
    double C = 0;             // dynamic load rating [N]
    double Ln = 0;            // distance between supports [mm]
    double nbh = 0;           // rapid-traverse screw speed [o/min]
    double Cp = 0;            // required dynamic load capacity [N]
    double Lh = 0;            // desired life [h]
    double dj = 0;            // root diameter [mm]
    double Rnt = 0;           // theoretical nut stiffness [N/um]
    double Rn = 0;            // nut stiffness used further [N/um]
    double Rs = 0;            // screw-shaft stiffness [N/um]
    double d = 0;             // bearing-seat diameter, later the bearing bore [mm]
    std::string podmazivanje; // "ulje" or "mast"
    std::string brojLezaja;   // "dva", "tri" or "cetiri"
    double De = 0;            // bearing outer diameter [mm]
    double B = 0;             // bearing width [mm]
    double d1 = 0;            // bearing shoulder diameters [mm]
    double d2 = 0;
    double De1 = 0;
    double De2 = 0;
    double ngr = 0;          // bearing limiting speed [o/min]
    std::string oznaka;      // bearing designation
    double Rl = 0;           // bearing-package stiffness [N/um]
    double Rsis = 0;         // system stiffness, cut to two decimals [N/um]
    std::string kriterijum;  // "1" buckling, "2" critical speed
    double stepenSig = 0;    // desired safety factor
    std::int16_t kFiks = 0;  // 1: one bearing fixed axially, 4: both
    std::string fiksniTekst; // "jedan" or "oba"

    bool operator==(const DesignRecord&) const = default;
};

} // namespace korvalis
