// Becoming the user nobody for a while, as root.
#include "Unprivileged.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <system_error>

#include <grp.h>
#include <unistd.h>

namespace korvalis::testing {
namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

[[noreturn]] void failed(const char* what) {
    throw std::runtime_error(std::string("cannot become the user nobody as root (") + what +
                             "): " + std::strerror(errno));
}

} // namespace

AsUnprivilegedUser::AsUnprivilegedUser() {
    if (::geteuid() != 0) return;
    const int count = ::getgroups(0, nullptr);
    groups_.resize(std::size_t(count > 0 ? count : 0));
    if (count > 0 && ::getgroups(count, groups_.data()) < 0) failed("getgroups");
    // The group first: once the user is nobody, it may no longer change it.
    if (::setgroups(0, nullptr) != 0) failed("setgroups");
    if (::setegid(kNoGroup) != 0) failed("setegid");
    if (::seteuid(kNobody) != 0) failed("seteuid");
    switched_ = true;
}

AsUnprivilegedUser::~AsUnprivilegedUser() {
    if (!switched_) return;
    // Failing here would leave the rest of the suite as nobody: better stop.
    if (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(groups_.size(), groups_.data()) != 0)
        std::terminate();
}

void AsUnprivilegedUser::handOver(const std::filesystem::path& folder) {
    if (::geteuid() != 0) return;
    auto give = [](const std::filesystem::path& p) {
        if (::lchown(p.c_str(), kNobody, kNoGroup) != 0) failed("lchown");
    };
    give(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        give(entry.path());
}

} // namespace korvalis::testing
