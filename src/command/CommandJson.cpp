// The runs as one JSON document, written with Qt's JSON classes.
#include "command/CommandOutput.h"

#include "designfile/DesignFileJson.h"
#include "designfile/DesignReplay.h"
#include "reports/CalculationSheet.h"
#include "reports/ChecksStatus.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cmath>

namespace korvalis {
namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// A number, or null where it is none (a check without its limit).
QJsonValue number(double v) {
    // JSON has no infinity or NaN, so such a value becomes null; a check whose limit is NaN writes
    // "limit": null while its value stays a number.
    return std::isfinite(v) ? QJsonValue(v) : QJsonValue(QJsonValue::Null);
}

QJsonObject screw(const ScrewSize& s) {
    return {{"d0", number(s.d0)}, {"hzv", number(s.hzv)}};
}

// Given, and any value outside the three named, falls out of the switch and gives "existing".
const char* choiceKey(ScrewChoice choice) {
    switch (choice) {
    case ScrewChoice::Program:
        return "program";
    case ScrewChoice::Engineer:
        return "engineer";
    case ScrewChoice::Given:
        break;
    }
    return "existing";
}

// Unknown, and any value outside the three named, falls out of the switch and gives "unknown".
const char* verdictKey(Verdict verdict) {
    switch (verdict) {
    case Verdict::Met:
        return "met";
    case Verdict::NotMet:
        return "notMet";
    case Verdict::Unknown:
        break;
    }
    return "unknown";
}

// The entries of the design as its file holds them, through the one writer
// of design files: the road, the separator they were typed with, and the
// sections of the road.
QJsonObject entries(const DesignFile& design) {
    // The design is written as a design file's text and parsed back, so these entries have the
    // keys and forms the file writer gives them. If the text does not parse, object() is empty and
    // no entries are copied.
    const std::string text = designFileJson(design);
    const QJsonObject file = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    QJsonObject out;
    // Only these keys are copied, each as the file holds it. A key the file lacks is left out, not
    // written as null.
    for (const char* key : {"road", "decimalSeparator", "newDesign", "dutyCycle", "existingScrew", "bearings",
                            "choicesInForce", "drive", "ownScrew"})
        if (file.contains(key)) out.insert(key, file.value(key));
    return out;
}

QJsonObject results(const DesignResults& r) {
    QJsonObject screwInForce = screw(r.screw);
    screwInForce.insert("choice", choiceKey(r.choice));
    // proposal is null when the program proposed no screw. The screw in force carries a choice key
    // telling which choice put it there.
    QJsonObject out{
        {"proposal", r.proposal ? QJsonValue(screw(*r.proposal)) : QJsonValue(QJsonValue::Null)},
        {"screw", screwInForce},
        {"bearing", QJsonObject{{"designation", q(r.bearing)},
                                {"d", number(r.d)},
                                {"D", number(r.D)},
                                {"B", number(r.B)},
                                {"ngr", number(r.ngr)},
                                {"lubrication", q(r.lubrication)},
                                {"package", q(r.package)}}},
        {"Rsis", number(r.Rsis)},
    };
    // The motor object is written only when there are figures. Each figure's key becomes a member,
    // so a repeated key keeps its last value.
    if (!r.motor.empty()) {
        QJsonObject motor;
        for (const MotorFigure& m : r.motor)
            motor.insert(m.key, number(m.value));
        out.insert("motor", motor);
    }
    return out;
}

QJsonArray checks(const DesignResults& r) {
    QJsonArray out;
    for (const CheckFigures& c : r.checks) {
        // The texts are described with a point as the decimal separator, the same as JSON's
        // numbers.
        const CheckText t = describe(c, ".");
        out.append(QJsonObject{{"name", q(t.name)},
                               {"condition", q(t.condition)},
                               {"unit", q(t.unit)},
                               {"value", number(c.value)},
                               {"limit", number(c.limit)},
                               {"ratio", number(c.ratio)},
                               {"verdict", verdictKey(c.verdict)}});
    }
    return out;
}

QJsonObject design(const DesignRun& run, const RunCatalogue& catalogue) {
    // A refused run ends after its entries and message, with no results, checks, status or
    // warning.
    QJsonObject out{{"file", q(run.file)}, {"status", run.refused ? "refused" : "computed"}};
    // Present only for a run that varies one entry. It gives that entry's path, symbol and unit,
    // and the value this run used.
    if (run.varied)
        out.insert("varied", QJsonObject{{"entry", q(run.varied->entry.path)},
                                         {"symbol", q(run.varied->entry.symbol)},
                                         {"unit", q(run.varied->entry.unit)},
                                         {"value", number(run.varied->value)}});
    if (run.design) out.insert("entries", entries(*run.design));
    if (run.refused) {
        out.insert("message", q(run.message));
        return out;
    }
    out.insert("results", results(run.results));
    out.insert("checks", checks(run.results));
    out.insert("checksStatus", q(checksStatus(run.calculation).text));
    // The warning is written with a point as well, and it is left out when it is empty.
    const std::string warning = run.warning(catalogue, ".");
    if (!warning.empty()) out.insert("warning", q(warning));
    return out;
}

} // namespace

std::string jsonDocument(const std::vector<DesignRun>& runs, const RunCatalogue& catalogue) {
    QJsonArray designs;
    for (const DesignRun& run : runs)
        designs.append(design(run, catalogue));
    // The catalogue is named by its file name and full path. sha256 is null when the catalogue has
    // no hash.
    const std::filesystem::path& file = catalogue.location.file;
    const QJsonObject document{
        {"program", q(programName())},
        {"catalogue", QJsonObject{{"file", q(file.filename().string())},
                                  {"path", q(file.string())},
                                  {"sha256", catalogue.sha256 ? QJsonValue(q(*catalogue.sha256))
                                                              : QJsonValue(QJsonValue::Null)}}},
        {"designs", designs},
    };
    // Indented output, one member per line, with the designs in the order the runs were given.
    return QJsonDocument(document).toJson(QJsonDocument::Indented).toStdString();
}

} // namespace korvalis
