#include "runner/base/textfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "vcl/sysutils.h"

namespace {

// Closes the descriptor however the reading ends.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : fd_(fd) {}
    ~TDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

std::string SizeText(std::size_t bytes)
{
    return IntToStr(static_cast<std::int64_t>(bytes >> 20)) + " MiB";
}

} // namespace

std::string ReadTextFile(const std::string& path, std::size_t limit)
{
    // Opened without waiting, so that a pipe with no writer cannot hang the run; what it is is
    // asked of the open file, not of the name.
    const TDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0)
        throw Exception(std::strerror(errno));
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        throw Exception(std::strerror(errno));
    if (S_ISDIR(status.st_mode))
        throw Exception("it is a folder");
    if (!S_ISREG(status.st_mode))
        throw Exception("not a regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
        throw Exception("larger than " + SizeText(limit) + ", the most a run reads");
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t read = 0;
    while (read < text.size()) {
        const ssize_t got = ::read(file.Get(), text.data() + read, text.size() - read);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw Exception(std::strerror(errno));
        if (got == 0)
            break; // the file shrank while read
        read += static_cast<std::size_t>(got);
    }
    text.resize(read);
    return text;
}

std::string RealPath(const std::string& path)
{
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        absolute = path;
    const std::filesystem::path real = std::filesystem::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal().string() : real.string();
}
