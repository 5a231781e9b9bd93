// The lookup of the catalogue file.
#include "catalogue/CatalogueLocation.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <sys/stat.h>

namespace korvalis {
namespace {

namespace fs = std::filesystem;

fs::path executableDirectory() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path(".") : exe.parent_path();
}

std::optional<std::string> environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

// Anything of that name, a broken link or a file behind a folder that may
// not be searched included: only a name that is not there lets the lookup
// go on. error: why it could not be looked at, or 0.
bool present(const fs::path& file, int& error) {
    struct stat st {};
    error = 0;
    if (::lstat(file.c_str(), &st) == 0) return true;
    if (errno == ENOENT || errno == ENOTDIR) return false;
    error = errno;
    return true;
}

} // namespace

CatalogueLocation CatalogueLocation::besideExecutable() {
    return CatalogueLocation{executableDirectory() / kCatalogueFileName, CatalogueSource::Shipped};
}

CatalogueSearch CatalogueSearch::fromEnvironment() {
    CatalogueSearch search;
    search.variable = environmentVariable(kCatalogueVariable);
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directories say.
    if (const auto dataHome = environmentVariable("XDG_DATA_HOME");
        dataHome && fs::path(*dataHome).is_absolute())
        search.dataHome = fs::path(*dataHome);
    // So is a relative HOME: the user's catalogue would lie wherever the program was started.
    if (const auto home = environmentVariable("HOME"); home && fs::path(*home).is_absolute())
        search.home = fs::path(*home);
    search.programDirectory = executableDirectory();
    return search;
}

std::optional<fs::path> userCatalogueFile(const CatalogueSearch& search) {
    if (search.dataHome) return *search.dataHome / "korvalis" / kCatalogueFileName;
    if (search.home) return *search.home / ".local" / "share" / "korvalis" / kCatalogueFileName;
    return std::nullopt;
}

CatalogueChoice findCatalogue(const CatalogueSearch& search) {
    CatalogueChoice choice;
    std::optional<fs::path> named;
    if (search.variable) named = fs::absolute(fs::path(*search.variable));
    choice.places = {
        {CatalogueSource::Environment, named},
        {CatalogueSource::User, userCatalogueFile(search)},
        {CatalogueSource::Site, search.siteFile},
        {CatalogueSource::Shipped, search.programDirectory / kCatalogueFileName},
    };
    CataloguePlace* chosen = nullptr;
    for (CataloguePlace& place : choice.places) {
        if (!place.file) continue;
        place.present = present(*place.file, place.error);
        // The variable's file is the one read even when it is missing: its
        // warning tells that, rather than another catalogue read unnoticed.
        const bool taken = place.present || place.source == CatalogueSource::Environment ||
                           place.source == CatalogueSource::Shipped;
        if (!chosen && taken) chosen = &place;
    }
    chosen->chosen = true;
    choice.location = {*chosen->file, chosen->source};
    return choice;
}

std::string sourceName(CatalogueSource source) {
    switch (source) {
    case CatalogueSource::Environment:
        return std::string("katalog iz promenljive ") + kCatalogueVariable;
    case CatalogueSource::User:
        return "katalog korisnika";
    case CatalogueSource::Site:
        return "katalog sistema";
    case CatalogueSource::Shipped:
        return "isporučeni katalog";
    case CatalogueSource::Given:
        break;
    }
    return {};
}

std::string catalogueDescription(const CatalogueLocation& location) {
    const std::string name = sourceName(location.source);
    return location.file.string() + (name.empty() ? "" : " (" + name + ")");
}

} // namespace korvalis
