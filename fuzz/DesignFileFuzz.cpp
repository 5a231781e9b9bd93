// Design files on any bytes, most of them changed as JSON (JsonMutator) from
// files the program wrote, the rest byte by byte. Each file is either refused
// with a message that names its problem (and the key, where it is one key's)
// and nothing taken from it, or read; a file read is written again into a
// text that reads back the same design and is written again to the same text.
// A file read is then opened as the program opens it, its road taken through
// the calculation's steps, and the same entries are typed through the screens'
// steps with their checks: the opening is refused with a message naming the
// screen where the typed road is refused, and completes where it completes,
// with the same record. korvalis-proracun computes the same file: refused
// where the opening is, and otherwise its JSON document holds the typed
// road's results and checks, and entries that read back as the same design.
#include "FuzzCheck.h"
#include "JsonMutator.h"

#include "ReadOnlyCatalogueCopy.h"
#include "SameRecord.h"
#include "ScreenSteps.h"

#include "calculation/Candidates.h"
#include "command/CommandOutput.h"
#include "command/DesignRun.h"
#include "designfile/DesignFileJson.h"
#include "designfile/DesignReplay.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

using namespace korvalis;
using korvalis::fuzz::require;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

bool namesAKey(const std::string& message) {
    return message.find("ključ \"") != std::string::npos || message.find("Ključ \"") != std::string::npos;
}

void checkRefusal(const DesignFileOutcome& read) {
    require(!read.message.empty(), "a design file refused without a message");
    require(read.file == DesignFile{}, "a refused design file was taken in part: " + read.message);
    const bool oneKey = read.reason == DesignFileResult::MissingKey ||
                        read.reason == DesignFileResult::WrongType ||
                        read.reason == DesignFileResult::BadValue;
    require(!oneKey || namesAKey(read.message), "a refusal of a key without its name: " + read.message);
}

// The file's entries typed through the screens' steps, each checked by its rule.
fuzz::StepEnd typeThrough(Calculation& c, const DesignFile& file, const CatalogueLocation& catalogue) {
    using fuzz::StepEnd;
    constexpr auto shipped = fuzz::CatalogueKind::Shipped;
    if (file.choicesInForce) c.keepChoices(*file.choicesInForce);
    if (file.road == DesignRoad::NewDesign) {
        if (fuzz::runNewDesign(c, file.newDesign, catalogue, shipped) == StepEnd::Refused)
            return StepEnd::Refused;
        if (fuzz::runDutyCycle(c, file.dutyCycle, catalogue, shipped) == StepEnd::Refused)
            return StepEnd::Refused;
    } else if (fuzz::runExistingScrew(c, file.existingScrew, catalogue, shipped) == StepEnd::Refused) {
        return StepEnd::Refused;
    }
    if (fuzz::runBearing(c, file.bearings.lubrication, file.bearings.package, catalogue, shipped) ==
        StepEnd::Refused)
        return StepEnd::Refused;
    if (file.ownScrew && file.road == DesignRoad::NewDesign) {
        // The candidates screen: the row of that screw, then "Izaberi".
        const CandidatesOutcome candidates = c.weighCandidates(catalogue);
        if (!candidates.done()) return StepEnd::Refused;
        const ScrewDesign* row = nullptr;
        for (const ScrewDesign& r : candidates.trace.rows)
            if (!row && r.screw.d0 == file.ownScrew->d0 && r.screw.hzv == file.ownScrew->hzv) row = &r;
        if (!row || !c.chooseScrew(row->screw, catalogue).done()) return StepEnd::Refused;
    }
    if (file.drive && fuzz::runDrive(c, *file.drive) == StepEnd::Refused) return StepEnd::Refused;
    return StepEnd::Completed;
}

// A figure of the document: the number, or null for one that is none.
bool sameFigure(const QJsonValue& printed, double value) {
    return std::isfinite(value) ? printed.isDouble() && printed.toDouble() == value : printed.isNull();
}

const char* verdictKey(Verdict verdict) {
    return verdict == Verdict::Met ? "met" : verdict == Verdict::NotMet ? "notMet" : "unknown";
}

// The command's JSON of a completed file against the typed road's calculation.
void checkCommandDocument(const DesignRun& run, const DesignFile& file, const Calculation& typed) {
    const RunCatalogue catalogue{fuzz::ReadOnlyCatalogueCopy::instance().location(), std::nullopt};
    const std::string text = jsonDocument({run}, catalogue);
    const QJsonObject design =
        QJsonDocument::fromJson(QByteArray::fromStdString(text)).object()["designs"].toArray()[0].toObject();
    require(design["status"] == QStringLiteral("computed"), "the command's document: not computed\n" + text);
    const DesignRecord& r = typed.record();
    const QJsonObject results = design["results"].toObject();
    const QJsonObject screw = results["screw"].toObject(), bearing = results["bearing"].toObject();
    require(sameFigure(screw["d0"], r.d0) && sameFigure(screw["hzv"], r.hzv) &&
                sameFigure(results["Rsis"], r.Rsis) &&
                bearing["designation"].toString().toStdString() == r.oznaka &&
                sameFigure(bearing["d"], r.d) && sameFigure(bearing["D"], r.De) &&
                sameFigure(bearing["B"], r.B) && sameFigure(bearing["ngr"], r.ngr),
            "the command's results are not the typed road's:\n" + text + "\ntyped:\n" + fuzz::describe(r));

    std::vector<CheckFigures> checks;
    for (const DesignCheck& c : typed.checks().checks)
        checks.push_back({c.kind, c.value, c.limit, c.ratio, c.verdict});
    if (typed.trace().drive && typed.trace().drive->forceCheck) {
        const CycleForceCheck& c = *typed.trace().drive->forceCheck;
        checks.push_back({c.kind, c.value, c.limit, c.ratio, c.verdict});
    }
    for (const MotorCheck& c : typed.motorChecks())
        checks.push_back({c.kind, c.value, c.limit, c.ratio, c.verdict});
    const QJsonArray printed = design["checks"].toArray();
    require(std::size_t(printed.size()) == checks.size(),
            "the command's checks are not the typed road's\n" + text);
    for (std::size_t k = 0; k < checks.size(); ++k) {
        const QJsonObject c = printed[qsizetype(k)].toObject();
        require(c["name"].toString().toStdString() == describe(checks[k], ".").name &&
                    sameFigure(c["value"], checks[k].value) && sameFigure(c["limit"], checks[k].limit) &&
                    sameFigure(c["ratio"], checks[k].ratio) &&
                    c["verdict"] == QString::fromLatin1(verdictKey(checks[k].verdict)),
                "the command's check " + std::to_string(k) + " is not the typed road's\n" + text);
    }

    // The entries as the document holds them are the file's.
    QJsonObject again = QJsonDocument::fromJson(QByteArray::fromStdString(designFileJson(file))).object();
    for (const char* key : {"newDesign", "dutyCycle", "existingScrew", "drive", "ownScrew", "choicesInForce"})
        again.remove(QString::fromLatin1(key));
    const QJsonObject entries = design["entries"].toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it)
        again.insert(it.key(), it.value());
    const DesignFileOutcome reread = readDesignFile(QJsonDocument(again).toJson().toStdString());
    require(reread.done() && reread.file == file, "the command's entries read back otherwise:\n" + text);
    require(!textLines(run, catalogue, ",").empty() && !csvTable({run}, catalogue, ",").empty(),
            "the command prints nothing of a computed file");
}

void checkOpening(const DesignFile& file) {
    const CatalogueLocation catalogue = fuzz::ReadOnlyCatalogueCopy::instance().location();
    const ReplayOutcome opened = replayDesignFile(file, catalogue);
    Calculation typed(file.decimalSeparator);
    const bool completed = typeThrough(typed, file, catalogue) == fuzz::StepEnd::Completed;
    DesignRun named;
    named.file = "fuzz.korvalis";
    const DesignRun run = runDesign(named, file, fuzz::ReadOnlyCatalogueCopy::instance().location());
    require(run.refused == !opened.done() && run.message == opened.message,
            "the command computes otherwise than the opening: " + run.message + " | " + opened.message);
    if (!opened.done()) {
        require(!completed, "an opening refused where the typed road completes: " + opened.message);
        require(opened.message.rfind("Sačuvani proračun ne može da se ponovi: ekran \"", 0) == 0,
                "an opening refused without naming its screen: " + opened.message);
        return;
    }
    require(completed, "an opening completed where the typed road is refused");
    require(opened.calculation.stage() == Stage::Finished, "an opening completed before the bearings");
    require(fuzz::sameRecord(opened.calculation.record(), typed.record()),
            "an opening leaves another record than the typed road:\n" +
                fuzz::describe(opened.calculation.record()) + "\ntyped:\n" + fuzz::describe(typed.record()));
    checkCommandDocument(run, file, typed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::reportStepTallyAtExit();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const DesignFileOutcome read = readDesignFile(bytes);
    if (!read.done()) {
        checkRefusal(read);
        return 0;
    }
    require(read.message.empty(), "a design file read with a message: " + read.message);
    const std::string text = designFileJson(read.file);
    const DesignFileOutcome again = readDesignFile(text);
    require(again.done(), "a design file written again is refused: " + again.message + "\n" + text);
    require(again.file == read.file, "a design file written again reads back otherwise:\n" + text);
    require(designFileJson(again.file) == text, "a design file read back is written otherwise:\n" + text);
    checkOpening(read.file);
    return 0;
}

// Three changes in four are JSON changes of a file that reads as JSON.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    if (seed % 4 != 0) {
        fuzz::JsonMutator mutator(seed, [](std::string text, std::size_t max) {
            const std::size_t used = text.size();
            text.resize(std::max(used, max));
            text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), used, max));
            return text;
        });
        if (const auto changed =
                mutator.mutate(std::string(reinterpret_cast<const char*>(data), size), maxSize)) {
            std::memcpy(data, changed->data(), changed->size());
            return changed->size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
