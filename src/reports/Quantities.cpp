// The quantities of the calculation, each registered once.
#include "reports/Quantities.h"

#include "catalogue/CatalogueNames.h"
#include "common/NumberText.h"
#include "design/BearingRatings.h"
#include "design/Constants.h"
#include "drive/DriveConstants.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace korvalis {
namespace {

// Shared texts: kEntered, kChosen and kConstant fill the formula column of quantities that are
// read in, chosen or fixed rather than computed, and the other four are units reused by many
// entries.
constexpr const char* kEntered = "uneto";
constexpr const char* kChosen = "izabrano";
constexpr const char* kConstant = "konstanta";
constexpr const char* kPerMinute = "o/min";
constexpr const char* kStiffness = "N/µm";
constexpr const char* kTorque = "N·m";
constexpr const char* kInertia = "kg·m²";

// The named constants a text may write out, by their names in the code.
#define KORVALIS_NAMED(name)                                                                                 \
    { #name, double(name) }
// Each constant's identifier, spelled as in the code because the macro stringizes it, is paired
// with its value as a double, so a text writes "{kCubeRoot}" and namedConstant finds it by that
// spelling. A name that a text uses but this table lacks makes expandFormula fail and describe
// throw.
const std::pair<std::string_view, double> kNamedConstants[] = {
    KORVALIS_NAMED(kModulusOfElasticity),
    KORVALIS_NAMED(kPiOfCrossSection),
    KORVALIS_NAMED(kNutStiffnessInUse),
    KORVALIS_NAMED(kNutStiffnessFactor),
    KORVALIS_NAMED(kNewtonsPerDecanewton),
    KORVALIS_NAMED(kBucklingFactor),
    KORVALIS_NAMED(kSafetyOfBucklingFactor),
    KORVALIS_NAMED(kStaticSafetyWithoutImpact),
    KORVALIS_NAMED(kStaticSafetyWithImpact),
    KORVALIS_NAMED(kPermissibleShaftStressArea),
    KORVALIS_NAMED(kPermissibleShaftStress),
    KORVALIS_NAMED(kCriticalSpeedFactor),
    KORVALIS_NAMED(kOneBearingFixed),
    KORVALIS_NAMED(kBothBearingsFixed),
    KORVALIS_NAMED(kCircleInertiaDivisor),
    KORVALIS_NAMED(kCubeRoot),
    KORVALIS_NAMED(kFourthRoot),
    KORVALIS_NAMED(kMillimetresPerMetre),
    KORVALIS_NAMED(kMinutesPerHour),
    KORVALIS_NAMED(kRevolutionsPerLifeUnit),
    KORVALIS_NAMED(kPercent),
    KORVALIS_NAMED(kMicrometresPerMillimetre),
    KORVALIS_NAMED(kHundredths),
    KORVALIS_NAMED(kPackageRatingExponent),
    KORVALIS_NAMED(kCylinderInertiaDivisor),
    KORVALIS_NAMED(kMetresPerMillimetre),
    KORVALIS_NAMED(kSecondsPerMinute),
};
#undef KORVALIS_NAMED

// One row of the registry. All four texts pass through expandFormula in describe, so each may hold
// placeholders; an empty symbol marks a quantity printed without one, such as the catalogue or a
// chosen screw.
struct Registered {
    Quantity quantity;
    const char* symbol;
    const char* description;
    const char* formula;
    const char* unit;
};

using Q = Quantity;

// Symbols, descriptions, formulas and units may hold "{j}" and named
// constants (expandFormula).
const Registered kQuantities[] = {
    {Q::Catalogue, "", "Katalog", "", ""},
    {Q::Stroke, "Hmax", "Maksimalni hod klizača", kEntered, "mm"},
    {Q::RapidTraverseSpeed, "Vs(bh)", "Brzina klizača u brzom hodu", kEntered, "mm/min"},
    {Q::AxialForce, "Qmax", "Maksimalna aksijalna sila", kEntered, "daN"},
    {Q::UnsupportedLength, "Lf", "Neoslonjena dužina za kriterijum izvijanja", kEntered, "mm"},
    {Q::SupportDistance, "Ln", "Rastojanje između oslonaca", kEntered, "mm"},
    {Q::Life, "Lh", "Željeni radni vek", kEntered, "h"},
    {Q::SafetyFactor, "S", "Željeni stepen sigurnosti protiv izvijanja", kEntered, ""},
    {Q::OperatingFactor, "fw", "Faktor uslova rada", kChosen, ""},
    {Q::MountingCode, "tip", "Tip uležištenja ({mountingCodes})", kChosen, ""},
    {Q::FixingFactor, "kFiks",
     "Faktor aksijalnog fiksiranja: {kOneBearingFixed} jedan, {kBothBearingsFixed} oba ležaja", kChosen, ""},
    {Q::RegimeLoad, "Q{j}", "Opterećenje režima {j}", kEntered, "daN"},
    {Q::RegimeSpeed, "Vs{j}", "Brzina klizača u režimu {j}", kEntered, "mm/min"},
    {Q::RegimeShare, "q{j}", "Udeo režima {j} u radnom vremenu", kEntered, "%"},
    {Q::NominalDiameter, "d0", "Nazivni prečnik vretena", kEntered, "mm"},
    {Q::Lead, "hzv", "Korak vretena", kEntered, "mm"},

    {Q::BucklingCoefficient, "λf", "Koeficijent izvijanja tipa uležištenja", "iz kataloga (tiposlon)", ""},
    {Q::CriticalSpeedCoefficient, "λn", "Koeficijent kritičnog broja obrtaja tipa uležištenja",
     "iz kataloga (tiposlon)", ""},
    {Q::BucklingRootDiameter, "djminF", "Najmanji prečnik jezgra na izvijanje",
     "{kBucklingFactor} · (S / {kSafetyOfBucklingFactor})^({kFourthRoot:1/}) · (Lf² · Qmax / "
     "λf)^({kFourthRoot:1/})",
     "mm"},
    {Q::BucklingScrew, "", "Vreteno na izvijanje", "prvo vreteno sa dj ≥ djminF", ""},
    {Q::BucklingDj, "djF", "Prečnik jezgra vretena na izvijanje", "iz kataloga (vretena)", "mm"},
    {Q::RapidScrewSpeed, "nbh", "Broj obrtaja u brzom hodu, korakom vretena na izvijanje", "Vs(bh) / hzv",
     kPerMinute},
    {Q::CriticalRootDiameter, "djminN", "Najmanji prečnik jezgra za kritični broj obrtaja",
     "(Ln / {kMillimetresPerMetre})² · nbh · {kCriticalSpeedFactor} / λn²", "mm"},
    {Q::CriticalSpeedDj, "djN", "Prečnik jezgra prvog vretena sa dj ≥ djminN", "iz kataloga (vretena)", "mm"},
    {Q::Criterion, "kriterijum", "Merodavni kriterijum: 1 izvijanje, 2 kritični broj obrtaja",
     "2 kada je djN > djF", ""},
    {Q::SizedScrew, "", "Vreteno posle izbora", "", ""},

    {Q::RegimeScrewSpeed, "n{j}", "Broj obrtaja vretena u režimu {j}", "Vs{j} / hzv", kPerMinute},
    {Q::MeanSpeed, "nm", "Srednji broj obrtaja", "Σ nj · qj / {kPercent}", kPerMinute},
    {Q::MeanLoad, "Qm", "Srednje ekvivalentno opterećenje",
     "(Σ Qj³ · nj · qj / (nm · {kPercent}))^({kCubeRoot:1/})", "daN"},
    {Q::LifeRevolutions, "L", "Radni vek u milionima obrtaja",
     "nm · {kMinutesPerHour} · Lh / {kRevolutionsPerLifeUnit:10^}", "{kRevolutionsPerLifeUnit:10^} o"},
    {Q::RequiredCapacity, "Cp", "Potrebna dinamička nosivost",
     "L^({kCubeRoot:1/}) · Qm · fw · {kNewtonsPerDecanewton}", "N"},
    {Q::NutByCapacity, "", "Navrtka nađena po nosivosti Ca", "prva navrtka sa Ca > Cp (Navrtke)", ""},
    {Q::NutCapacity, "Ca", "Dinamička nosivost navrtke nađene po nosivosti Ca", "iz kataloga (Navrtke)", "N"},
    {Q::NutDj, "djC", "Prečnik jezgra vretena navrtke nađene po nosivosti Ca", "iz kataloga (Navrtke)", "mm"},
    {Q::GoverningDj, "djmer", "Merodavni prečnik jezgra", "", "mm"},
    {Q::Reselected, "", "Ponovni izbor po navrtki nađenoj po nosivosti Ca", "da kada je djC > djmer", ""},
    {Q::ScrewAfterNut, "", "Vreteno posle izbora navrtke", "prvo vreteno sa dj ≥ djC", ""},
    {Q::CapacityAtLeadAfterNut, "Cp(hzv)", "Potrebna nosivost na sopstvenom koraku tog vretena",
     "Cp sa nj = Vsj / hzv", "N"},
    {Q::Moved, "", "Zamenjeno drugim vretenom", "po pravilu izbora vretena", ""},
    {Q::ChoiceRule, "", "Pravilo izbora vretena", "od vretena posle izbora naviše", ""},
    {Q::ChosenScrew, "", "Izabrano vreteno d0 x hzv", "", ""},
    {Q::ChosenDj, "dj", "Prečnik jezgra izabranog vretena", "iz kataloga (vretena)", "mm"},
    {Q::ChosenRating, "C", "Dinamička nosivost izabranog vretena", "iz kataloga (vretena)", "N"},
    {Q::CapacityAtLeadOfChosen, "Cp(hzv)", "Potrebna nosivost na koraku izabranog vretena",
     "Cp sa nj = Vsj / hzv", "N"},
    {Q::MeanSpeedOfChosen, "nm(hzv)", "Srednji broj obrtaja na koraku izabranog vretena",
     "nm sa nj = Vsj / hzv", kPerMinute},
    {Q::ChosenNut, "", "Navrtka izabranog vretena", "ista d0 i hzv (Navrtke)", ""},
    {Q::NutStaticRating, "C0a", "Statička nosivost navrtke izabranog vretena", "iz kataloga (Navrtke)", "N"},
    {Q::MaximumAxialLoad, "Fmax", "Najveće aksijalno opterećenje", "{kNewtonsPerDecanewton} · max(Qmax, Qj)",
     "N"},
    {Q::StaticSafety, "fs", "Statička sigurnost navrtke", "C0a / Fmax", ""},
    {Q::PermissibleShaftLoad, "Fdop,t", "Dozvoljeno opterećenje vretena (tečenje)",
     "{kPermissibleShaftStressArea} · dj²", "N"},

    {Q::NutCoefficient, "ki", "Koeficijent krutosti navrtke", "iz kataloga (vretena)", ""},
    {Q::NutCount, "i", "Broj u krutosti navrtke", "iz kataloga (vretena)", ""},
    {Q::TheoreticalNutStiffness, "Rnt", "Teorijska krutost navrtke",
     "{kNutStiffnessFactor} · ((ki · i)² · Qmax · {kNewtonsPerDecanewton})^({kCubeRoot:1/})", kStiffness},
    {Q::NutStiffness, "Rn", "Krutost navrtke", "{kNutStiffnessInUse} · Rnt", kStiffness},
    {Q::ShaftSection, "A", "Presek vretena srednjeg prečnika (d0 + dj) / 2",
     "({kPiOfCrossSection} / 4) · (d0 + dj)² / 4", "mm²"},
    {Q::Modulus, "E", "Modul elastičnosti čelika", kConstant, "N/mm²"},
    {Q::ShaftStiffness, "Rs", "Krutost vretena", "A · kFiks · E / ({kMicrometresPerMillimetre:10^} · Ln)",
     kStiffness},
    {Q::ExistingDj, "dj", "Prečnik jezgra vretena", "iz kataloga (vretena)", "mm"},

    {Q::BearingDesignation, "", "Oznaka ležaja", "prvi ležaj sa d ≥ d sedišta vretena", ""},
    {Q::BearingBore, "d", "Provrt ležaja", "iz kataloga (NIPPON)", "mm"},
    {Q::BearingOuter, "D", "Spoljni prečnik ležaja", "iz kataloga (NIPPON)", "mm"},
    {Q::BearingWidth, "B", "Širina ležaja", "iz kataloga (NIPPON)", "mm"},
    {Q::BearingSpeed, "ngr", "Granični broj obrtaja ležaja", "", kPerMinute},
    {Q::PackageStiffness, "Rl", "Krutost paketa ležajeva", "", kStiffness},
    {Q::BearingDynamicRating, "Ca,l", "Dinamička aksijalna nosivost jednog ležaja", "iz kataloga (NIPPON)",
     "N"},
    {Q::BearingStaticRating, "C0a,l", "Statička aksijalna nosivost jednog ležaja", "iz kataloga (NIPPON)",
     "N"},
    {Q::LoadCarryingBearings, "k", "Ležajevi paketa koji nose aksijalnu silu u jednom smeru",
     "{packageLoadSharing}", ""},
    {Q::PackageDynamicRating, "Ca,set", "Dinamička aksijalna nosivost k ležajeva",
     "k^{kPackageRatingExponent} · Ca,l", "N"},
    {Q::PackageStaticRating, "C0a,set", "Statička aksijalna nosivost k ležajeva", "k · C0a,l", "N"},
    {Q::Compliance, "c", "Podatljivost sistema", "1/Rs + 1/Rn + 1/Rl", "µm/N"},
    {Q::SystemStiffness, "Rsis", "Statička krutost sistema", "Int({kHundredths} / c) / {kHundredths}",
     kStiffness},

    {Q::BucklingMargin, "Fk / ({kNewtonsPerDecanewton} · Fdop)",
     "Zaliha izvijanja prema teorijskoj Ojlerovoj sili", "", ""},
    {Q::EulerForce, "Fk", "Teorijska Ojlerova sila", "λf · π² · E · π · dj⁴ / {kCircleInertiaDivisor} / Lf²",
     "N"},
    {Q::ShaftShare, "(1/Rs)/c", "Udeo vretena u podatljivosti sistema", "1/Rs podeljeno sa c", "%"},
    {Q::NutShare, "(1/Rn)/c", "Udeo navrtke u podatljivosti sistema", "1/Rn podeljeno sa c", "%"},
    {Q::BearingShare, "(1/Rl)/c", "Udeo ležajeva u podatljivosti sistema", "1/Rl podeljeno sa c", "%"},
    {Q::SoftestElement, "", "Najpodatljiviji element, prvi za ukrućenje", "najveći udeo", ""},

    {Q::DriveDiameter, "d0", "Nazivni prečnik vretena", "iz proračuna vretena", "mm"},
    {Q::DriveLead, "Ph", "Korak vretena", "hzv iz proračuna vretena", "mm"},
    {Q::DriveSpeed, "Vs(bh)", "Brzina klizača u brzom hodu", kEntered, "mm/min"},
    {Q::DriveStroke, "Hmax", "Hod klizača", kEntered, "mm"},
    {Q::Density, "ρ", "Gustina čelika vretena", kConstant, "kg/m³"},
    {Q::Gravity, "g", "Ubrzanje Zemljine teže", kConstant, "m/s²"},

    {Q::ScrewInertia, "JS", "Moment inercije vretena", "π · ρ · d0⁴ · Lv / {kCylinderInertiaDivisor}",
     kInertia},
    {Q::MassInertia, "JW", "Moment inercije pokretne mase na vretenu", "m · (Ph / 2π)²", kInertia},
    {Q::LoadInertia, "JL", "Moment inercije opterećenja na motoru", "(JS + JW) / i² + Jc", kInertia},
    {Q::InertiaRatio, "JL/Jm", "Odnos inercija opterećenja i rotora", "JL / Jm", ""},

    {Q::ForceForward, "F↑", "Aksijalna sila, hod napred (nagore)", "m · g · (μ · cos θ + sin θ) + f", "N"},
    {Q::ForceBack, "F↓", "Aksijalna sila, hod nazad (nadole); negativna kada teret pokreće vreteno",
     "m · g · (μ · cos θ − sin θ) + f", "N"},
    {Q::TorqueForward, "T↑", "Moment na vretenu, hod napred", "F↑ · Ph / (2π · η) + Tp + Tf", kTorque},
    {Q::TorqueBack, "T↓", "Moment na vretenu, hod nazad",
     "F↓ · Ph / (2π · η) + Tp + Tf; deli se sa η i kada teret pokreće vreteno (F↓ < 0), kao u objavljenom "
     "primeru vertikalne ose proizvođača vretena",
     kTorque},
    {Q::MotorTorqueForward, "T↑/i", "Moment na motoru, hod napred", "T↑ / i", kTorque},
    {Q::MotorTorqueBack, "T↓/i", "Moment na motoru, hod nazad", "T↓ / i", kTorque},
    {Q::HoldingTorque, "Tz", "Moment držanja ose u mirovanju, na vretenu (bez kočnice)",
     "m · g · sin θ · Ph / (2π)", kTorque},

    {Q::ScrewSpeed, "n", "Broj obrtaja vretena u brzom hodu", "Vs(bh) / Ph", kPerMinute},
    {Q::MotorSpeed, "nM", "Broj obrtaja motora u brzom hodu", "i · n", kPerMinute},
    {Q::AngularAcceleration, "ω′", "Ugaono ubrzanje motora", "2π · nM / ({kSecondsPerMinute} · ta)",
     "rad/s²"},
    {Q::AccelerationTorque, "Ta", "Moment ubrzanja", "(JL + Jm) · ω′; Jm = 0 bez podataka motora", kTorque},

    {Q::Speed, "v", "Brzina brzog hoda", "Vs(bh) / {kSecondsPerMinute/kMetresPerMillimetre}", "m/s"},
    {Q::RampDistance, "sa", "Put ubrzanja i kočenja u jednom hodu", "v · ta", "mm"},
    {Q::ConstantTime, "tc", "Vreme kretanja stalnom brzinom", "(Hmax − v · ta) / v", "s"},
    {Q::StrokeTime, "th", "Trajanje jednog hoda", "{kSecondsPerMinute} / N", "s"},
    {Q::DwellTime, "tz", "Vreme mirovanja posle hoda", "th − 2 · ta − tc", "s"},
    {Q::PhaseTorque, "T{j}", "", "", kTorque}, // the phase's own texts, kPhases
    {Q::PeakTorque, "Tvrš", "Vršni moment ciklusa", "najveći |T| faza 1 do 8", kTorque},
    {Q::RmsTorque, "Trms", "Efektivni moment ciklusa", "√(Σ T² · t / Σ t), mirovanja uključena", kTorque},
    {Q::SlideAcceleration, "a", "Ubrzanje i usporenje klizača", "v / ta", "m/s²"},
    {Q::PhaseForce, "F{j}", "", "", "N"}, // the phase's own texts, kPhases
    {Q::PeakForce, "Fc,max", "Najveća aksijalna sila ciklusa", "najveći |F| faza 1 do 8", "N"},

    {Q::RegimeForce, "Fr{j}", "Aksijalna sila u režimu {j}",
     "{kNewtonsPerDecanewton} · Q{j}; Q{j} je cela aksijalna sila na vretenu u režimu {j}, trenje i težina "
     "uključeni",
     "N"},
    {Q::RegimeTorque, "Tr{j}", "Moment na motoru u režimu {j}", "(Fr{j} · Ph / (2π · η) + Tp + Tf) / i",
     kTorque},
    {Q::RegimeMotorSpeed, "nr{j}", "Broj obrtaja motora u režimu {j}", "i · Vs{j} / Ph", kPerMinute},
    {Q::RegimePower, "Pr{j}", "Snaga u režimu {j}", "2π · nr{j} · |Tr{j}| / {kSecondsPerMinute}", "kW"},
    {Q::RegimesRmsTorque, "Trms,r", "Efektivni moment režima obrade", "√(Σ Trj² · qj / Σ qj)", kTorque},

    {Q::RequiredRatedTorque, "Tn,min", "Nazivni moment motora najmanje", "veći od Trms i Trms,r", kTorque},
    {Q::RequiredPeakTorque, "Tmax,min", "Maksimalni moment motora najmanje", "najveći od Tvrš i |Trj|",
     kTorque},
    {Q::RequiredSpeed, "nmax,min", "Maksimalni broj obrtaja motora najmanje", "i · n", kPerMinute},
    {Q::RequiredRotorInertia, "Jm,min", "Moment inercije rotora najmanje", "JL / kJ", kInertia},
    {Q::RequiredPower, "Pvrš", "Vršna snaga",
     "najveća 2π · n · |T| / {kSecondsPerMinute} faza kretanja (nM) i režima (nrj)", "kW"},
    {Q::RequiredContinuousPower, "Ptr", "Trajna snaga", "2π · nM · Tn,min / {kSecondsPerMinute}", "kW"},
};

// The eight phases of the positioning cycle, T1..T8 and F1..F8.
struct Phase {
    // These texts replace the registered description and formula of PhaseTorque and PhaseForce,
    // whose own registered texts are empty.
    const char* description;
    const char* formula;      // of its torque at the motor
    // Only PhaseForce uses this; its description is derived from description in describe.
    const char* forceFormula; // of its axial force
};
// Index j − 1 holds phase j, and describe reads it only for j from 1 to 8. Both rest phases, 4 and
// 8, carry the same holding texts.
constexpr Phase kPhases[8] = {
    {"Faza 1: ubrzanje, hod napred, traje ta", "T↑ / i + Ta", "F↑ + m · a"},
    {"Faza 2: stalna brzina, hod napred, traje tc", "T↑ / i", "F↑"},
    {"Faza 3: kočenje, hod napred, traje ta", "T↑ / i − Ta", "F↑ − m · a"},
    {"Faza 4: mirovanje posle hoda napred, traje tz", "Tz / i", "m · g · sin θ"},
    {"Faza 5: ubrzanje, hod nazad, traje ta", "T↓ / i + Ta", "F↓ + m · a"},
    {"Faza 6: stalna brzina, hod nazad, traje tc", "T↓ / i", "F↓"},
    {"Faza 7: kočenje, hod nazad, traje ta", "T↓ / i − Ta", "F↓ − m · a"},
    {"Faza 8: mirovanje posle hoda nazad, traje tz", "Tz / i", "m · g · sin θ"},
};

// Name and condition are returned as they stand and only formula is expanded, so placeholders
// belong in formula alone.
struct RegisteredCheck {
    const char* name;
    const char* condition;
    const char* formula;
    const char* unit;
};

// The condition uses Qmax in daN, and Fdop is the djminF formula solved for Qmax with dj in place
// of djminF. Dividing dj by the factor before the root leaves (Lf² · Qmax / λf) to the
// one-over-kFourthRoot power. The "^1/" format writes the reciprocal of kFourthRoot as the
// superscript that undoes that root, and multiplying by λf / Lf² isolates the load.
RegisteredCheck registered(CheckKind kind) {
    switch (kind) {
    case CheckKind::Buckling:
        return {"Izvijanje", "Qmax ≤ Fdop",
                "Fdop = (dj / ({kBucklingFactor} · (S / {kSafetyOfBucklingFactor})^({kFourthRoot:1/})))"
                "{kFourthRoot:^1/} · λf / Lf²",
                "daN"};
    case CheckKind::CriticalSpeed:
        // ndop is the djminN formula solved for nbh, dividing dj · λn² by the terms that
        // multiplied nbh there. The same n = Vs(bh) / hzv appears in the rapid screw speed
        // quantity.
        return {
            "Kritični broj obrtaja", "n ≤ ndop",
            "ndop = dj · λn² / ((Ln / {kMillimetresPerMetre})² · {kCriticalSpeedFactor}); n = Vs(bh) / hzv",
            kPerMinute};
    case CheckKind::Life:
        // The cube is written here as a literal ³ and does not come from kCubeRoot, so this text
        // stays unchanged if that constant changes.
        return {"Radni vek", "Lh10 ≥ Lh", "Lh10 = (C / Cp(hzv))³ · Lh", "h"};
    case CheckKind::SpeedDiameter:
        return {"Brzinski faktor navrtke", "d0 · n ≤ DNmax", "DNmax iz kataloga (Navrtke)", "mm·o/min"};
    case CheckKind::StaticSafety:
        // StaticSafety and BearingStaticSafety draw fs,min from the same two constants, so both
        // checks always print the same limits.
        return {"Statička sigurnost navrtke", "fs ≥ fs,min",
                "fs = C0a / Fmax, Fmax = {kNewtonsPerDecanewton} · max(Qmax, Qj); fs,min = "
                "{kStaticSafetyWithoutImpact} bez udara, {kStaticSafetyWithImpact} kretanje sa udarima",
                ""};
    case CheckKind::ShaftYield:
        return {"Dozvoljeno opterećenje vretena (tečenje)", "Fmax ≤ Fdop,t",
                "Fdop,t = {kPermissibleShaftStressArea} · dj² (σdop = {kPermissibleShaftStress} N/mm²), "
                "Fmax = {kNewtonsPerDecanewton} · max(Qmax, Qj)",
                "N"};
    case CheckKind::BearingSpeed:
        return {"Broj obrtaja ležaja", "n ≤ ngr", "ngr iz kataloga (NIPPON)", kPerMinute};
    case CheckKind::JournalBore:
        return {"Provrt ležaja odgovara rukavcu vretena", "d ležaja = d rukavca",
                "d rukavca iz kataloga (vretena), d ležaja iz kataloga (NIPPON)", "mm"};
    case CheckKind::BearingLife:
        // This formula uses nm(hzv), the mean speed at the chosen screw's own lead, and the
        // package rating Ca,set rather than one bearing's Ca,l.
        return {"Radni vek ležajeva", "L10h ≥ Lh",
                "L10h = (Ca,set / (fw · {kNewtonsPerDecanewton} · Qm))³ · {kRevolutionsPerLifeUnit:10^} / "
                "({kMinutesPerHour} · nm(hzv))",
                "h"};
    case CheckKind::BearingStaticSafety:
        return {"Statička sigurnost ležajeva", "fs,l ≥ fs,min",
                "fs,l = C0a,set / Fmax; fs,min = {kStaticSafetyWithoutImpact} bez udara, "
                "{kStaticSafetyWithImpact} kretanje sa udarima",
                ""};
    case CheckKind::StrokeBetweenSupports:
        return {"Hod i navrtka staju između oslonaca", "Hmax + L ≤ Ln",
                "L dužina navrtke iz kataloga (Navrtke)", "mm"};
    // Each of the three ratios must be at most 1, so for example Qj = 600 with Qmax = 500 gives
    // 1.2 and fails. A regime row counts only when it is wholly filled or wholly empty;
    // partlyFilledRowText words the rows that are neither.
    case CheckKind::Entries:
        return {
            "Ulazni podaci dosledni", "Qj ≤ Qmax, Vsj ≤ Vs(bh) i Lf ≤ Ln",
            "najveći od odnosa Qj / Qmax, Vsj / Vs(bh) i Lf / Ln ≤ 1; red režima popunjen ceo (Qj, Vsj, q) "
            "ili prazan",
            ""};
    }
    // Reached only for a kind the switch does not list; the four empty texts expand to empty
    // strings without error.
    return {"", "", "", ""};
}

// The motor checks compare motor data with the minimums registered under the Required quantities,
// and their texts mirror those formulas.
RegisteredCheck registered(MotorCheckKind kind) {
    switch (kind) {
    case MotorCheckKind::RatedTorque:
        return {"Nazivni moment motora", "Tn ≥ Tn,min", "Tn,min = veći od Trms i Trms,r", kTorque};
    case MotorCheckKind::PeakTorque:
        return {"Maksimalni moment motora", "Tmax ≥ Tmax,min",
                "Tmax,min = najveći od Tvrš (najveći |T| faza ciklusa) i |Trj| režima obrade", kTorque};
    case MotorCheckKind::Speed:
        return {"Maksimalni broj obrtaja motora", "nmax ≥ i · n", "n = Vs(bh) / Ph", kPerMinute};
    case MotorCheckKind::RotorInertia:
        return {"Moment inercije rotora", "Jm ≥ JL / kJ", "JL = (JS + JW) / i² + Jc", kInertia};
    }
    return {"", "", "", ""};
}

// The NIPPON columns the bearing step reads, with what each stands for.
const std::pair<std::string_view, const char*> kBearingColumns[] = {
    {tables::nippon::ngu, "podmazivanje uljem"}, {tables::nippon::ngm, "podmazivanje mašću"},
    {tables::nippon::CB2, "dva ležaja"},         {tables::nippon::CB3, "tri ležaja"},
    {tables::nippon::CB4, "četiri ležaja"},
};

// A slash splits the name once, at its first '/', and each side is resolved recursively.
// "kSecondsPerMinute/kMetresPerMillimetre" therefore yields the quotient of the two values. A name
// such as "a/b/c" splits into "a" and "b/c", giving a / (b / c).
std::optional<double> namedConstant(std::string_view name) {
    // "kA/kB": the quotient of two named constants.
    if (const std::size_t slash = name.find('/'); slash != std::string_view::npos) {
        const std::optional<double> a = namedConstant(name.substr(0, slash));
        const std::optional<double> b = namedConstant(name.substr(slash + 1));
        // One unknown side fails the whole name, which makes expandFormula return nullopt.
        if (!a || !b) return std::nullopt;
        return *a / *b;
    }
    // Exact, case-sensitive match on the spelling; the first match in table order wins.
    for (const auto& [known, value] : kNamedConstants)
        if (known == name) return value;
    return std::nullopt;
}

// A whole number from 0 to 99 in superscript digits.
std::optional<std::string> superscript(double value) {
    // The check below rejects negatives, 100 and above, fractions and NaN, since every comparison
    // with NaN is false. Examples: 3 gives "³", 12 gives "¹" followed by "²", and 7.5 gives
    // nullopt.
    static constexpr const char* digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    if (!(value >= 0 && value < 100) || value != std::floor(value)) return std::nullopt;
    const int n = int(value);
    return n < 10 ? std::string(digits[n]) : std::string(digits[n / 10]) + digits[n % 10];
}

std::optional<std::string> written(double value, std::string_view format, std::string_view separator) {
    if (format.empty()) return formatNumber(value, separator);
    if (format == "1/") return "1/" + formatNumber(1 / value, separator);
    // A reciprocal that is not a whole number from 0 to 99 makes superscript return nullopt, and
    // that nullopt is passed on.
    if (format == "^1/") return superscript(1 / value);
    if (format == "10^") {
        // For 1500, log10 rounds to 3, but 10³ differs from 1500, so the exact comparison below
        // rejects it.
        const double exponent = std::round(std::log10(value));
        if (std::pow(10.0, exponent) != value) return std::nullopt;
        const std::optional<std::string> power = superscript(exponent);
        if (!power) return std::nullopt;
        return "10" + *power;
    }
    return std::nullopt;
}

// The codes of the tiposlon table are joined with ", " in table order. An empty table gives an
// empty string.
std::string mountingCodes() {
    std::string codes;
    for (std::string_view code : tables::tiposlon::codes)
        codes += (codes.empty() ? "" : ", ") + std::string(code);
    return codes;
}

// How many bearings of a package carry the load in one direction, from the
// one rule (design/BearingRatings.h): "paket od 2: 1, od 3: 2, od 4: 2".
std::string packageLoadSharing() {
    // The first entry gets " od " and later ones ", od ", so entries (2, 1) and (3, 2) give "paket
    // od 2: 1, od 3: 2". An empty table leaves just "paket".
    std::string text = "paket";
    for (const PackageLoadSharing& p : kPackageLoadSharing)
        text += (p.inPackage == kPackageLoadSharing.front().inPackage ? " od " : ", od ") +
                std::to_string(p.inPackage) + ": " + std::to_string(p.carrying);
    return text;
}

// A failed expansion becomes a logic_error quoting the raw text. A bad placeholder in any
// registered text therefore surfaces the first time describe reaches it, rather than printing a
// broken text.
std::string expanded(const char* text, std::string_view separator, int j) {
    std::optional<std::string> out = expandFormula(text, separator, j);
    if (!out) throw std::logic_error(std::string("a quantity's text names no registered constant: ") + text);
    return *out;
}

// A linear search returns the first row for the quantity; a quantity with no row throws.
const Registered& registered(Quantity quantity) {
    for (const Registered& r : kQuantities)
        if (r.quantity == quantity) return r;
    throw std::logic_error("a quantity that is not registered");
}

} // namespace

// Literal text is copied until a '{', and the text up to the next '}' is the placeholder. "j"
// writes j in decimal, so "Q{j}" with j = 2 gives "Q2". "mountingCodes" and "packageLoadSharing"
// write the generated lists. Anything else is "name" or "name:format", resolved through
// namedConstant and written. A '}' with no '{' before it is copied as literal text.
std::optional<std::string> expandFormula(std::string_view text, std::string_view separator, int j) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('}', open);
        // A '{' with no '}' after it fails the whole text rather than being copied.
        if (close == std::string_view::npos) return std::nullopt;
        out.append(text.substr(at, open - at));
        // The first '}' after the '{' closes the placeholder, so a brace nested inside one ends it
        // early and leaves an unknown name.
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        // at moves past the '}' before the placeholder is handled, so each continue below resumes
        // scanning after it.
        at = close + 1;
        if (inside == "j") {
            out += std::to_string(j);
            continue;
        }
        if (inside == "mountingCodes") {
            out += mountingCodes();
            continue;
        }
        if (inside == "packageLoadSharing") {
            out += packageLoadSharing();
            continue;
        }
        // With no colon, substr(0, npos) takes the whole placeholder as the name, and the format
        // passed below is empty.
        const std::size_t colon = inside.find(':');
        const std::optional<double> value = namedConstant(inside.substr(0, colon));
        if (!value) return std::nullopt;
        const std::optional<std::string> number =
            written(*value, colon == std::string_view::npos ? "" : inside.substr(colon + 1), separator);
        if (!number) return std::nullopt;
        out += *number;
    }
    // This appends the text after the last placeholder, or the whole text when it has none; the
    // break above leads here.
    if (at < text.size()) out.append(text.substr(at));
    return out;
}

// All four registered texts are expanded with the same j. For PhaseTorque or PhaseForce with j
// from 1 to 8, description and formula are then replaced by the phase texts, which hold no braces
// and are used unexpanded. The symbol stays expanded, so PhaseTorque with j = 3 reads "T3".
// Outside 1 to 8 the empty registered texts remain.
QuantityText describe(Quantity quantity, std::string_view separator, int j) {
    const Registered& r = registered(quantity);
    QuantityText text{expanded(r.symbol, separator, j), expanded(r.description, separator, j),
                      expanded(r.formula, separator, j), expanded(r.unit, separator, j)};
    if (quantity == Quantity::PhaseTorque && j >= 1 && j <= 8) {
        text.description = kPhases[j - 1].description;
        text.formula = kPhases[j - 1].formula;
    }
    if (quantity == Quantity::PhaseForce && j >= 1 && j <= 8) {
        std::string phase = kPhases[j - 1].description;
        // Every phase description starts with the ASCII "Faza", so this one-byte change gives, for
        // j = 1, "Aksijalna sila, faza 1: ubrzanje, hod napred, traje ta".
        phase[0] = 'f'; // "faza j: ..."
        text.description = "Aksijalna sila, " + phase;
        text.formula = kPhases[j - 1].forceFormula;
    }
    return text;
}

// j is 0 because check formulas hold no {j}; name and condition are used unexpanded, as the
// registry stores them.
CheckText describe(CheckKind check, std::string_view separator) {
    const RegisteredCheck r = registered(check);
    return {r.name, r.condition, expanded(r.formula, separator, 0), r.unit};
}

CheckText describe(MotorCheckKind check, std::string_view separator) {
    const RegisteredCheck r = registered(check);
    return {r.name, r.condition, expanded(r.formula, separator, 0), r.unit};
}

// Unlike the registered checks, this condition holds a named constant, so it is expanded too. The
// fallback gives empty texts for an unlisted kind.
CheckText describe(DriveCheckKind check, std::string_view separator) {
    switch (check) {
    case DriveCheckKind::CycleAxialForce:
        return {"Najveća aksijalna sila ciklusa",
                expanded("Fc,max ≤ {kNewtonsPerDecanewton} · Qmax", separator, 0),
                expanded("Fc,max = najveći |F| faza ciklusa, F↑ i F↓ ± m · a; vreteno je izabrano za "
                         "{kNewtonsPerDecanewton} · Qmax",
                         separator, 0),
                "N"};
    }
    return {"", "", "", ""};
}

// A peakRegime of 0 means the positioning cycle governs; any other value n gives "Trn (režim n)",
// so 3 gives "Tr3 (režim 3)".
std::string peakTorqueGoverningText(int peakRegime) {
    if (peakRegime == 0) return "Tvrš (ciklus pozicioniranja)";
    return "Tr" + std::to_string(peakRegime) + " (režim " + std::to_string(peakRegime) + ")";
}

// p.row is zero-based and is printed plus one. The three symbols are sorted by p.filled into a
// filled list and an empty list. For row 1 with Q and q filled, the result reads "režim 2 nije
// popunjen ceo (uneto Q2 i q2, bez Vs2)".
std::string partlyFilledRowText(const PartlyFilledRow& p, bool sentenceStart) {
    const std::string j = std::to_string(p.row + 1);
    const std::string symbols[] = {"Q" + j, "Vs" + j, "q" + j};
    std::vector<std::string> filled, empty;
    for (std::size_t k = 0; k < 3; ++k)
        (p.filled[k] ? filled : empty).push_back(symbols[k]);
    // The code expects one or two names per list, which holds when a partly filled row has at
    // least one entry filled and at least one empty.
    auto list = [](const std::vector<std::string>& s) { return s.size() == 1 ? s[0] : s[0] + " i " + s[1]; };
    // sentenceStart only capitalises the first word, so the same text can open a sentence or
    // follow other words.
    return (sentenceStart ? "Režim " : "režim ") + j + " nije popunjen ceo (uneto " + list(filled) +
           ", bez " + list(empty) + ")";
}

// A column in kBearingColumns is returned with its meaning in parentheses after the name; any
// other column is returned unchanged.
std::string bearingColumnText(std::string_view column) {
    for (const auto& [known, meaning] : kBearingColumns)
        if (known == column) return std::string(column) + " (" + meaning + ")";
    return std::string(column);
}

std::string governingDiameterText(bool bucklingGoverns) {
    return bucklingGoverns ? "djF (kriterijum 1)" : "djN (kriterijum 2)";
}

// The Preferred rules are those where some screw meets both static safety and the speed factor.
// The Sound rules apply when none does. InForce keeps the screw from the sizing, and First moves
// up to the first screw that qualifies. An unlisted rule gives an empty text.
std::string screwRuleText(ScrewRule rule) {
    switch (rule) {
    case ScrewRule::InForcePreferred:
        return "ostaje: ispunjava i statičku sigurnost i brzinski faktor";
    case ScrewRule::FirstPreferred:
        return "prvo vreteno koje ispunjava i statičku sigurnost i brzinski faktor";
    case ScrewRule::InForceSound:
        return "ostaje: nijedno ne ispunjava i statičku sigurnost i brzinski faktor";
    case ScrewRule::FirstSound:
        return "prvo vreteno koje ispunjava sve kriterijume; nijedno ne ispunjava i statičku sigurnost i "
               "brzinski faktor";
    }
    return {};
}

} // namespace korvalis
