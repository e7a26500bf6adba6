#include "runner/base/outputfile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runner/base/text.h"

namespace {

// Rows gather in memory and go to the file in pieces of about this size.
constexpr std::size_t pieceSize = 1 << 16;

// The permissions a file created by open() would get: read and write for all, less the umask.
mode_t CreatedMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

TOutputFile::TOutputFile(std::string path) : path_(std::move(path)) {}

TOutputFile::~TOutputFile()
{
    Discard();
}

bool TOutputFile::Open()
{
    const std::size_t slash = path_.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : path_.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    std::string pattern = folder + "." + name + ".XXXXXX";
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0) {
        Failed(std::strerror(errno));
        return false;
    }
    temporary_ = pattern;
    if (::fchmod(fd_, CreatedMode()) != 0) {
        Failed(std::strerror(errno));
        return false;
    }
    return true;
}

void TOutputFile::Write(std::string_view bytes)
{
    if (fd_ < 0 || !problem_.empty())
        return;
    buffer_.append(bytes);
    if (buffer_.size() >= pieceSize)
        Flush();
}

void TOutputFile::Flush()
{
    std::size_t written = 0;
    while (written < buffer_.size() && problem_.empty()) {
        const ssize_t got = ::write(fd_, buffer_.data() + written, buffer_.size() - written);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Failed(std::strerror(errno));
        else
            written += static_cast<std::size_t>(got);
    }
    buffer_.clear();
}

bool TOutputFile::Commit()
{
    if (fd_ < 0 && problem_.empty())
        Failed("it was never opened");
    if (problem_.empty())
        Flush();
    if (fd_ >= 0) {
        if (::close(fd_) != 0 && problem_.empty())
            Failed(std::strerror(errno));
        fd_ = -1;
    }
    if (problem_.empty() && ::rename(temporary_.c_str(), path_.c_str()) != 0)
        Failed(std::strerror(errno));
    if (!problem_.empty()) {
        Discard();
        return false;
    }
    temporary_.clear();
    return true;
}

void TOutputFile::Discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
    buffer_.clear();
}

void TOutputFile::Failed(const std::string& why)
{
    if (problem_.empty())
        problem_ = "cannot write " + PathText(path_) + ": " + why;
}

std::string WriteWholeFile(const std::string& path, std::string_view bytes)
{
    TOutputFile file(path);
    if (file.Open()) {
        file.Write(bytes);
        file.Commit();
    }
    return file.Problem();
}
