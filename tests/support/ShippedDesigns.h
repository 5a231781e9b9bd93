// New designs on the shipped catalogue that tests and benchmarks share.
#pragma once

#include "calculation/Calculation.h"
#include "catalogue/CatalogueNames.h"
#include "common/NumberText.h"
#include "design/Constants.h"
#include "design/DutyLoad.h"
#include "design/InputRules.h"
#include "record/DesignRecord.h"

#include <cstdint>
#include <string>

namespace korvalis::testing {

// What a design engineer enters for a new design.
struct NewDesign {
    std::string mounting; // uu, uo, oo, us
    double Lf, Qmax, Vsbh, Ln;
    DutyCycle duty;
    double Lh, fw;
    std::int16_t kFiks = 4; // both bearings fixed axially
    double S = 3;           // desired safety factor, the input screen's default
};

// The record as the input screen leaves it for the design (the first of a run).
inline DesignRecord inputsOf(const NewDesign& d) {
    DesignRecord r;
    r.tipOslonca = d.mounting;
    r.Lf = d.Lf;
    r.Qmax = d.Qmax;
    r.Vsbh = d.Vsbh;
    r.Ln = d.Ln;
    r.Lh = d.Lh;
    r.fw = d.fw;
    r.kFiks = d.kFiks;
    r.fiksniTekst = d.kFiks == 4 ? "oba" : "jedan";
    r.stepenSig = d.S;
    return r;
}

// The stroke of the designs [mm].
inline constexpr double kStroke = 1000;

// The design as typed on the input screen, with the stroke 1000 mm (it and
// the nut fit between supports 1100 mm or more apart); its numbers in the
// decimal separator given.
inline NewDesignEntries entriesOf(const NewDesign& d, std::string_view separator = ".") {
    auto typed = [&](double value) { return formatNumber(value, separator); };
    NewDesignEntries e;
    e.numbers = {typed(kStroke), typed(d.Vsbh), typed(d.Qmax), typed(d.Lf),
                 typed(d.Ln),    typed(d.Lh),   typed(d.S)};
    const double factors[] = {kFwSmoothRunning, kFwUsualConditions, kFwWithImpacts};
    for (std::size_t k = 0; k < kOperatingConditions.size(); ++k)
        if (d.fw == factors[k]) e.conditions = kOperatingConditions[k];
    for (std::size_t k = 0; k < kMountingTypes.size(); ++k)
        if (d.mounting == tables::tiposlon::codes[k]) e.mounting = kMountingTypes[k];
    e.fixing = d.kFiks == kBothBearingsFixed ? "oba" : "jedan";
    return e;
}

inline DutyCycle oneRegime(const char* load, const char* speed) {
    return {{{load, speed, "100"}, {}, {}, {}, {}, {}}};
}

// The complete design checked by hand: Qmax 1500 daN, Lf 1200 mm, Ln 1400 mm,
// Vsbh 10000 mm/min, Lh 20000 h, "Uobicajeni uslovi rada" (fw 1.5), "uo", both
// bearings fixed; duty cycle (400 daN, 5000 mm/min, 20 %), (800, 1000, 50),
// (1500, 200, 30). It ends on 40x10 with bearing AKL 30-62-15 (oil, three),
// Rsis 258.16 N/um.
inline const NewDesign kHandCheckedDesign{
    "uo",  1200, 1500,
    10000, 1400, DutyCycle{{{"400", "5000", "20"}, {"800", "1000", "50"}, {"1500", "200", "30"}, {}, {}, {}}},
    20000, 1.5};

// Its record as entered, with the stroke 1000 mm and the safety factor 3.
inline DesignRecord handCheckedInputs() {
    DesignRecord r = inputsOf(kHandCheckedDesign);
    r.Hmax = kStroke;
    r.stepenSig = 3;
    return r;
}

} // namespace korvalis::testing
