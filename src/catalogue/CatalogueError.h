// What can go wrong while reading the catalogue, with the message the user sees.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace korvalis {

enum class CatalogueFault {
    FileMissing,    // no catalogue file beside the program
    FileUnreadable, // the file exists but cannot be opened or read
    NotAFile,       // a folder, a FIFO, a device: no regular file
    NotACatalogue,  // the file is not an SQLite catalogue
    TableMissing,   // the named table is not in the file
    FieldMissing,   // the named field is not in the table
    EmptyCell,      // a NULL cell where a value is read
    NotANumber,     // a cell read as a number holds something else
    NotAText,       // a cell read as text holds binary data
    EmptyTable,     // a listing was asked of a table without rows
    NoCurrentRow,   // a field was read with the cursor past the last row
    OutOfOrder,     // a scan's field descends, so the first adequate row is not the least
    Unfinished,     // a -journal or -wal beside the file holds a change that is not in it
};

class CatalogueError : public std::runtime_error {
  public:
    CatalogueError(CatalogueFault fault, const std::string& message, std::string detail = {})
        : std::runtime_error(message), fault_(fault), detail_(std::move(detail)) {}
    CatalogueFault fault() const { return fault_; }
    // Of a file that cannot be read: why, for a message that names the file
    // first ("nije obična datoteka, nego imenovana cev (FIFO)"); else empty.
    const std::string& detail() const { return detail_; }

  private:
    CatalogueFault fault_;
    std::string detail_;
};

} // namespace korvalis
