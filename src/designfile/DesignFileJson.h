// A design file as JSON text: written whole from the model, and read back
// with every fault of a file refused by a Serbian message that names the
// problem and the key. Nothing in a file is executed or used as a path.
#pragma once

#include "common/Outcome.h"
#include "designfile/DesignFile.h"

#include <string>
#include <string_view>
#include <utility>

namespace korvalis {

enum class DesignFileResult {
    Done,
    Unreadable,   // the file cannot be opened or read
    TooLarge,     // more than kDesignFileMaxBytes
    NotJson,      // not a JSON text, or not a JSON object
    OtherFormat,  // "format" missing or not "korvalis-proracun"
    NewerVersion, // "version" above kDesignFileVersion
    MissingKey,   // a key the file must have is not there
    WrongType,    // a key holds another kind of value than it must
    BadValue,     // a key holds a value of the right kind that cannot be (a road, a list item, a size)
};

struct DesignFileOutcome : Outcome<DesignFileResult> {
    DesignFile file; // filled when done

    DesignFileOutcome(Outcome<DesignFileResult> outcome = {}) : Outcome(std::move(outcome)) {}
};

// The file's UTF-8 JSON text: an object whose keys Qt's JSON writer sorts,
// indented by four blanks, ending with a line feed.
std::string designFileJson(const DesignFile& file);

// Reads a design file's bytes. A file of more than kDesignFileMaxBytes is
// refused before it is parsed; a UTF-8 byte order mark at the start is passed
// over. Keys the format does not know are passed over; sections of the other
// road are not read.
DesignFileOutcome readDesignFile(std::string_view bytes);

// The refusal of a file larger than kDesignFileMaxBytes.
DesignFileOutcome designFileTooLarge();

} // namespace korvalis
