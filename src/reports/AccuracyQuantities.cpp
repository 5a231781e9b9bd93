// The quantities of the axis' accuracy, each registered once.
#include "reports/AccuracyQuantities.h"

#include "accuracy/AccuracyConstants.h"
#include "accuracy/LeadAccuracy.h"
#include "common/NumberText.h"

#include <stdexcept>
#include <utility>

namespace korvalis {
namespace {

using Q = AccuracyQuantity;

// Formula text for quantities the user types in.
constexpr const char* kEntered = "uneto";
// Formula text for quantities taken from the screw design.
constexpr const char* kFromDesign = "iz proračuna vretena";

// One report line's texts for a quantity. The symbol, description and formula may hold {name}
// tokens, which expanded() resolves. The unit is copied as it stands.
struct Registered {
    Q quantity;
    const char* symbol;
    const char* description;
    const char* formula;
    const char* unit;
};

// describe() searches this table from the top and stops at the first match, so a quantity must
// appear in it at most once. Several rows share the symbol "ep" and are told apart only by their
// quantity. Rows with an empty symbol or unit describe a choice, not a number.
const Registered kQuantities[] = {
    {Q::AccuracyClass, "", "Klasa tačnosti koraka", kEntered, ""},
    {Q::UsefulTravel, "lu", "Korisni hod", kEntered, "mm"},
    {Q::TemperatureRise, "ΔT", "Porast temperature vretena", kEntered, "K"},
    {Q::ScrewLength, "Lv", "Ukupna dužina vretena", kEntered, "mm"},
    {Q::NutKind, "", "Navrtka", kEntered, ""},
    {Q::Preload, "Fpr", "Sila prednaprezanja navrtke", kEntered, "N"},
    {Q::Mass, "m", "Masa pokretnih delova", kEntered, "kg"},
    {Q::Pretension, "", "Prednapregnuto vreteno", kEntered, ""},
    {Q::RequiredAccuracy, "", "Zahtevana tačnost pozicioniranja", kEntered, "µm"},
    {Q::NominalDiameter, "d0", "Nazivni prečnik vretena (za dp)", kFromDesign, "mm"},
    {Q::Lead, "Ph", "Korak vretena", kFromDesign, "mm"},
    {Q::RootDiameter, "dj", "Prečnik jezgra vretena", kFromDesign, "mm"},
    {Q::NutRating, "Ca", "Dinamička nosivost navrtke", kFromDesign, "N"},
    {Q::MaximumAxialLoad, "Fmax", "Najveće aksijalno opterećenje", kFromDesign, "N"},
    {Q::SystemStiffness, "Rsis", "Krutost sistema", kFromDesign, "N/µm"},
    {Q::PositioningDeviation, "ep", "Dozvoljeno srednje odstupanje hoda na lu",
     "tablica klasa 1, 3 i 5 po lu (DIN 69051-3 / ISO 3408-3)", "µm"},
    {Q::TransportDeviation, "ep", "Dozvoljeno srednje odstupanje hoda na lu",
     "ep = (lu / {kTravelOfV300}) · v300p", "µm"},
    {Q::TravelVariation, "vup", "Dozvoljeno kolebanje hoda na lu",
     "tablica klasa 1, 3 i 5 po lu (DIN 69051-3 / ISO 3408-3)", "µm"},
    {Q::Variation300, "v300p", "Dozvoljeno kolebanje hoda na 300 mm", "po klasi (DIN 69051-3 / ISO 3408-3)",
     "µm"},
    {Q::VariationPerTurn, "v2πp", "Dozvoljeno kolebanje hoda u jednom obrtaju",
     "po klasi (DIN 69051-3 / ISO 3408-3)", "µm"},
    {Q::Deflection, "δ", "Elastično pomeranje ose pri Fmax", "δ = Fmax / Rsis", "µm"},
    {Q::DutyDeflection, "δ{j}", "Elastično pomeranje ose u režimu {j}",
     "δ{j} = {kNewtonsPerDecanewton} · Q{j} / Rsis", "µm"},
    {Q::Expansion, "α", "Koeficijent toplotnog širenja čelika vretena", "konstanta (proizvođač vretena)",
     "1/K"},
    {Q::Elongation, "ΔL", "Toplotno izduženje vretena", "ΔL = α · ΔT · Lv", "µm"},
    {Q::PretensionForce, "Fpt", "Sila prednaprezanja vretena",
     "Fpt = α · ΔT · E · π · dj² / 4, E = {kModulusOfElasticity} N/mm²", "N"},
    {Q::RecommendedPreload, "Fpr,pr", "Preporučena sila prednaprezanja navrtke",
     "Fpr,pr = Fmax / {kPreloadLiftOff}, najviše Fpr,dop", "N"},
    {Q::PreloadLimit, "Fpr,dop", "Najveća sila prednaprezanja navrtke",
     "Fpr,dop = {kDoubleNutPreloadShare} · Ca dvostruka, {kSingleNutPreloadShare} · Ca jednostruka navrtka",
     "N"},
    {Q::LiftOffLoad, "Fod", "Sila pri kojoj navrtka gubi prednaprezanje", "Fod = {kPreloadLiftOff} · Fpr",
     "N"},
    {Q::LeadAngle, "tan β", "Tangens ugla zavojnice", "tan β = Ph / (π · d0)", ""},
    {Q::PreloadTorque, "Tp", "Moment prednaprezanja navrtke",
     "Tp = {kPreloadTorqueFactor} · (tan β)^(−1/2) · Fpr · Ph / (2π)", "N·m"},
    {Q::BudgetLead, "ep", "Greška koraka", "ep klase tačnosti na lu", "µm"},
    {Q::BudgetDeflection, "δ", "Elastično pomeranje ose", "δ = Fmax / Rsis", "µm"},
    {Q::BudgetThermal, "ΔL", "Toplotno izduženje", "ΔL; 0 kod prednapregnutog vretena", "µm"},
    {Q::ErrorBudget, "Σ", "Ukupna greška pozicioniranja", "Σ = ep + δ + ΔL", "µm"},
    {Q::NaturalFrequency, "f", "Sopstvena frekvencija ose (aksijalna)", "f = (1/2π) · √(Rsis · 10⁶ / m)",
     "Hz"},
    {Q::ShearModulus, "G", "Modul klizanja čelika", "konstanta", "N/mm²"},
    {Q::TorsionalStiffness, "kθ", "Krutost vretena na uvijanje",
     "kθ = G · π · dj⁴ / ({kPolarMomentDivisor} · Lv)", "N·m/rad"},
};

// The names this file writes out; the rest expandFormula knows.
std::string expanded(std::string text, std::string_view sep, int j) {
    // These six tokens are resolved here. Others, such as {j}, {kNewtonsPerDecanewton} and
    // {kModulusOfElasticity}, are left for expandFormula.
    const std::pair<std::string_view, double> own[] = {
        {"kTravelOfV300", kTravelOfV300},
        {"kPreloadLiftOff", kPreloadLiftOff},
        {"kDoubleNutPreloadShare", kDoubleNutPreloadShare},
        {"kSingleNutPreloadShare", kSingleNutPreloadShare},
        {"kPreloadTorqueFactor", kPreloadTorqueFactor},
        {"kPolarMomentDivisor", kPolarMomentDivisor},
    };
    for (const auto& [name, value] : own) {
        // For example, "{kPreloadLiftOff}" is the exact text searched for; the braces are part of
        // it.
        const std::string token = "{" + std::string(name) + "}";
        // After each replacement the search starts again from the beginning, so every occurrence
        // is replaced, including repeated ones.
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token))
            text.replace(at, token.size(), formatNumber(value, sep));
    }
    // expandFormula gives no value when a token is left that it does not know. That is a mistake
    // in this table, not in user input, hence the logic_error.
    const std::optional<std::string> out = expandFormula(text, sep, j);
    if (!out) throw std::logic_error("an accuracy quantity's text names no registered constant: " + text);
    return *out;
}

} // namespace

QuantityText describe(AccuracyQuantity quantity, std::string_view sep, int j) {
    for (const Registered& r : kQuantities)
        if (r.quantity == quantity) {
            // The symbol is expanded as well, because "δ{j}" turns into δ followed by the duty
            // index j. Texts with no tokens come back unchanged apart from the call to
            // expandFormula.
            QuantityText text{expanded(r.symbol, sep, j), expanded(r.description, sep, j),
                              expanded(r.formula, sep, j), r.unit};
            return text;
        }
    // A quantity that was added to the enumeration but not to kQuantities is caught here on its
    // first use.
    throw std::logic_error("an accuracy quantity that is not registered");
}

// The checks are not kept in the table. Each case builds its four texts directly and expands only
// those that name constants, passing j as 0 because none of them holds {j}.
CheckText describe(AccuracyCheckKind check, std::string_view sep) {
    switch (check) {
    case AccuracyCheckKind::PreloadLimit:
        return {"Prednaprezanje u dozvoljenim granicama", "Fpr ≤ Fpr,dop",
                expanded("Fpr,dop = {kDoubleNutPreloadShare} · Ca dvostruka, {kSingleNutPreloadShare} · Ca "
                         "jednostruka navrtka",
                         sep, 0),
                "N"};
    // Both the condition and its note name kPreloadLiftOff, so both are expanded.
    case AccuracyCheckKind::PreloadKept:
        return {
            "Navrtka ne gubi prednaprezanje", expanded("Fmax ≤ {kPreloadLiftOff} · Fpr", sep, 0),
            expanded("dvostruka navrtka gubi prednaprezanje iznad 2^(3/2) · Fpr ≈ {kPreloadLiftOff} · Fpr",
                     sep, 0),
            "N"};
    case AccuracyCheckKind::ShaftYield:
        // kPermissibleShaftStressArea is not among the six resolved in expanded(), so this token
        // is left for expandFormula.
        return {"Dozvoljeno opterećenje vretena (tečenje)", "Fmax + Fpt ≤ Fdop,t",
                expanded("Fdop,t = {kPermissibleShaftStressArea} · dj²; Fpt samo kod prednapregnutog vretena",
                         sep, 0),
                "N"};
    // This check's texts hold no tokens and are returned as literals.
    case AccuracyCheckKind::ErrorBudget:
        return {"Tačnost pozicioniranja", "Σ ≤ zahtevana tačnost",
                "Σ = ep + δ + ΔL (ΔL bez prednaprezanja vretena)", "µm"};
    }
    // Reached only for a value outside the listed cases; every text is then empty.
    return {"", "", "", ""};
}

} // namespace korvalis
