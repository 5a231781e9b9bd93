// Where the catalogue file lies.
//
// The program and korvalis-katalog look for the catalogue in this order, and
// the first place that holds a file (or anything else of that name) wins:
//   1. the file that the environment variable KORVALIS_KATALOG names;
//   2. the user's catalogue, $XDG_DATA_HOME/korvalis/vretena.sqlite
//      (~/.local/share/korvalis/vretena.sqlite without XDG_DATA_HOME);
//   3. the site's catalogue, /etc/korvalis/vretena.sqlite, which an
//      administrator puts there;
//   4. the catalogue shipped beside the program's executable.
// A place that is there but cannot be read, or is no sound catalogue, is
// the one read all the same: its warnings name it, and no other place is
// taken silently instead. Neither the program nor the tool's reading writes
// any of them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korvalis {

inline constexpr const char* kCatalogueFileName = "vretena.sqlite";
inline constexpr const char* kCatalogueVariable = "KORVALIS_KATALOG";

// Where a catalogue was found.
enum class CatalogueSource {
    Given,       // named as such (a file given to korvalis-katalog, a test's file)
    Environment, // KORVALIS_KATALOG
    User,        // $XDG_DATA_HOME/korvalis
    Site,        // /etc/korvalis
    Shipped,     // beside the executable
};

struct CatalogueLocation {
    std::filesystem::path file; // full path of the catalogue file
    CatalogueSource source = CatalogueSource::Given;

    // The catalogue file in the directory of the running executable.
    static CatalogueLocation besideExecutable();
};

// The places of the lookup, as the environment gives them. A test gives its own.
struct CatalogueSearch {
    std::optional<std::string> variable;           // KORVALIS_KATALOG, when set and not empty
    std::optional<std::filesystem::path> dataHome; // XDG_DATA_HOME, when set and absolute
    std::optional<std::filesystem::path> home;     // HOME, when set and absolute
    std::filesystem::path siteFile = "/etc/korvalis/vretena.sqlite";
    std::filesystem::path programDirectory; // of the running executable

    static CatalogueSearch fromEnvironment();
};

// One place of the lookup and what was found there.
struct CataloguePlace {
    CatalogueSource source;
    std::optional<std::filesystem::path> file; // none: the place is not defined (no HOME, no variable)
    bool present = false; // something of that name is there (lstat succeeds, or fails otherwise than ENOENT)
    int error = 0;        // errno of an lstat that failed otherwise (a folder that may not be searched)
    bool chosen = false;
};

struct CatalogueChoice {
    CatalogueLocation location;
    std::vector<CataloguePlace> places; // the four places in lookup order
};

// The catalogue that the program reads: the first place that is present;
// the shipped catalogue when no other is (present or not).
CatalogueChoice findCatalogue(const CatalogueSearch& search);

// The user's catalogue: where `korvalis-katalog uvezi DIR` writes without -o;
// none without XDG_DATA_HOME and HOME.
std::optional<std::filesystem::path> userCatalogueFile(const CatalogueSearch& search);

// "katalog korisnika", "isporučeni katalog", ...; empty for Given.
std::string sourceName(CatalogueSource source);

// "/home/a/.local/share/korvalis/vretena.sqlite (katalog korisnika)": how
// screens, sheets and messages name the catalogue in use.
std::string catalogueDescription(const CatalogueLocation& location);

} // namespace korvalis
