// The entries of the drive screen: the one number reader, the defaults, and
// each entry refused when missing, not a number, negative or out of range,
// naming it, the entries before it read as typed.
#include "drive/DriveEntries.h"

#include <gtest/gtest.h>

#include <string>

namespace korvalis {
namespace {

// A full set of valid entries, motor data included.
DriveEntryTexts validTexts() {
    // Seventeen texts in the order of the entry rules, all written with a point, so they read only
    // with "." as separator. The motor peak torque 12 is not below the rated 4; setting the peak
    // to "3" later is what gives PeakBelowRated.
    return {"1200", "0",   "0.05", "24.5", "0.9", "0",    "0.8",   "1000", "0",
            "1",    "0.1", "10",   "4",    "12",  "3000", "0.002", "3"};
}

// The tests take an entry's place in kDriveEntryRules to be the place of its text in
// DriveEntryTexts. If no rule names the entry, the test fails but goes on with index 0, so the
// first text gets overwritten.
std::size_t indexOf(InputEntry entry) {
    for (std::size_t k = 0; k < kDriveEntryRules.size(); ++k)
        if (kDriveEntryRules[k].entry == entry) return k;
    ADD_FAILURE() << "no rule for entry " << int(entry);
    return 0;
}

// The whole text, trimmed of blanks and tabs, must be one number written with the given separator.
// Any leftover character, unit or second separator makes it NotANumber. So do non-finite words and
// values that overflow, such as "1e999". A text that is empty or all blanks is Empty, not
// NotANumber. A value is expected only for Number; for the other kinds it is 0.
TEST(DriveNumberTest, TheWholeEntryIsTheNumber) {
    const struct {
        const char* text;
        DriveNumberKind kind;
        double value;
    } cases[] = {
        {"", DriveNumberKind::Empty, 0},           {"  \t ", DriveNumberKind::Empty, 0},
        {"1200", DriveNumberKind::Number, 1200},   {"  0,05 ", DriveNumberKind::Number, 0.05},
        {"0.05", DriveNumberKind::NotANumber, 0}, // the other separator
        {"0,05", DriveNumberKind::Number, 0.05},  // the locale's separator
        {",5", DriveNumberKind::Number, 0.5},      {"5,", DriveNumberKind::Number, 5},
        {"+2", DriveNumberKind::Number, 2},        {"-3", DriveNumberKind::Number, -3},
        {"-0", DriveNumberKind::Number, 0},        {"2E-3", DriveNumberKind::Number, 0.002},
        {"1e3", DriveNumberKind::Number, 1000},    {"12 kg", DriveNumberKind::NotANumber, 0},
        {"1 200", DriveNumberKind::NotANumber, 0}, {"1.2.3", DriveNumberKind::NotANumber, 0},
        {"1,2,3", DriveNumberKind::NotANumber, 0}, {"abc", DriveNumberKind::NotANumber, 0},
        {".", DriveNumberKind::NotANumber, 0},     {"-", DriveNumberKind::NotANumber, 0},
        {"1e", DriveNumberKind::NotANumber, 0},    {"&H10", DriveNumberKind::Number, 16},
        {"nan", DriveNumberKind::NotANumber, 0},   {"inf", DriveNumberKind::NotANumber, 0},
        {"1e999", DriveNumberKind::NotANumber, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The separator is ",", so "0.05" is refused and "0,05" is read.
        const DriveNumber n = readDriveNumber(c.text, ",");
        EXPECT_EQ(n.kind, c.kind);
        // An exact comparison is meant here. The case "-0" still passes because -0.0 compares
        // equal to 0.
        EXPECT_EQ(n.value, c.value);
    }
    // The reverse case: with "." as separator, a comma is not read as a decimal point either.
    EXPECT_EQ(readDriveNumber("0,05", ".").kind, DriveNumberKind::NotANumber)
        << "a comma where the point is the separator";
    EXPECT_EQ(readDriveNumber("0.05", ".").value, 0.05);
}

// Only some of the values are checked; the rest differ only by position in validTexts.
TEST(DriveEntriesTest, ReadsEveryEntry) {
    const DriveEntriesOutcome out = readDriveEntries(validTexts(), ".");
    ASSERT_TRUE(out.done()) << out.message;
    const DriveEntries& e = out.values;
    EXPECT_EQ(e.mass, 1200);
    EXPECT_EQ(e.friction, 0.05);
    EXPECT_EQ(e.resistance, 24.5);
    EXPECT_EQ(e.bearingTorque, 0.8);
    EXPECT_EQ(e.screwLength, 1000);
    EXPECT_EQ(e.strokesPerMinute, 10);
    EXPECT_EQ(e.ratedTorque, 4);
    EXPECT_EQ(e.peakTorque, 12);
    EXPECT_EQ(e.maxSpeed, 3000);
    EXPECT_EQ(e.rotorInertia, 0.002);
    EXPECT_EQ(e.inertiaRatioLimit, 3);
}

TEST(DriveEntriesTest, MotorDataMayStayEmpty) {
    DriveEntryTexts texts = validTexts();
    // A blank entry counts as Empty, and only these four entries accept Empty. That is what lets
    // the motor data stay unset.
    for (InputEntry motor : {InputEntry::MotorRatedTorque, InputEntry::MotorPeakTorque,
                             InputEntry::MotorMaxSpeed, InputEntry::RotorInertia})
        texts[indexOf(motor)] = " ";
    const DriveEntriesOutcome out = readDriveEntries(texts, ".");
    ASSERT_TRUE(out.done()) << out.message;
    // All four must come back as 0: an empty motor entry means "not given", not an error.
    EXPECT_FALSE(out.values.ratedTorque || out.values.peakTorque || out.values.maxSpeed ||
                 out.values.rotorInertia);
}

// The defaults of a new screen, read back: f, Tp, Tf, Jc 0; η 0.9; i 1; kJ 3; Lv = Ln.
TEST(DriveEntriesTest, DefaultsNeedOnlyTheAxis) {
    // Lv is filled with the given axis length, written with the locale separator, so 1250.5
    // becomes "1250,5". The required entries start empty.
    DriveEntryTexts texts = defaultDriveEntryTexts(1250.5, ",");
    EXPECT_EQ(texts[indexOf(InputEntry::ScrewEfficiency)], "0,9");
    EXPECT_EQ(texts[indexOf(InputEntry::ScrewLength)], "1250,5");
    for (InputEntry required : {InputEntry::MovedMass, InputEntry::Inclination, InputEntry::GuideFriction,
                                InputEntry::AccelerationTime, InputEntry::StrokesPerMinute})
        EXPECT_EQ(texts[indexOf(required)], "") << int(required);
    // All five required entries are empty, yet only the first of them in rule order is reported.
    EXPECT_EQ(readDriveEntries(texts, ",").entry, InputEntry::MovedMass);

    // Once the five required entries are typed, the untouched defaults read without any refusal.
    texts[indexOf(InputEntry::MovedMass)] = "500";
    texts[indexOf(InputEntry::Inclination)] = "0";
    texts[indexOf(InputEntry::GuideFriction)] = "0,01";
    texts[indexOf(InputEntry::AccelerationTime)] = "0,2";
    texts[indexOf(InputEntry::StrokesPerMinute)] = "6";
    const DriveEntriesOutcome out = readDriveEntries(texts, ",");
    ASSERT_TRUE(out.done()) << out.message;
    EXPECT_EQ(out.values.efficiency, 0.9);
    EXPECT_EQ(out.values.ratio, 1);
    EXPECT_EQ(out.values.inertiaRatioLimit, 3);
    EXPECT_EQ(out.values.screwLength, 1250.5);
    // One sum checks together that the defaults f, Tp, Tf and Jc come back as 0.
    EXPECT_EQ(out.values.resistance + out.values.preloadTorque + out.values.bearingTorque +
                  out.values.couplingInertia,
              0);
}

// Each case spoils one text of the valid set. The message gives the entry's label and unit, then
// the reason. Ranges are written with the "." separator in use. A mass of "0" is OutOfRange,
// because the mass range excludes 0. A "1e999" coupling inertia is NotANumber, not OutOfRange. A
// peak of "3" under the rated 4 is PeakBelowRated. An efficiency of "90" is refused: it is read as
// a ratio, not as a percent.
TEST(DriveEntriesTest, RefusesNamingTheEntry) {
    const struct {
        InputEntry entry;
        const char* text;
        DriveEntriesResult reason;
        const char* message;
    } cases[] = {
        {InputEntry::MovedMass, "", DriveEntriesResult::Missing,
         "Masa pokretnih delova m [kg]: podatak nije unet. Uneti ga !"},
        {InputEntry::MovedMass, "0", DriveEntriesResult::OutOfRange,
         "Masa pokretnih delova m [kg]: vrednost mora biti veća od 0 i najviše 100000. Ponoviti upis !"},
        {InputEntry::Inclination, "91", DriveEntriesResult::OutOfRange,
         "Nagib ose θ [°]: vrednost mora biti od 0 do 90. Ponoviti upis !"},
        {InputEntry::Inclination, "-5", DriveEntriesResult::Negative,
         "Nagib ose θ [°]: vrednost ne sme biti negativna. Ponoviti upis !"},
        {InputEntry::GuideFriction, "0.05 (klizne)", DriveEntriesResult::NotANumber,
         "Koeficijent trenja vođica μ: uneti tekst nije broj. Ponoviti upis !"},
        {InputEntry::FurtherResistance, "", DriveEntriesResult::Missing,
         "Dodatni otpor kretanju f [N]: podatak nije unet. Uneti ga !"},
        {InputEntry::ScrewEfficiency, "0.3", DriveEntriesResult::OutOfRange,
         "Stepen iskorišćenja vretena η: vrednost mora biti od 0.5 do 1. Ponoviti upis !"},
        {InputEntry::ScrewEfficiency, "90", DriveEntriesResult::OutOfRange,
         "Stepen iskorišćenja vretena η: vrednost mora biti od 0.5 do 1. Ponoviti upis !"},
        {InputEntry::PreloadTorque, "-0.1", DriveEntriesResult::Negative,
         "Moment prednaprezanja navrtke Tp [N·m]: vrednost ne sme biti negativna. Ponoviti upis !"},
        {InputEntry::BearingFrictionTorque, "x", DriveEntriesResult::NotANumber,
         "Moment trenja ležajeva oslonaca Tf [N·m]: uneti tekst nije broj. Ponoviti upis !"},
        {InputEntry::ScrewLength, "0", DriveEntriesResult::OutOfRange,
         "Ukupna dužina vretena Lv [mm]: vrednost mora biti veća od 0 i najviše 20000. Ponoviti upis !"},
        {InputEntry::CouplingInertia, "11", DriveEntriesResult::OutOfRange,
         "Moment inercije spojnice Jc [kg·m²]: vrednost mora biti od 0 do 10. Ponoviti upis !"},
        {InputEntry::CouplingInertia, "1e999", DriveEntriesResult::NotANumber,
         "Moment inercije spojnice Jc [kg·m²]: uneti tekst nije broj. Ponoviti upis !"},
        {InputEntry::ReductionRatio, "0", DriveEntriesResult::OutOfRange,
         "Prenosni odnos i: vrednost mora biti od 0.1 do 100. Ponoviti upis !"},
        {InputEntry::AccelerationTime, "0", DriveEntriesResult::OutOfRange,
         "Vreme ubrzanja ta [s]: vrednost mora biti od 0.001 do 10. Ponoviti upis !"},
        {InputEntry::StrokesPerMinute, "", DriveEntriesResult::Missing,
         "Broj hodova u minuti N [1/min]: podatak nije unet. Uneti ga !"},
        {InputEntry::MotorRatedTorque, "0", DriveEntriesResult::OutOfRange,
         "Nazivni moment motora Tn [N·m]: vrednost mora biti veća od 0 i najviše 10000. Ponoviti upis !"},
        {InputEntry::MotorPeakTorque, "3", DriveEntriesResult::PeakBelowRated,
         "Maksimalni moment motora Tmax [N·m]: ne sme biti manji od nazivnog momenta motora Tn. Ponoviti "
         "upis !"},
        {InputEntry::MotorMaxSpeed, "3000 o/min", DriveEntriesResult::NotANumber,
         "Maksimalni broj obrtaja motora nmax [o/min]: uneti tekst nije broj. Ponoviti upis !"},
        {InputEntry::RotorInertia, "-0.002", DriveEntriesResult::Negative,
         "Moment inercije rotora Jm [kg·m²]: vrednost ne sme biti negativna. Ponoviti upis !"},
        {InputEntry::InertiaRatioLimit, "", DriveEntriesResult::Missing,
         "Dozvoljeni odnos inercija kJ: podatak nije unet. Uneti ga !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Starting each case from a fresh valid set makes sure the named entry is the only one
        // refused.
        DriveEntryTexts texts = validTexts();
        texts[indexOf(c.entry)] = c.text;
        // The point separator matches validTexts, so the spoiled text is the only reason for
        // refusal.
        const DriveEntriesOutcome out = readDriveEntries(texts, ".");
        EXPECT_EQ(out.reason, c.reason);
        EXPECT_EQ(out.entry, c.entry);
        EXPECT_EQ(out.message, c.message);
    }
}

// Two entries are spoiled. The test expects Inclination, the earlier one in rule order, to be
// named. ReductionRatio's "dva" is never reached.
TEST(DriveEntriesTest, TheFirstRefusedEntryIsNamed) {
    DriveEntryTexts texts = validTexts();
    texts[indexOf(InputEntry::ReductionRatio)] = "dva";
    texts[indexOf(InputEntry::Inclination)] = "";
    EXPECT_EQ(readDriveEntries(texts, ".").entry, InputEntry::Inclination);
}

TEST(DriveEntriesTest, RangeMessagesUseTheLocaleSeparator) {
    DriveEntryTexts texts = validTexts();
    // Every point in the valid texts becomes a comma, so the same set reads with "," as separator.
    for (std::string& text : texts)
        for (char& c : text)
            if (c == '.') c = ',';
    texts[indexOf(InputEntry::ScrewEfficiency)] = "0,3";
    // The message's range is written with the locale separator: 0.5 appears as "0,5".
    EXPECT_EQ(readDriveEntries(texts, ",").message,
              "Stepen iskorišćenja vretena η: vrednost mora biti od 0,5 do 1. Ponoviti upis !");
    // The hints follow the locale separator as well, in every number of the range.
    EXPECT_EQ(driveEntryHint(InputEntry::GuideFriction, ","),
              "Oko 0,003–0,01 za vođice sa kotrljanjem, 0,05–0,1 za klizne vođice");
}

} // namespace
} // namespace korvalis
