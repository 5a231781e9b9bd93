// Design files read and written through Qt's file classes.
#include "designfile/DesignFileStorage.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

namespace korvalis {
namespace {

QString nameOf(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

std::string shown(const std::filesystem::path& path) {
    return nameOf(path).toStdString();
}

} // namespace

DesignFileOutcome openDesignFile(const std::filesystem::path& path) {
    using Result = Outcome<DesignFileResult>;
    QFile file(nameOf(path));
    if (!file.open(QIODevice::ReadOnly))
        return Result::refused(DesignFileResult::Unreadable,
                               "Datoteka " + shown(path) + " ne može da se pročita.");
    // One byte more than the limit tells a file that is too large from one that
    // fits, without reading the rest.
    const QByteArray bytes = file.read(qint64(kDesignFileMaxBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return Result::refused(DesignFileResult::Unreadable,
                               "Datoteka " + shown(path) + " ne može da se pročita.");
    return readDesignFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

Outcome<SaveDesignResult> saveDesignFile(const std::filesystem::path& path, const DesignFile& designFile) {
    const std::string text = designFileJson(designFile);
    QSaveFile file(nameOf(path));
    // Unbuffered: a buffered write that the disk cuts short (a full disk, a
    // file size limit) is not reported by commit(), which would then put the
    // short file in place.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit();
    if (!written) {
        file.cancelWriting();
        return Outcome<SaveDesignResult>::refused(SaveDesignResult::NotWritten,
                                                  "Proračun nije sačuvan: datoteka " + shown(path) +
                                                      " ne može da se upiše.");
    }
    return Outcome<SaveDesignResult>::success();
}

std::optional<std::string> fileSha256(const std::filesystem::path& path) {
    QFile file(nameOf(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError) return std::nullopt;
    return hash.result().toHex().toStdString();
}

} // namespace korvalis
