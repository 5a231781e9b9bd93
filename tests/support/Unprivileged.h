// Tests of what a user may not do (write into a folder without the write
// permission, replace a write-protected file, read a file without the read
// permission) see none of it as the superuser, whom no permission stops. Run
// as root, as CI runs the suite, such a test does that part as the user
// nobody: effective user and group 65534 and no supplementary groups, for the
// life of an AsUnprivilegedUser. The real and saved IDs stay root's, so the
// test becomes root again at its end. Run as any other user, nothing changes.
#pragma once

#include <filesystem>
#include <vector>

#include <sys/types.h>

namespace korvalis::testing {

class AsUnprivilegedUser {
  public:
    // Throws std::runtime_error when root cannot become nobody: the test then
    // fails; it is never passed over.
    AsUnprivilegedUser();
    ~AsUnprivilegedUser();
    AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
    AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

    // Gives the folder and everything below it to the user that
    // AsUnprivilegedUser becomes, so that it can use what the test made
    // there as root; nothing when the suite does not run as root.
    static void handOver(const std::filesystem::path& folder);

  private:
    bool switched_ = false;
    std::vector<gid_t> groups_;
};

} // namespace korvalis::testing
