// The file calls on POSIX systems: descriptors opened close-on-exec, interrupted calls retried.
#include "runner/base/systemfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int Fd(std::intptr_t handle)
{
    return static_cast<int>(handle);
}

// The permissions a file created by open() gets: read and write for all, less the umask.
mode_t CreatedMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

TSystemFile::~TSystemFile()
{
    if (IsOpen())
        ::close(Fd(handle_));
}

bool TSystemFile::Failed()
{
    reason_ = std::strerror(errno);
    return false;
}

bool TSystemFile::OpenToRead(const std::string& path)
{
    // Non-blocking, so that a pipe with no writer cannot hang the run; what it is is asked of
    // the open file, not of the name.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Failed();
    handle_ = fd;
    return true;
}

bool TSystemFile::CreateNew(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return Failed();
    handle_ = fd;
    return true;
}

std::string TSystemFile::CreateBeside(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string pattern = folder + "." + name + ".XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        Failed();
        return {};
    }
    handle_ = fd;
    // mkstemp makes the file for its owner alone; an output is as readable as any new file.
    if (::fchmod(fd, CreatedMode()) != 0) {
        Failed();
        Close();
        ::unlink(pattern.c_str());
        return {};
    }
    return pattern;
}

bool TSystemFile::Describe(TFileKind& kind, std::uint64_t& size)
{
    struct stat status {};
    if (::fstat(Fd(handle_), &status) != 0)
        return Failed();
    kind = S_ISDIR(status.st_mode) ? TFileKind::Folder
        : S_ISREG(status.st_mode)  ? TFileKind::Regular
                                   : TFileKind::Other;
    size = static_cast<std::uint64_t>(status.st_size);
    return true;
}

bool TSystemFile::Read(char* into, std::size_t size, std::size_t& got)
{
    for (;;) {
        const ssize_t read = ::read(Fd(handle_), into, size);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return Failed();
        got = static_cast<std::size_t>(read);
        return true;
    }
}

bool TSystemFile::WriteAll(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(Fd(handle_), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return Failed();
        if (written == 0) {
            errno = EIO;
            return Failed();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool TSystemFile::Sync()
{
    return ::fsync(Fd(handle_)) == 0 || Failed();
}

bool TSystemFile::Unlinked()
{
    struct stat status {};
    return ::fstat(Fd(handle_), &status) == 0 && status.st_nlink == 0;
}

bool TSystemFile::Close()
{
    if (!IsOpen())
        return true;
    const int fd = Fd(handle_);
    handle_ = closed;
    return ::close(fd) == 0 || Failed();
}

std::string RenameOver(const std::string& from, const std::string& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        return std::strerror(errno);
    return {};
}

TRenamed RenameNew(const std::string& from, const std::string& to, std::string& reason)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return TRenamed::Done;
    // A file system that cannot rename without replacing can still refuse to link over a name.
    if ((errno == EINVAL || errno == ENOSYS) && ::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return TRenamed::Done;
    }
    reason = std::strerror(errno);
    return errno == EEXIST ? TRenamed::NameTaken : TRenamed::Failed;
}

bool RemoveFile(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

bool NameTaken(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}
