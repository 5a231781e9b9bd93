// The catalogue module on damaged catalogue files. The shipped catalogue is
// changed at random (see CatalogueMutator), written to a temporary file and
// read through the program's own catalogue module: tables opened and every
// field read on every row, the scans, and all the steps that read it. Each
// either gives valid values or a CatalogueError / a refusal with a message;
// nothing crashes or hangs, and the file on disk is byte-identical afterwards
// with nothing written beside it.
#include "CatalogueMutator.h"
#include "FuzzCheck.h"
#include "ReadOnlyCatalogueCopy.h"
#include "SameRecord.h"
#include "ScreenSteps.h"

#include "catalogue/CatalogueNames.h"
#include "catalogue/CatalogueTable.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

using namespace korvalis;
using namespace korvalis::fuzz;

namespace {

// A table's name together with the fields read on every row.
struct KnownTable {
    std::string_view name;
    std::vector<std::string_view> fields;
};

// Copies the static name and field list of one of the tables:: types.
template <typename Table> KnownTable known() {
    return {Table::name, {Table::fields.begin(), Table::fields.end()}};
}

// The nut table must stay at index 2, because runEverything reads kTables[2].fields when it opens
// that table under its lowercase name.
const std::vector<KnownTable> kTables = {known<tables::tiposlon>(), known<tables::vretena>(),
                                         known<tables::navrtke>(), known<tables::krajv>(),
                                         known<tables::nippon>()};

// Calculations that reach each step on a sound catalogue: the worked example
// of a new design, and a 40x10 screw on the existing-screw road.
struct SoundCalculations {
    NewDesignEntries newDesign{{"1500", "10000", "1500", "1000", "1200", "20000", "3"},
                               "Uobicajeni uslovi rada",
                               "uklještenje-oslonac",
                               "oba"};
    ExistingScrewEntries existing{{"40", "10", "1500", "1000"}, "oba"};
    DutyCycle duty{DutyRow{"400", "5000", "20"}, DutyRow{"800", "1000", "50"}, DutyRow{"1500", "200", "30"}};
    // The states after the new-design step and after the duty cycle, so the later steps on a
    // damaged file can start from them even when the earlier steps refuse.
    Calculation sized, dutyDone;
};

// Built once from the read-only shipped copy. require stops the fuzzer if the undamaged catalogue
// already refuses a step.
const SoundCalculations& soundCalculations() {
    static const SoundCalculations sound = [] {
        const CatalogueLocation& shipped = ReadOnlyCatalogueCopy::instance().location();
        SoundCalculations c;
        require(runNewDesign(c.sized, c.newDesign, shipped, CatalogueKind::Shipped) == StepEnd::Completed,
                "sound design refused");
        c.dutyDone = c.sized;
        require(runDutyCycle(c.dutyDone, c.duty, shipped, CatalogueKind::Shipped) == StepEnd::Completed,
                "sound duty cycle refused");
        return c;
    }();
    return sound;
}

// A CatalogueError passes only when it carries a message; any other exception escapes and fails
// the run.
template <typename Read> void tryRead(Read read) {
    try {
        read();
    } catch (const CatalogueError& e) {
        require(*e.what() != '\0', "a CatalogueError without a message");
    }
}

// Lowercases ASCII letters only and leaves every other byte as it is.
std::string lowerCase(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return lower;
}

// Opens the table and reads every known field of every row, runs the scans
// and the listing, checking what each scan promises.
void readWholeTable(const CatalogueLocation& catalogue, std::string_view tableName,
                    const std::vector<std::string_view>& fields, FuzzedDataProvider& input) {
    // The outer tryRead lets a table that fails to open end this table's reading without failing
    // the run.
    tryRead([&] {
        CatalogueTable table = openCatalogueTable(catalogue, tableName, ".");
        for (table.moveFirst(); !table.atEnd(); table.moveNext())
            for (std::string_view field : fields) {
                tryRead([&] {
                    require(std::isfinite(table.readNumber(field)), "readNumber gave a non-finite value");
                });
                tryRead([&] { (void)table.readText(field); });
            }
        // An unknown field must either give a value or throw a CatalogueError with a message.
        tryRead([&] { (void)table.readNumber("no such field"); });
        table.moveLast();
        // moveLast on an empty table leaves it at the end, so a field is read only when a row
        // exists.
        if (!table.atEnd()) tryRead([&] { (void)table.readText(fields.front()); });

        const std::string_view field =
            fields[input.ConsumeIntegralInRange<std::size_t>(0, fields.size() - 1)];
        const double x = input.ConsumeFloatingPoint<double>();
        // A found row must hold a value not below x; finding nothing must leave the table at its
        // end.
        tryRead([&] {
            if (table.findAtLeast(field, x))
                require(!(x > table.readNumber(field)), "findAtLeast stopped short");
            else
                require(table.atEnd(), "findAtLeast found nothing but left a row");
        });
        tryRead([&] {
            if (table.findAbove(field, x))
                require(x < table.readNumber(field), "findAbove stopped short");
            else
                require(table.atEnd(), "findAbove found nothing but left a row");
        });
        tryRead([&] {
            const std::string s = input.ConsumeRandomLengthString(8);
            if (table.findText(field, s)) require(table.readText(field) == s, "findText stopped short");
        });
        tryRead([&] {
            const double d0 = input.ConsumeFloatingPoint<double>();
            // Always searches with hzv 10 and a d0 from the input, and reads the vretena d0 field,
            // whichever table is open.
            if (table.findD0Hzv(d0, 10))
                require(table.readNumber(tables::vretena::d0) == d0, "findD0Hzv stopped short");
        });
        tryRead([&] {
            std::size_t visits = 0;
            table.listToLast(field, [&](CatalogueTable& row) {
                ++visits;
                tryRead([&] { (void)row.readText(field); });
            });
            // Allows one visit more than rowCount.
            require(visits <= table.rowCount() + 1, "listToLast visited more rows than the table holds");
        });
    });
}

void runEverything(const CatalogueLocation& catalogue, FuzzedDataProvider& input) {
    // Two tables read through directly (the nut table also by its other
    // spelling); the steps below read all five.
    for (int k = 0; k < 2; ++k) {
        // The range includes kTables.size(); that extra value opens the nut table by its lowercase
        // name.
        const std::size_t which = input.ConsumeIntegralInRange<std::size_t>(0, kTables.size());
        if (which == kTables.size())
            readWholeTable(catalogue, lowerCase(tables::navrtke::name), kTables[2].fields, input);
        else
            readWholeTable(catalogue, kTables[which].name, kTables[which].fields, input);
    }

    const SoundCalculations& sound = soundCalculations();
    Calculation calculation;
    // Results are ignored: a refusal is allowed, and only crashes, hangs or stray exceptions fail
    // the run. Each step starts from a sound state, so it is reached even when the step before
    // refuses on the damaged file.
    runNewDesign(calculation, sound.newDesign, catalogue, CatalogueKind::Damaged);
    calculation = sound.sized;
    runDutyCycle(calculation, sound.duty, catalogue, CatalogueKind::Damaged);
    calculation = sound.dutyDone;
    runBearing(calculation, "Podmazivanje uljem", "Tri lezaja u paketu", catalogue, CatalogueKind::Damaged);
    calculation = Calculation{};
    runExistingScrew(calculation, sound.existing, catalogue, CatalogueKind::Damaged);
    runDimensions(40, 10, catalogue, ".", CatalogueKind::Damaged);
    // Also asks for dimensions of a screw drawn from the input: d0 from 25 to 63 and hzv from 4 to
    // 20.
    runDimensions(input.ConsumeIntegralInRange(25, 63), input.ConsumeIntegralInRange(4, 20), catalogue, ".",
                  CatalogueKind::Damaged);
    runListings(catalogue, ".", CatalogueKind::Damaged);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path directory = [] {
        // The path lives on the heap and is never destroyed, so the exit handler can still read it
        // after statics are torn down; removal errors are ignored through the error_code.
        static std::filesystem::path* made = new std::filesystem::path(makeFuzzDirectory());
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(*made, ec);
        });
        return *made;
    }();
    static const CatalogueLocation catalogue{directory / kCatalogueFileName};
    const std::string& shipped = ReadOnlyCatalogueCopy::instance().bytes();
    (void)soundCalculations();
    reportStepTallyAtExit();

    FuzzedDataProvider input(data, size);
    CatalogueMutator mutator(input);
    std::string bytes = shipped;
    // Mode 0 uses SQL changes only, mode 1 raw byte changes only, and mode 2 applies both, SQL
    // first.
    const int mode = input.ConsumeIntegralInRange(0, 2);
    if (mode != 1) bytes = mutator.changeWithSql(bytes);
    if (mode != 0) bytes = mutator.changeBytes(std::move(bytes));
    {
        // Truncated and rewritten each run. The scope closes the stream, so the file is complete
        // before any step reads it.
        std::ofstream out(catalogue.file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        require(bool(out), "cannot write the damaged catalogue");
    }

    runEverything(catalogue, input);

    // Reading must leave the file byte-identical to what was written.
    require(readFileBytes(catalogue.file) == bytes, "the catalogue file was changed by reading it");
    // Any other entry in the directory, such as a journal or WAL file left by the reads, fails the
    // run.
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        require(entry.path() == catalogue.file,
                "a file appeared beside the catalogue: " + entry.path().string());
    return 0;
}
