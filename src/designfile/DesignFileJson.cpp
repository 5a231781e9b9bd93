// Design files written and read with Qt's JSON classes.
#include "designfile/DesignFileJson.h"

#include "design/InputRules.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>

#include <algorithm>
#include <cmath>
#include <span>

namespace korvalis {
namespace {

using Result = Outcome<DesignFileResult>;

// The keys of the file, in one place.
namespace key {
constexpr const char* format = "format";
constexpr const char* version = "version";
constexpr const char* program = "program";
constexpr const char* catalogue = "catalogue";
// Nested key: "file" and "sha256" stand inside the "catalogue" object, not at the top, so the
// short names cannot clash with top-level keys.
constexpr const char* catalogueFile = "file";
constexpr const char* sha256 = "sha256";
constexpr const char* decimalSeparator = "decimalSeparator";
constexpr const char* road = "road";
constexpr const char* newDesign = "newDesign";
constexpr const char* dutyCycle = "dutyCycle";
constexpr const char* existingScrew = "existingScrew";
constexpr const char* bearings = "bearings";
constexpr const char* choicesInForce = "choicesInForce";
constexpr const char* drive = "drive";
constexpr const char* ownScrew = "ownScrew";
constexpr const char* accuracy = "accuracy";
constexpr const char* summary = "summary";
// d0 and hzv serve both "ownScrew" and "summary", so screw sizes have the same shape wherever they
// are written.
constexpr const char* d0 = "d0";
constexpr const char* hzv = "hzv";
constexpr const char* bearing = "bearing";
constexpr const char* Rsis = "Rsis";
} // namespace key

// The values of "road", by DesignRoad.
constexpr const char* kRoadNames[] = {key::newDesign, key::existingScrew};

// Converts keys and texts to QString as UTF-8, so typed text with non-ASCII letters keeps its
// bytes when written and when read back with toStdString.
QString q(const char* text) {
    return QString::fromUtf8(text);
}
QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// ---- writing -------------------------------------------------------------------

QJsonObject screw(const ScrewSize& s) {
    // Written as JSON numbers; readScrew reads them back and refuses any value that is not a
    // finite size above zero.
    return {{key::d0, s.d0}, {key::hzv, s.hzv}};
}

// Each typed number stays a string under its entry's key, in kNewDesignNumbers order.
// readNewDesign uses the same keys, so the file can run the entry rules again on reopen. The three
// drop-down texts follow under their own keys.
QJsonObject newDesignObject(const NewDesignEntries& e) {
    QJsonObject o;
    for (std::size_t k = 0; k < kNewDesignNumbers.size(); ++k)
        o.insert(designFileKey(kNewDesignNumbers[k].entry), q(e.numbers[k]));
    o.insert(designFileKey(InputEntry::OperatingConditions), q(e.conditions));
    o.insert(designFileKey(InputEntry::MountingType), q(e.mounting));
    o.insert(designFileKey(InputEntry::AxialFixing), q(e.fixing));
    return o;
}

// One object per row, empty rows included, so readDutyCycle always finds exactly as many rows as
// DutyCycle holds.
QJsonArray dutyArray(const DutyCycle& rows) {
    QJsonArray a;
    for (const DutyRow& row : rows)
        a.append(QJsonObject{{kDutyRowKeys[0], q(row.load)},
                             {kDutyRowKeys[1], q(row.speed)},
                             {kDutyRowKeys[2], q(row.share)}});
    return a;
}

// Unlike the new-design section, this one carries only the numbers and the axial fixing;
// readExistingScrew asks for exactly these keys.
QJsonObject existingObject(const ExistingScrewEntries& e) {
    QJsonObject o;
    for (std::size_t k = 0; k < kExistingScrewNumbers.size(); ++k)
        o.insert(designFileKey(kExistingScrewNumbers[k].entry), q(e.numbers[k]));
    o.insert(designFileKey(InputEntry::AxialFixing), q(e.fixing));
    return o;
}

// The two bearing drop-downs as typed. They are stored under the same keys as in choicesInForce,
// but in a separate section.
QJsonObject bearingsObject(const BearingEntries& e) {
    return {{designFileKey(InputEntry::Lubrication), q(e.lubrication)},
            {designFileKey(InputEntry::BearingPackage), q(e.package)}};
}

// Field order matches readChoices, which rebuilds ChoicesInForce by aggregate order. The same keys
// as the typed entries are reused inside their own section.
QJsonObject choicesObject(const ChoicesInForce& c) {
    return {{designFileKey(InputEntry::OperatingConditions), q(c.operatingConditions)},
            {designFileKey(InputEntry::MountingType), q(c.mountingType)},
            {designFileKey(InputEntry::AxialFixing), q(c.axialFixing)},
            {designFileKey(InputEntry::Lubrication), q(c.lubrication)},
            {designFileKey(InputEntry::BearingPackage), q(c.package)}};
}

// The drive texts are indexed by position in kDriveEntryRules, so that table's order decides which
// key each text gets.
QJsonObject driveObject(const DriveEntryTexts& texts) {
    QJsonObject o;
    for (std::size_t k = 0; k < kDriveEntryCount; ++k)
        o.insert(designFileKey(kDriveEntryRules[k].entry), q(texts[k]));
    return o;
}

// The accuracy screen's entries by their keys, in the screen's order.
struct AccuracyField {
    // Key under which the text is written and read.
    InputEntry entry;
    // Member pointer, so one loop can read and write every field of AccuracyEntryTexts.
    std::string AccuracyEntryTexts::*text;
};
// The only link between keys and fields. accuracyObject and readAccuracy both walk it, so a new
// accuracy entry needs one row here for both directions.
constexpr AccuracyField kAccuracyFields[] = {
    {InputEntry::AccuracyClass, &AccuracyEntryTexts::accuracyClass},
    {InputEntry::UsefulTravel, &AccuracyEntryTexts::travel},
    {InputEntry::TemperatureRise, &AccuracyEntryTexts::temperatureRise},
    {InputEntry::TotalScrewLength, &AccuracyEntryTexts::screwLength},
    {InputEntry::NutKind, &AccuracyEntryTexts::nut},
    {InputEntry::PreloadForce, &AccuracyEntryTexts::preload},
    {InputEntry::AxisMass, &AccuracyEntryTexts::mass},
    {InputEntry::Pretension, &AccuracyEntryTexts::pretension},
    {InputEntry::RequiredAccuracy, &AccuracyEntryTexts::requiredAccuracy},
};

// Writes each accuracy text under its key through the member pointer, in the table's order.
QJsonObject accuracyObject(const AccuracyEntryTexts& texts) {
    QJsonObject o;
    for (const AccuracyField& f : kAccuracyFields)
        o.insert(designFileKey(f.entry), q(texts.*f.text));
    return o;
}

// ---- reading -------------------------------------------------------------------

// A refusal on the way through the file; caught by readDesignFile.
struct Refusal {
    // One of the DesignFileResult refusals, passed on to the outcome unchanged.
    DesignFileResult reason;
    // The full message shown to the user.
    std::string message;
};

// Throws instead of returning, so the nested readers below need no error plumbing. readDesignFile
// turns the Refusal into a refused outcome, and the first failing key ends the reading.
[[noreturn]] void refuse(DesignFileResult reason, std::string message) {
    throw Refusal{reason, std::move(message)};
}

// Wraps text in double quotes for messages; characters inside are not escaped.
std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Names a JSON value's kind for WrongType and OtherFormat messages. Undefined, the value of an
// absent key, falls through to the last return.
std::string kindOf(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::Null:
        return "null";
    case QJsonValue::Bool:
        return "logička vrednost";
    case QJsonValue::Double:
        return "broj";
    case QJsonValue::String:
        return "tekst";
    case QJsonValue::Array:
        return "niz";
    case QJsonValue::Object:
        return "objekat";
    case QJsonValue::Undefined:
        break;
    }
    return "ništa";
}

// Where a value stands in the file, as a message names it: a key of the top
// object, a key inside a section ("newDesign.stroke"), or a key of a row of
// the duty cycle, counted from 1 as the screen counts its regimes.
class Place {
  public:
    // Empty prefix and row 0; a row of 0 means "not inside an array row".
    static Place top() { return Place({}, 0); }

    // Extends the dotted path and drops any row, so nesting always names keys by path.
    Place in(const char* section) const { return Place(path(section), 0); }
    // Keeps the prefix as the array's name. For example, top().in("dutyCycle").row(3).key("share")
    // gives rowKeyPhrase("dutyCycle", 3, "share").
    Place row(int number) const { return Place(prefix_, number); }
    // A row above 0 switches to the row phrasing; otherwise the dotted path is used, e.g.
    // in("newDesign").key("stroke") → keyPhrase("newDesign.stroke").
    std::string key(const char* name) const {
        return row_ > 0 ? rowKeyPhrase(prefix_, std::size_t(row_), name) : keyPhrase(path(name));
    }

  private:
    Place(std::string prefix, int row) : prefix_(std::move(prefix)), row_(row) {}
    std::string path(const char* name) const { return prefix_.empty() ? name : prefix_ + "." + name; }

    std::string prefix_;
    int row_;
};

// Upper-cases only an ASCII first letter. The key phrases begin with a lower-case ASCII letter, so
// messages that start with one begin with a capital.
std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = char(text[0] - 'a' + 'A');
    return text;
}

// A value of an object, refused when missing or of another kind.
class Fields {
  public:
    // Pairs a JSON object with its Place, so every refusal names the exact key that failed.
    Fields(QJsonObject object, Place place) : object_(std::move(object)), place_(std::move(place)) {}

    // True for any value under the key, null included. Optional sections use this before calling
    // object(), so a present null is refused as the wrong type rather than skipped.
    bool has(const char* name) const { return object_.contains(q(name)); }

    // An absent key reads as Undefined; that, and only that, is MissingKey.
    QJsonValue value(const char* name) const {
        const QJsonValue v = object_.value(q(name));
        if (v.isUndefined())
            refuse(DesignFileResult::MissingKey, "U datoteci nedostaje " + place_.key(name) + ".");
        return v;
    }

    std::string text(const char* name) const {
        return expect(name, QJsonValue::String, "tekst").toString().toStdString();
    }

    // Any JSON number passes here; range checks are left to callers such as positiveSize and
    // readFormat.
    double number(const char* name) const { return expect(name, QJsonValue::Double, "broj").toDouble(); }

    // The nested Fields carries the extended Place, so a failure inside reads as "section.key".
    Fields object(const char* name) const {
        return Fields(expect(name, QJsonValue::Object, "objekat").toObject(), place_.in(name));
    }

    // Returns the raw array; the caller checks the row count and each row's kind.
    QJsonArray array(const char* name) const { return expect(name, QJsonValue::Array, "niz").toArray(); }

    // why starts in lower case and ends with its own full stop, following the capitalised key
    // phrase.
    [[noreturn]] void badValue(const char* name, const std::string& why) const {
        refuse(DesignFileResult::BadValue, capitalised(place_.key(name)) + " " + why);
    }

    const Place& place() const { return place_; }

  private:
    // Absence is refused first by value() as MissingKey. Any other kind, null included, is
    // WrongType, and the message names the kind expected and the kind found.
    QJsonValue expect(const char* name, QJsonValue::Type type, const char* kind) const {
        const QJsonValue v = value(name);
        if (v.type() != type)
            refuse(DesignFileResult::WrongType, capitalised(place_.key(name)) + " treba da bude " + kind +
                                                    ", a u datoteci je " + kindOf(v) + ".");
        return v;
    }

    QJsonObject object_;
    Place place_;
};

// Turns Qt's parse error into words; NoError and any code not listed fall to the generic wording.
std::string jsonFault(QJsonParseError::ParseError error) {
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return "objekat nije zatvoren ili između ključeva nedostaje zarez";
    case QJsonParseError::MissingNameSeparator:
        return "posle ključa nedostaje dvotačka";
    case QJsonParseError::UnterminatedArray:
        return "niz nije zatvoren";
    case QJsonParseError::MissingValueSeparator:
        return "između vrednosti nedostaje zarez";
    case QJsonParseError::IllegalValue:
        return "vrednost nije dozvoljena";
    case QJsonParseError::TerminationByNumber:
        return "tekst se završava usred broja";
    case QJsonParseError::IllegalNumber:
        return "broj nije ispravan";
    case QJsonParseError::IllegalEscapeSequence:
        return "posle \\ stoji nedozvoljen znak";
    case QJsonParseError::IllegalUTF8String:
        return "tekst nije ispravan UTF-8";
    case QJsonParseError::UnterminatedString:
        return "tekst pod navodnicima nije zatvoren";
    case QJsonParseError::MissingObject:
        return "očekivan je objekat";
    case QJsonParseError::DeepNesting:
        return "previše ugnežđenih nivoa";
    case QJsonParseError::DocumentTooLarge:
        return "dokument je prevelik";
    case QJsonParseError::GarbageAtEnd:
        return "posle kraja dokumenta ima još znakova";
    case QJsonParseError::NoError:
        break;
    }
    return "tekst nije ispravan";
}

int lineOf(std::string_view bytes, int offset) {
    const std::size_t end = std::min(bytes.size(), std::size_t(std::max(offset, 0)));
    return 1 + int(std::count(bytes.begin(), bytes.begin() + std::ptrdiff_t(end), '\n'));
}

QJsonObject parse(std::string_view bytes) {
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        refuse(DesignFileResult::NotJson, "Datoteka nije sačuvan proračun: prazna je.");
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(bytes.data(), qsizetype(bytes.size())), &error);
    if (error.error != QJsonParseError::NoError)
        refuse(DesignFileResult::NotJson, "Datoteka nije sačuvan proračun: nije ispravan JSON tekst (" +
                                              jsonFault(error.error) + ", red " +
                                              std::to_string(lineOf(bytes, error.offset)) + ").");
    if (!document.isObject())
        refuse(DesignFileResult::NotJson, "Datoteka nije sačuvan proračun: JSON tekst nije objekat.");
    return document.object();
}

// Runs before any other key is read, so a foreign JSON file is refused as OtherFormat instead of
// as a missing key further down. A missing "format" is checked with has() for the same reason.
void readFormat(const Fields& top) {
    const std::string other = "Datoteka nije sačuvan proračun programa KORVALIS: ";
    if (!top.has(key::format)) refuse(DesignFileResult::OtherFormat, other + "nema ključ \"format\".");
    const QJsonValue format = top.value(key::format);
    if (!format.isString() || format.toString() != q(kDesignFileFormat))
        refuse(DesignFileResult::OtherFormat,
               other + "\"format\" treba da bude \"" + kDesignFileFormat + "\", a u datoteci je " +
                   (format.isString() ? inQuotes(format.toString().toStdString()) : kindOf(format)) + ".");

    // The negated comparison also refuses NaN. Fractions such as 1.5 fail the floor test, and 0 or
    // negatives fail the first test.
    const double version = top.number(key::version);
    if (!(version >= 1) || version != std::floor(version))
        top.badValue(key::version, "treba da bude ceo broj od 1 naviše.");
    // Only too-new versions are refused. A version 1 file holding "accuracy", or a version 2 file
    // without it, is still read. min() keeps the int conversion in range, so 1e20 is shown as
    // 1000000000.
    if (version > kDesignFileVersion)
        refuse(DesignFileResult::NewerVersion, "Proračun je sačuvan u novijem obliku (verzija " +
                                                   std::to_string(int(std::min(version, 1e9))) +
                                                   ") od onog koji ova verzija programa čita (verzija " +
                                                   std::to_string(kDesignFileVersion) +
                                                   "). Otvoriti ga novijom verzijom programa KORVALIS.");
}

// Upper-case hexadecimal is accepted and then lower-cased, so the stored digest always has the
// lower-case form DesignFile promises. The file name is taken as any text.
CatalogueIdentity readCatalogue(const Fields& f) {
    CatalogueIdentity c{f.text(key::catalogueFile), f.text(key::sha256)};
    const bool hex =
        c.sha256.size() == 64 && std::all_of(c.sha256.begin(), c.sha256.end(), [](char ch) {
            return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
        });
    if (!hex) f.badValue(key::sha256, "treba da bude SHA-256 kataloga, 64 heksadecimalne cifre.");
    std::transform(c.sha256.begin(), c.sha256.end(), c.sha256.begin(),
                   [](char ch) { return ch >= 'A' && ch <= 'F' ? char(ch - 'A' + 'a') : ch; });
    return c;
}

// Every key is required and read as text; the numbers are not checked here, because the entry
// rules check them when the file is opened.
NewDesignEntries readNewDesign(const Fields& f) {
    NewDesignEntries e;
    for (std::size_t k = 0; k < kNewDesignNumbers.size(); ++k)
        e.numbers[k] = f.text(designFileKey(kNewDesignNumbers[k].entry));
    e.conditions = f.text(designFileKey(InputEntry::OperatingConditions));
    e.mounting = f.text(designFileKey(InputEntry::MountingType));
    e.fixing = f.text(designFileKey(InputEntry::AxialFixing));
    return e;
}

// The row count is checked before any row, so a short or long array is refused once with both
// counts. A non-object row is phrased by hand with its 1-based number, since Place only names
// keys.
DutyCycle readDutyCycle(const Fields& top) {
    const QJsonArray rows = top.array(key::dutyCycle);
    if (rows.size() != qsizetype(DutyCycle().size()))
        top.badValue(key::dutyCycle, "treba da ima 6 redova, a ima " + std::to_string(rows.size()) + ".");
    DutyCycle duty;
    const Place place = top.place().in(key::dutyCycle);
    for (int j = 0; j < int(duty.size()); ++j) {
        const Place rowPlace = place.row(j + 1);
        if (!rows[j].isObject())
            refuse(DesignFileResult::WrongType, "Ključ \"dutyCycle\" treba da ima objekat u " +
                                                    std::to_string(j + 1) + ". redu, a u datoteci je tu " +
                                                    kindOf(rows[j]) + ".");
        const Fields row(rows[j].toObject(), rowPlace);
        duty[std::size_t(j)] =
            DutyRow{row.text(kDutyRowKeys[0]), row.text(kDutyRowKeys[1]), row.text(kDutyRowKeys[2])};
    }
    return duty;
}

// Mirror of existingObject: the numbers by kExistingScrewNumbers order plus the axial fixing, each
// required as text.
ExistingScrewEntries readExistingScrew(const Fields& f) {
    ExistingScrewEntries e;
    for (std::size_t k = 0; k < kExistingScrewNumbers.size(); ++k)
        e.numbers[k] = f.text(designFileKey(kExistingScrewNumbers[k].entry));
    e.fixing = f.text(designFileKey(InputEntry::AxialFixing));
    return e;
}

// Brace order follows BearingEntries: lubrication, then package.
BearingEntries readBearings(const Fields& f) {
    return {f.text(designFileKey(InputEntry::Lubrication)),
            f.text(designFileKey(InputEntry::BearingPackage))};
}

// An item of its drop-down's list, or empty for a choice never made.
template <std::size_t N>
std::string readItem(const Fields& f, InputEntry entry, const std::array<const char*, N>& items) {
    const char* name = designFileKey(entry);
    std::string text = f.text(name);
    if (!text.empty() &&
        std::none_of(items.begin(), items.end(), [&](const char* item) { return text == item; }))
        f.badValue(name, "ima vrednost " + inQuotes(text) + ", koja nije stavka svoje liste.");
    return text;
}

// The braces fill ChoicesInForce in declaration order. Each drop-down is checked against its own
// list, so a renamed or unknown item stops the reading.
ChoicesInForce readChoices(const Fields& f) {
    return {readItem(f, InputEntry::OperatingConditions, kOperatingConditions),
            readItem(f, InputEntry::MountingType, kMountingTypes),
            readItem(f, InputEntry::AxialFixing, kAxialFixings),
            readItem(f, InputEntry::Lubrication, kLubrications),
            readItem(f, InputEntry::BearingPackage, kBearingPackages)};
}

// Mirror of accuracyObject: every field in kAccuracyFields is required as text.
AccuracyEntryTexts readAccuracy(const Fields& f) {
    AccuracyEntryTexts texts;
    for (const AccuracyField& field : kAccuracyFields)
        texts.*field.text = f.text(designFileKey(field.entry));
    return texts;
}

// Every drive key is required. Texts go back to the same positions driveObject read them from.
DriveEntryTexts readDrive(const Fields& f) {
    DriveEntryTexts texts;
    for (std::size_t k = 0; k < kDriveEntryCount; ++k)
        texts[k] = f.text(designFileKey(kDriveEntryRules[k].entry));
    return texts;
}

// Refuses zero, negatives and any non-finite value, so a screw size can be used as a divisor or
// length downstream.
double positiveSize(const Fields& f, const char* name) {
    const double value = f.number(name);
    if (!(value > 0) || !std::isfinite(value)) f.badValue(name, "treba da bude mera veća od nule u mm.");
    return value;
}

ScrewSize readScrew(const Fields& f) {
    return {positiveSize(f, key::d0), positiveSize(f, key::hzv)};
}

// Only the screw size is range-checked; the bearing may be any text and Rsis any number.
DesignSummary readSummary(const Fields& f) {
    return {readScrew(f), f.text(key::bearing), f.number(key::Rsis)};
}

// Reading order decides which fault is reported first: format, then catalogue, separator and road,
// then the road's own sections. Sections of the other road are ignored when present, and so are
// drive and ownScrew on the existing-screw road.
DesignFile readFile(const Fields& top) {
    readFormat(top);
    DesignFile file;
    file.program = top.text(key::program);
    file.catalogue = readCatalogue(top.object(key::catalogue));
    file.decimalSeparator = top.text(key::decimalSeparator);
    // Only the two separators the typed numbers may use are accepted.
    if (file.decimalSeparator != "." && file.decimalSeparator != ",")
        top.badValue(key::decimalSeparator, "treba da bude \".\" ili \",\".");

    // Matches kRoadNames exactly, the same names designFileJson writes by enum index.
    const std::string road = top.text(key::road);
    if (road == kRoadNames[0])
        file.road = DesignRoad::NewDesign;
    else if (road == kRoadNames[1])
        file.road = DesignRoad::ExistingScrew;
    else
        top.badValue(key::road, "ima vrednost " + inQuotes(road) + "; treba da bude " +
                                    inQuotes(kRoadNames[0]) + " ili " + inQuotes(kRoadNames[1]) + ".");

    if (file.road == DesignRoad::NewDesign) {
        file.newDesign = readNewDesign(top.object(key::newDesign));
        file.dutyCycle = readDutyCycle(top);
    } else {
        file.existingScrew = readExistingScrew(top.object(key::existingScrew));
    }
    file.bearings = readBearings(top.object(key::bearings));
    if (top.has(key::choicesInForce)) file.choicesInForce = readChoices(top.object(key::choicesInForce));
    if (file.road == DesignRoad::NewDesign) {
        if (top.has(key::drive)) file.drive = readDrive(top.object(key::drive));
        if (top.has(key::ownScrew)) file.ownScrew = readScrew(top.object(key::ownScrew));
    }
    if (top.has(key::accuracy)) file.accuracy = readAccuracy(top.object(key::accuracy));
    file.summary = readSummary(top.object(key::summary));
    return file;
}

} // namespace

// These strings are the file's keys, used for both writing and reading, so changing one stops
// older files with the old key from opening.
const char* designFileKey(InputEntry entry) {
    using E = InputEntry;
    switch (entry) {
    case E::None:
        return nullptr;
    case E::Stroke:
        return "stroke";
    case E::RapidTraverseSpeed:
        return "rapidTraverseSpeed";
    case E::AxialForce:
        return "axialForce";
    case E::UnsupportedLength:
        return "unsupportedLength";
    case E::SupportDistance:
        return "supportDistance";
    case E::Life:
        return "life";
    case E::SafetyFactor:
        return "safetyFactor";
    case E::OperatingConditions:
        return "operatingConditions";
    case E::MountingType:
        return "mountingType";
    case E::AxialFixing:
        return "axialFixing";
    case E::NominalDiameter:
        return "nominalDiameter";
    case E::Lead:
        return "lead";
    case E::Lubrication:
        return "lubrication";
    case E::BearingPackage:
        return "package";
    case E::MovedMass:
        return "movedMass";
    case E::Inclination:
        return "inclination";
    case E::GuideFriction:
        return "guideFriction";
    case E::FurtherResistance:
        return "furtherResistance";
    case E::ScrewEfficiency:
        return "screwEfficiency";
    case E::PreloadTorque:
        return "preloadTorque";
    case E::BearingFrictionTorque:
        return "bearingFrictionTorque";
    case E::ScrewLength:
        return "screwLength";
    case E::CouplingInertia:
        return "couplingInertia";
    case E::ReductionRatio:
        return "reductionRatio";
    case E::AccelerationTime:
        return "accelerationTime";
    case E::StrokesPerMinute:
        return "strokesPerMinute";
    case E::MotorRatedTorque:
        return "motorRatedTorque";
    case E::MotorPeakTorque:
        return "motorPeakTorque";
    case E::MotorMaxSpeed:
        return "motorMaxSpeed";
    case E::RotorInertia:
        return "rotorInertia";
    case E::InertiaRatioLimit:
        return "inertiaRatioLimit";
    case E::AccuracyClass:
        return "accuracyClass";
    case E::UsefulTravel:
        return "usefulTravel";
    case E::TemperatureRise:
        return "temperatureRise";
    case E::TotalScrewLength:
        return "totalScrewLength";
    case E::NutKind:
        return "nutKind";
    case E::PreloadForce:
        return "preloadForce";
    case E::AxisMass:
        return "axisMass";
    case E::Pretension:
        return "pretension";
    case E::RequiredAccuracy:
        return "requiredAccuracy";
    }
    return nullptr;
}

// For example, "newDesign.stroke" becomes ključ "newDesign.stroke".
std::string keyPhrase(std::string_view path) {
    return "ključ " + inQuotes(path);
}

// For example, ("dutyCycle", 3, "share") names the share key in the third row of the dutyCycle
// array.
std::string rowKeyPhrase(std::string_view array, std::size_t row, std::string_view key) {
    return "ključ " + inQuotes(key) + " u " + std::to_string(row) + ". redu niza " + inQuotes(array);
}

// The version is 2 only when accuracy is present, so files without it stay readable by a version-1
// reader. kRoadNames is indexed by the enum, so its order must follow DesignRoad. Each optional
// section is written only when set, and readFile turns an absent key back into nullopt.
std::string designFileJson(const DesignFile& file) {
    QJsonObject top{
        {key::format, q(kDesignFileFormat)},
        {key::version, file.accuracy ? 2 : 1},
        {key::program, q(file.program)},
        {key::catalogue, QJsonObject{{key::catalogueFile, q(file.catalogue.fileName)},
                                     {key::sha256, q(file.catalogue.sha256)}}},
        {key::decimalSeparator, q(file.decimalSeparator)},
        {key::road, q(kRoadNames[int(file.road)])},
        {key::bearings, bearingsObject(file.bearings)},
        {key::summary, QJsonObject{{key::d0, file.summary.screw.d0},
                                   {key::hzv, file.summary.screw.hzv},
                                   {key::bearing, q(file.summary.bearing)},
                                   {key::Rsis, file.summary.Rsis}}},
    };
    if (file.road == DesignRoad::NewDesign) {
        top.insert(key::newDesign, newDesignObject(file.newDesign));
        top.insert(key::dutyCycle, dutyArray(file.dutyCycle));
        if (file.drive) top.insert(key::drive, driveObject(*file.drive));
        if (file.ownScrew) top.insert(key::ownScrew, screw(*file.ownScrew));
    } else {
        top.insert(key::existingScrew, existingObject(file.existingScrew));
    }
    if (file.choicesInForce) top.insert(key::choicesInForce, choicesObject(*file.choicesInForce));
    if (file.accuracy) top.insert(key::accuracy, accuracyObject(*file.accuracy));
    return QJsonDocument(top).toJson(QJsonDocument::Indented).toStdString();
}

// kDesignFileMaxBytes is 1024 · 1024 = 1048576 bytes, the 1 MiB the message names.
DesignFileOutcome designFileTooLarge() {
    return Result::refused(DesignFileResult::TooLarge, "Datoteka nije sačuvan proračun: veća je od 1 MiB (" +
                                                           std::to_string(kDesignFileMaxBytes) +
                                                           " bajtova), koliko najviše ima sačuvan proračun.");
}

// The size is checked on the raw bytes, before the BOM is stripped. A leading UTF-8 byte-order
// mark is dropped, so a file that starts with one is read as if it had none. Only Refusal is
// caught; any other exception passes on to the caller.
DesignFileOutcome readDesignFile(std::string_view bytes) {
    if (bytes.size() > kDesignFileMaxBytes) return designFileTooLarge();
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (bytes.substr(0, bom.size()) == bom) bytes.remove_prefix(bom.size());
    try {
        DesignFileOutcome outcome;
        outcome.file = readFile(Fields(parse(bytes), Place::top()));
        return outcome;
    } catch (const Refusal& r) {
        return Result::refused(r.reason, r.message);
    }
}

} // namespace korvalis
