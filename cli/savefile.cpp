/*
 * Writes a text to a path so that a regular file there is either replaced completely or left
 * alone. The new contents go into a temporary file in the target's folder, which gets its
 * permissions, is flushed and closed, and only then is renamed over the target. Failures come back
 * as messages built from errno, so the error must be read before any cleanup call can change it.
 * Devices and pipes take a separate path that writes straight into them.
 */
#include "cli/savefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace vantrelrec::cli {

namespace {

// Describes the current errno, so it has to be called before another system call can overwrite the
// value.
std::string reason() { return std::strerror(errno); }

// "out.csv" gives ".", "/out.csv" gives "/", and "a/b.csv" gives "a", so the result is never empty
// and can be put before another name.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Why no file can be made in `folder`, in the words a user looks for.
std::string cannotCreate(const std::string& path, const std::string& folder)
{
    // Saved first because the stat below sets errno itself; the original reason is needed for the
    // general message at the end.
    const std::string why = reason();
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return "cannot write " + path + ": the folder " + folder + " does not exist";
        }
        if (errno == ENOTDIR) {
            return "cannot write " + path + ": " + folder + " is not a folder";
        }
    } else if (!S_ISDIR(status.st_mode)) {
        return "cannot write " + path + ": " + folder + " is not a folder";
    }
    return "cannot write " + path + ": no file can be created in " + folder + " (" + why + ")";
}

std::string writeInPlace(const std::string& path, std::string_view contents)
{
    // There is no O_CREAT: the caller has already found something at this path, and this function
    // must not make a new file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        return "cannot open " + path + ": " + reason();
    }
    if (!writeAll(fd, contents)) {
        // The close that follows may change errno, so the reason for the failed write is kept
        // first.
        const std::string why = reason();
        ::close(fd);
        return "cannot write " + path + ": " + why;
    }
    // Some write errors are reported only on closing, so success is not claimed before this has
    // been checked.
    if (::close(fd) != 0) {
        return "cannot write " + path + ": " + reason();
    }
    return {};
}

}  // namespace

bool writeAll(int descriptor, std::string_view contents)
{
    while (!contents.empty()) {
        // A write may take only part of the data. If 4096 of 10000 bytes are accepted, the view is
        // advanced and the next round offers the remaining 5904.
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // offered again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string saveWhole(const std::string& path, std::string_view contents)
{
    if (path.empty() || path.back() == '/') {
        return "cannot write \"" + path + "\": not a file name";
    }
    // A link is followed, so that the file it points to is replaced and the
    // link stays.
    std::string target = path;
    struct stat existing {};
    // stat follows links, so the type and permissions seen here are those of the file a link
    // points to.
    bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        if (S_ISDIR(existing.st_mode)) {
            return "cannot write " + path + ": it is a folder";
        }
        return writeInPlace(path, contents);
    }
    if (exists) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            // With a null buffer realpath allocates the result, which has to be freed once it is
            // copied.
            target = resolved;
            std::free(resolved);
        }
    }

    const std::string folder = folderOf(target);
    // The temporary file is in the target's folder because a rename cannot cross file systems. For
    // "a/b.csv" the pattern is "a/.b.csv.XXXXXX".
    std::string name = folder + "/." + baseOf(target) + ".XXXXXX";
    // mkostemp replaces the X's in place, so it needs a writable, null-terminated buffer, from
    // which the name is read back afterwards.
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd < 0) {
        return cannotCreate(path, folderOf(path));
    }
    const std::string temporary(buffer.data());
    // For failures while the descriptor is still open: it keeps the reason, then closes and
    // removes the temporary file. Failures after closing do their own cleanup, so that the
    // descriptor is not closed twice.
    const auto fail = [&](std::string what) {
        const std::string why = reason();
        ::close(fd);
        ::unlink(temporary.c_str());
        return what + ": " + why;
    };

    mode_t mode = 0;
    if (exists) {
        // Keeps the permission bits with the set-ID and sticky bits, and drops the file type that
        // st_mode also holds.
        mode = existing.st_mode & 07777;
    } else {
        // The umask can be read only by setting it, so the old value is put back at once. A mask
        // of 022 gives a new file the mode 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // Needed because mkostemp creates the file readable and writable by its owner alone.
    if (::fchmod(fd, mode) != 0) {
        return fail("cannot set the permissions of " + path);
    }
    if (!writeAll(fd, contents)) {
        return fail("cannot write " + path);
    }
    // The data must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (::fsync(fd) != 0) {
        return fail("cannot write " + path);
    }
    if (::close(fd) != 0) {
        const std::string why = reason();
        ::unlink(temporary.c_str());
        return "cannot write " + path + ": " + why;
    }
    // Replaces the target in one step: anyone opening the name gets either the old file or the
    // complete new one.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const std::string why = reason();
        ::unlink(temporary.c_str());
        return "cannot replace " + path + ": " + why;
    }
    // The rename itself reaches the disk with the folder.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The file is already in place by now, so a folder that cannot be opened or flushed does not
    // turn the result into a failure.
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return {};
}

}  // namespace vantrelrec::cli
