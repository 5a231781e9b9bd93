// Changes a design file the ways a file edited by hand or damaged on its way
// can differ from one the program wrote: a value replaced by another of its
// kind (an entry's text, a list item, a number at a limit) or of another kind,
// a key removed, renamed or added, an array grown or shortened, a section
// copied into another place, the format and version changed; written again
// compact or indented. Every choice is taken from the random generator given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

namespace korvalis::fuzz {

class JsonMutator {
  public:
    // mutateBytes changes a text in place at byte level (libFuzzer's own
    // mutation), keeping it within the size given.
    using ByteMutation = std::function<std::string(std::string, std::size_t maxSize)>;

    JsonMutator(std::uint32_t seed, ByteMutation mutateBytes)
        : random_(seed), mutateBytes_(std::move(mutateBytes)) {}

    // The text changed once; nothing when it is no JSON object.
    std::optional<std::string> mutate(const std::string& text, std::size_t maxSize);

  private:
    std::minstd_rand random_;
    ByteMutation mutateBytes_;
};

} // namespace korvalis::fuzz
