// Stiffness check of an existing screw, and its agreement with the new-design road.
#include "existing/CheckExistingScrew.h"

#include "StepTestSupport.h"
#include "design/ComputeDutyCycle.h"
#include "support/FixtureCatalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace korvalis {
namespace {

using testing::filledRecord;
using testing::FixtureCatalogue;

// vretena (d0, hzv, dj, C, i, ki, d); the pair (40, 10) stands twice.
const char* kCatalogue = R"sql(
CREATE TABLE vretena (d0 REAL, hzv REAL, dj REAL, C REAL, i REAL, ki REAL, d REAL);
INSERT INTO vretena VALUES (32, 10, 28, 30000, 4, 8, 25);
INSERT INTO vretena VALUES (40, 5, 35.5, 38000, 4, 9, 30);
INSERT INTO vretena VALUES (40, 10, 34, 40000, 4, 7.5, 30);
INSERT INTO vretena VALUES (40, 10, 34.5, 1, 1, 1, 1);
CREATE TABLE Navrtke (Ca REAL, dj REAL);
INSERT INTO Navrtke VALUES (50000, 34);
CREATE TABLE tiposlon (oslonci TEXT, lambdaf REAL, lambdan REAL);
INSERT INTO tiposlon VALUES ('uo', 2, 3.927);
)sql";

// Entries 40, 10, 1500 daN, 1000 mm and "oba".
DesignRecord entered(std::int16_t kFiks = 4) {
    // Starts from filledRecord and sets only the entries this step reads. Every other field keeps
    // what filledRecord put there, so the record comparisons below catch any stray write.
    DesignRecord r = filledRecord();
    r.d0 = 40;
    r.hzv = 10;
    r.Qmax = 1500;
    r.Ln = 1000;
    r.kFiks = kFiks;
    // The text follows kFiks: 4 gives 'oba', and any other value gives 'jedan'.
    r.fiksniTekst = kFiks == 4 ? "oba" : "jedan";
    return r;
}

// Each case pairs a kFiks with its expected Rs. 902.7186 is 4 × 225.67965, so Rs scales with
// kFiks.
struct ExampleCase {
    const char* name;
    std::int16_t kFiks;
    double Rs;
};

class ExistingWorkedExample : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(ExistingWorkedExample, FindsTheFirstMatchingRowAndComputesTheStiffness) {
    const ExampleCase& c = GetParam();
    FixtureCatalogue cat(kCatalogue);
    const DesignRecord before = entered(c.kFiks);
    DesignRecord r = before;
    // The outcome's message is printed if the step does not finish.
    auto outcome = checkExistingScrew(r, cat.location(), ".");
    ASSERT_TRUE(outcome.done()) << outcome.message;
    // ki*i = 30: Rnt = 2 * (900 * 15000)^(1/3); A = 74^2 * 0.785 / 4 = 1074.665 mm^2;
    // Rs = kFiks * A * 21e4 / 1e6 with the modulus of steel.
    EXPECT_NEAR(r.Rnt, 476.2203155904597, 1e-9);
    EXPECT_NEAR(r.Rn, 285.7321893542758, 1e-9);
    EXPECT_NEAR(r.Rs, c.Rs, 1e-9);

    // The expectation starts from the entered record and changes only what the step may write: the
    // values of the chosen catalogue row and the three stiffnesses.
    DesignRecord expected = before;
    expected.dj = 34; // the first of the two (40, 10) rows
    expected.hzv = 10;
    expected.i = 4;
    expected.C = 40000;
    expected.ki = 7.5;
    expected.d0 = 40;
    expected.d = 30;
    expected.Rnt = r.Rnt;
    expected.Rn = r.Rn;
    expected.Rs = r.Rs;
    EXPECT_EQ(r, expected); // djF, djN, kriterijum, Cp, djC, fw, Vsbh, Lf, Lh untouched
}

INSTANTIATE_TEST_SUITE_P(Cases, ExistingWorkedExample,
                         ::testing::Values(ExampleCase{"BothFixed", 4, 902.7186},
                                           ExampleCase{"OneFixed", 1, 225.67965}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CheckExistingScrewTest, BothRoadsGiveTheSameStiffnessForTheSameScrew) {
    // One modulus of elasticity on both roads: the duty-cycle step with the
    // same screw, Ln and kFiks gives the same Rs (and the same Rnt).
    FixtureCatalogue cat(kCatalogue);
    // Both fixings, kFiks 1 and 4, are run, since Rs depends on kFiks.
    for (std::int16_t kFiks : {1, 4}) {
        DesignRecord existing = entered(kFiks);
        ASSERT_TRUE(checkExistingScrew(existing, cat.location(), ".").done());

        // The new-design record gets the same screw as the catalogue row the existing check finds:
        // dj 34, ki 7.5, i 4.
        DesignRecord design = entered(kFiks);
        design.dj = 34;
        design.ki = 7.5;
        design.i = 4;
        design.C = 60000; // carries the duty cycle below, so the screw stays
        design.kriterijum = "1";
        design.djF = 34;
        design.fw = 1.2;
        design.Lh = 20000;
        DutyCycle rows;
        // One duty row as texts, passed to computeDutyCycle with the same catalogue.
        rows[0] = {"400", "5000", "100"};
        ASSERT_TRUE(computeDutyCycle(design, rows, cat.location(), ".").done());

        // EXPECT_DOUBLE_EQ allows only a few units in the last place, so both roads must compute
        // alike.
        EXPECT_DOUBLE_EQ(existing.Rs, design.Rs) << "kFiks " << kFiks;
        EXPECT_DOUBLE_EQ(existing.Rnt, design.Rnt) << "kFiks " << kFiks;
    }
}

// ---- refusals ---------------------------------------------------------------

struct RefusalCase {
    const char* name;
    // Changes the entered record so that the refusal is brought out.
    void (*prepare)(DesignRecord&);
    ExistingScrewResult reason;
    const char* message; // the whole message, or a part of it when partial
    // When true, the message only has to contain the text; otherwise it must equal it.
    bool partial = false;
    // SQL for a catalogue used in place of kCatalogue when not null.
    const char* sql = nullptr;
};

class ExistingRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ExistingRefusal, LeavesTheRecordUnchanged) {
    const RefusalCase& c = GetParam();
    FixtureCatalogue cat(c.sql ? c.sql : kCatalogue);
    DesignRecord r = entered();
    c.prepare(r);
    const DesignRecord before = r;
    // A comma separator, so numbers in messages are written like 40,5.
    auto outcome = checkExistingScrew(r, cat.location(), ",");
    EXPECT_EQ(outcome.reason, c.reason);
    if (c.partial)
        EXPECT_NE(outcome.message.find(c.message), std::string::npos) << outcome.message;
    else
        EXPECT_EQ(outcome.message, c.message);
    // A refused check leaves every field of the record as it was before the call.
    EXPECT_EQ(r, before);
}

// In DiameterWithAnotherLead, d0 40 exists only with hzv 5 and 10. A zero Ln leaves a result that
// is not finite. MissingTable uses a catalogue that holds only krajv.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExistingRefusal,
    ::testing::Values(
        RefusalCase{
            "NoAxialFixingChosen",
            [](DesignRecord& r) {
                // kFiks 0 with an empty text means no count was chosen.
                r.kFiks = 0;
                r.fiksniTekst.clear();
            },
            ExistingScrewResult::NoAxialFixing,
            "Nije izabran broj aksijalno fiksnih ležajeva. Izabrati Broj aksijalno fiksnih ležajeva !"},
        RefusalCase{"NegativeForce", [](DesignRecord& r) { r.Qmax = -1500; },
                    ExistingScrewResult::NegativeForce,
                    "Maksimalna aksijalna sila ne sme biti negativna. Ponoviti upis !"},
        RefusalCase{
            "PairNotInCatalogue",
            [](DesignRecord& r) {
                // 40.5 matches no d0 in vretena, though hzv 10 does.
                r.d0 = 40.5;
                r.hzv = 10;
            },
            ExistingScrewResult::NotInCatalogue,
            "U katalogu nema vretena nazivnog prečnika d0 = 40,5 mm i koraka hzv = 10 mm. Ponoviti upis !"},
        RefusalCase{"DiameterWithAnotherLead", [](DesignRecord& r) { r.hzv = 7; },
                    ExistingScrewResult::NotInCatalogue, "d0 = 40 mm i koraka hzv = 7 mm", true},
        RefusalCase{"ZeroDistanceBetweenSupports", [](DesignRecord& r) { r.Ln = 0; },
                    ExistingScrewResult::NotFinite, "konačan", true},
        RefusalCase{"MissingTable", [](DesignRecord&) {}, ExistingScrewResult::CatalogueFault,
                    "U katalogu vretena.sqlite nema tabele vretena.", false,
                    "CREATE TABLE krajv (d0 REAL);"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvalis
