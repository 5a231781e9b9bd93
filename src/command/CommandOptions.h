// The command line of korvalis-proracun: its options and design files, or a
// usage error told in one line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvalis {

enum class OutputForm {
    Text, // a line per proposal, result and check
    Json, // one JSON document for the run
    Csv,  // a row per design
};

struct CommandOptions {
    std::vector<std::string> files; // the design files, in the order given
    OutputForm form = OutputForm::Text;
    std::optional<std::string> pdfDirectory; // --pdf DIR
    std::optional<std::string> variation;    // --menjaj KEY=FROM:TO:STEP, as given
    std::optional<std::string> catalogue;    // --katalog FILE
    bool help = false;
    bool version = false;
};

struct CommandLineOutcome {
    CommandOptions options;
    std::string usageError; // empty when the command line is sound

    bool sound() const { return usageError.empty(); }
};

// Reads the arguments after the program's name. "--" ends the options; an
// option's value may follow it as the next argument or after "=".
CommandLineOutcome readCommandLine(const std::vector<std::string_view>& args);

// Every option the command line takes, as the help and the manual page name them.
inline constexpr const char* kCommandOptionNames[] = {"--json",    "--csv", "--pdf",  "--menjaj",
                                                      "--katalog", "-h",    "--help", "--version"};

// The help text of --help.
extern const char* const kCommandHelp;

} // namespace korvalis
