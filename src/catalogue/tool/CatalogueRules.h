// The rules a catalogue must keep for the program to compute on it: every
// table and field there and no table empty, every cell a value of its kind
// (numbers within their plausible ranges, texts without control characters
// or line breaks), the stored orders the lookups rely on, one row per screw,
// a nut and (for d0 25 to 63) end dimensions for every screw, a bearing for
// every seat, and dimensions that agree as on the drawings. One set of rules for the tool's check and import
// and for the tests of the shipped catalogue.
#pragma once

#include "catalogue/CatalogueTable.h"
#include "catalogue/tool/CatalogueProblem.h"
#include "catalogue/tool/PlausibleRange.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvalis {

// "where: text"
std::string describe(const CatalogueProblem& problem);

// A C0 or C1 control character (a line break among them), or DEL.
bool hasControlCharacter(std::string_view text);

// A cell's text as a message shows it: control characters, line breaks and
// bytes that are not UTF-8 written as \n, \t, \x1B..., so that nothing a
// cell holds acts on the terminal; more than `longest` characters shortened
// with "…".
std::string shownText(std::string_view text, std::size_t longest = 40);

// The tables as read (a missing table is simply absent), checked whole.
// Problems come in table order, then row order.
std::vector<CatalogueProblem> checkCatalogue(const std::vector<CatalogueTable>& tables,
                                             const CheckOptions& options = {});

// Reads the five tables of the catalogue file and checks them; a file that
// cannot be read at all gives its one problem.
std::vector<CatalogueProblem> checkCatalogueFile(const CatalogueLocation& location);

// The five tables of the catalogue file, with a problem for each that cannot be read.
std::vector<CatalogueTable> readCatalogueTables(const CatalogueLocation& location,
                                                std::vector<CatalogueProblem>& problems);

} // namespace korvalis
