// Reading a file that must be a regular file: a catalogue, a CSV file, a
// design file. It is opened without blocking (a FIFO would wait for a writer
// for ever) and the type is checked on what was opened, not on the name, so
// that nothing put in its place in between is read instead. Links are
// followed: a link to a regular file is read as that file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace korvalis {

enum class ReadFault {
    None,
    Missing,    // no such file, or a link that leads nowhere
    Denied,     // the user may not read it (or not search a folder on its way)
    NotRegular, // a folder, a FIFO, a device or a socket
    TooLarge,   // more bytes than the reader takes
    Unreadable, // any other failure of opening or reading it
};

struct FileRead {
    std::string bytes; // the whole file; empty unless fault is None
    ReadFault fault = ReadFault::None;
    // Why it was not read, in Serbian, for a message that names the file
    // first: "nije obična datoteka, nego imenovana cev (FIFO)",
    // "datoteka ne može da se pročita: Permission denied".
    std::string problem;

    bool ok() const { return fault == ReadFault::None; }
};

// Reads at most maxBytes; a larger file is refused (TooLarge) without being
// read, its problem naming the limit.
FileRead readRegularFile(const std::filesystem::path& file, std::uint64_t maxBytes);

// "nije obična datoteka, nego imenovana cev (FIFO)": what a file of that
// type (st_mode) is, for a message that names the file first.
std::string notARegularFile(unsigned mode);

// "64 MiB", "1 MiB", "1500 bajtova": a size limit as messages name it.
std::string sizeText(std::uint64_t bytes);

} // namespace korvalis
