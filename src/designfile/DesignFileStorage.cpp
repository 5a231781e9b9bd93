// Design files read as regular files and written through the one
// whole-or-nothing writer.
#include "designfile/DesignFileStorage.h"

#include "catalogue/CatalogueTable.h"
#include "common/AtomicFile.h"
#include "common/RegularFile.h"

#include <QCryptographicHash>
#include <QFile>

namespace korvalis {
namespace {

std::string shown(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str()).toStdString();
}

// "ne postoji", "Permission denied", "nije obična datoteka, nego ...": the
// cause, for a message that says already that the file cannot be read.
std::string causeOf(const FileRead& read) {
    for (std::string_view lead : {"datoteka ne može da se pročita: ", "datoteka "})
        if (read.problem.rfind(lead, 0) == 0) return read.problem.substr(lead.size());
    return read.problem;
}

} // namespace

DesignFileOutcome openDesignFile(const std::filesystem::path& path) {
    using Result = Outcome<DesignFileResult>;
    // A FIFO or a device named as a design file is refused at once, not waited on.
    const FileRead read = readRegularFile(path, kDesignFileMaxBytes);
    if (read.fault == ReadFault::TooLarge) return designFileTooLarge();
    if (!read.ok())
        return Result::refused(DesignFileResult::Unreadable,
                               "Datoteka " + shown(path) + " ne može da se pročita: " + causeOf(read) + ".");
    return readDesignFile(read.bytes);
}

Outcome<SaveDesignResult> saveDesignFile(const std::filesystem::path& path, const DesignFile& designFile) {
    AtomicFile file(path);
    file.write(designFileJson(designFile));
    if (!file.commit())
        return Outcome<SaveDesignResult>::refused(SaveDesignResult::NotWritten,
                                                  "Proračun nije sačuvan: datoteka " + shown(path) +
                                                      " ne može da se upiše: " + file.error() + ".");
    Outcome<SaveDesignResult> saved;
    if (!file.notice().empty())
        saved.message = "Proračun je sačuvan u " + shown(path) + ", ali " + file.notice() + ".";
    return saved;
}

std::optional<std::string> fileSha256(const std::filesystem::path& path) {
    const FileRead read = readRegularFile(path, kCatalogueMaxBytes);
    if (!read.ok()) return std::nullopt;
    return QCryptographicHash::hash(QByteArrayView(read.bytes.data(), qsizetype(read.bytes.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

} // namespace korvalis
