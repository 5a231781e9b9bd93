// Saving and opening design files.
#include "screens/navigation/DesignFiles.h"

#include "designfile/DesignFileJson.h"
#include "designfile/DesignFileStorage.h"
#include "designfile/DesignReplay.h"
#include "designfile/SavedSummary.h"
#include "screens/dialogs/MessageBoxes.h"
#include "screens/dialogs/ReportDialogs.h"
#include "screens/navigation/Navigator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace korvalis {
namespace {

// QFile::encodeName gives the path in the local file-system encoding, so names with non-ASCII
// characters reach std::filesystem the way the system expects them.
std::filesystem::path pathOf(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Adds the design suffix unless the last suffix already equals it, ignoring case. So a name typed
// with the suffix in other letter case gets no second one, while "a.b" gets the suffix after ".b".
QString withSuffix(QString path) {
    const QString suffix = QString::fromLatin1(kDesignFileSuffix);
    if (QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) != 0) path += QLatin1Char('.') + suffix;
    return path;
}

void warn(ScreenContext& context, const std::string& text) {
    context.messages.show(warningMessage(QString::fromStdString(text)));
}

// The calculation's entries and results as a design file holds them, apart
// from the program and the catalogue's name and hash.
std::string entriesOf(const ScreenContext& context) {
    // With empty program and catalogue identity, two of these texts differ only when entries or
    // results differ.
    return designFileJson(designFileOf(context.calculation, {}, {}, context.calculation.decimalSeparator()));
}

} // namespace

// Only a finished calculation can count as unsaved. It does when its entries text no longer equals
// the one stored at the last save or open.
bool unsavedDesign(const ScreenContext& context) {
    return context.calculation.stage() == Stage::Finished && entriesOf(context) != context.savedEntries;
}

QString saveDesign(QWidget* parent, ScreenContext& context) {
    const Calculation& calculation = context.calculation;
    // Anything short of a finished calculation returns an empty path without asking the user.
    if (calculation.stage() != Stage::Finished) return {};
    const DesignRecord& r = calculation.record();
    // The PDF name of the same screw, "KORVALIS-proracun-40x10", with the file's own suffix.
    QString name = reportFileName(QStringLiteral("proracun"), r.d0, r.hzv);
    // The PDF name loses its 4-character ".pdf" ending before the design suffix is added.
    name.chop(QStringLiteral(".pdf").size());
    const QString proposed = QDir(reportFolder()).filePath(withSuffix(name));
    const QString chosen = context.dialogs.designSavePath(parent, proposed);
    // An empty choice means the user cancelled; nothing is written.
    if (chosen.isEmpty()) return {};
    const std::filesystem::path catalogue = context.catalogue.file;
    // The catalogue's hash is taken at save time. If the catalogue cannot be read, nothing is
    // written and the context stays unchanged.
    const std::optional<std::string> sha256 = fileSha256(catalogue);
    if (!sha256) {
        warn(context, "Proračun nije sačuvan: katalog " + catalogue.string() + " ne može da se pročita.");
        return {};
    }
    const CatalogueIdentity identity{catalogue.filename().string(), *sha256};
    const DesignFile file =
        designFileOf(calculation, programName(), identity, context.calculation.decimalSeparator());
    // The suffix is added again after the dialog, since the user may type a bare name.
    const QString path = withSuffix(chosen);
    const auto saved = saveDesignFile(pathOf(path), file);
    // A message may come with a finished save as well as a failed one, so it is shown before
    // done() decides.
    if (!saved.message.empty()) warn(context, saved.message);
    if (!saved.done()) return {};
    // designFile and savedEntries change only after a successful write, so the title's unsaved
    // mark clears only then.
    context.designFile = path;
    context.savedEntries = entriesOf(context);
    return path;
}

QString chooseDesignToOpen(QWidget* parent, ScreenContext& context) {
    return context.dialogs.designOpenPath(parent, reportFolder());
}

bool openDesign(ScreenContext& context, const QString& path, QString& warning) {
    warning.clear();
    const DesignFileOutcome read = openDesignFile(pathOf(path));
    // Each failure returns false before the context is touched, so the previous calculation and
    // file stay.
    if (!read.done()) {
        warn(context, read.message);
        return false;
    }
    ReplayOutcome replay = replayDesignFile(read.file, context.catalogue);
    if (!replay.done()) {
        warn(context, replay.message);
        return false;
    }
    // The design read goes on in the user's separator, as a typed one does.
    replay.calculation.useDecimalSeparator(context.calculation.decimalSeparator());
    context.calculation = std::move(replay.calculation);
    context.designFile = path;
    context.savedEntries = entriesOf(context);
    // Anything carried over from the previous design is dropped.
    context.carriedOver.reset();

    const std::string& sep = context.calculation.decimalSeparator();
    // The note is computed after the swap, so it compares the file's saved summary with the
    // replayed results and the current catalogue hash.
    std::string note = savedSummaryWarning(read.file, summaryOf(context.calculation),
                                           fileSha256(context.catalogue.file), sep);
    warning = QString::fromStdString(note);
    return true;
}

void showOpeningWarning(ScreenContext& context, const QString& warning) {
    if (!warning.isEmpty()) context.messages.show(warningMessage(warning));
}

void startProgram(Navigator& navigator, const QStringList& arguments) {
    QString warning;
    // The first argument is the program's name, so a design file can only be the second one; later
    // arguments are ignored. A failed open has already warned, and the program then starts
    // normally.
    if (arguments.size() > 1 && openDesign(navigator.context(), arguments.at(1), warning)) {
        navigator.startOn(ScreenId::Results);
        showOpeningWarning(navigator.context(), warning);
    } else {
        navigator.start();
    }
}

} // namespace korvalis
