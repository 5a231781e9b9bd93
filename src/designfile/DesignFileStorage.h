// Design files on disk: opened as regular files only, with a size limit;
// saved whole or not at all through the one writer (common/AtomicFile.h),
// with its refusals, lock and clean-up; and the SHA-256 that identifies the
// catalogue a design was saved with.
#pragma once

#include "common/Outcome.h"
#include "designfile/DesignFileJson.h"

#include <filesystem>
#include <optional>
#include <string>

namespace korvalis {

// Reads and checks the file (readDesignFile); a file that cannot be read, is
// no regular file (a FIFO is not waited on) or is larger than
// kDesignFileMaxBytes, is refused without reading it all, naming the cause.
DesignFileOutcome openDesignFile(const std::filesystem::path& path);

enum class SaveDesignResult {
    Done,
    NotWritten, // the file could not be written; whatever stood there before stays
};

// Writes the file in one step: the text goes to a temporary file beside it,
// which replaces the file only when everything was written. A target that is
// no regular file or new name (a FIFO, a device, a link) is refused with the
// cause. Done with a message: saved, but the replaced file's owner could not
// be kept (AtomicFile::notice).
Outcome<SaveDesignResult> saveDesignFile(const std::filesystem::path& path, const DesignFile& file);

// The SHA-256 of a file's bytes in 64 lower-case hexadecimal digits, or
// nothing when it cannot be read.
std::optional<std::string> fileSha256(const std::filesystem::path& path);

} // namespace korvalis
