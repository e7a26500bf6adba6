#include "runner/record/recordfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "runner/base/text.h"

namespace {

bool Exists(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0; // a link that leads nowhere still takes the name
}

// Writes all of the text; false at the first write that fails.
bool WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

bool WriteNewFile(const std::string& path, std::string_view text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written) {
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

TRecordFile::TRecordFile(std::string path) : path_(std::move(path)), part_(path_ + ".part") {}

TRecordFile::~TRecordFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::string TRecordFile::Refusal() const
{
    if (Exists(path_))
        return PathText(path_) + " exists, and a recording never writes over a file";
    if (Exists(part_))
        return PathText(part_) + " exists: an earlier recording that did not end; look at it, then move it away";
    return {};
}

bool TRecordFile::Create()
{
    fd_ = ::open(part_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0)
        Failed(std::strerror(errno));
    return fd_ >= 0;
}

std::string TRecordFile::Append(std::string_view text)
{
    text_.append(text);
    if (fd_ < 0 || !lost_.empty() || !problem_.empty())
        return {};
    struct stat status {};
    if (::fstat(fd_, &status) == 0 && status.st_nlink == 0)
        Lose(PathText(part_) + " was removed");
    else if (!WriteAll(fd_, text))
        Lose("cannot write " + PathText(part_) + ": " + std::strerror(errno));
    return lost_.empty() ? std::string() : lost_ + "; the recording goes on in memory and is saved when it ends";
}

void TRecordFile::Lose(const std::string& why)
{
    lost_ = why;
}

bool TRecordFile::Save()
{
    if (fd_ < 0 && problem_.empty())
        Failed("it was never created");
    if (fd_ >= 0 && lost_.empty()) {
        if (::fsync(fd_) != 0)
            Lose("cannot write " + PathText(part_) + ": " + std::strerror(errno));
        if (::close(fd_) != 0 && lost_.empty())
            Lose("cannot write " + PathText(part_) + ": " + std::strerror(errno));
        fd_ = -1;
    }
    if (!lost_.empty())
        return Recover();
    if (!problem_.empty()) {
        problem_ += "; what was written before stays in " + PathText(part_);
        return false;
    }
    if (::renameat2(AT_FDCWD, part_.c_str(), AT_FDCWD, path_.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system that cannot rename without replacing can still refuse to link over a name.
    if ((errno == EINVAL || errno == ENOSYS) && ::link(part_.c_str(), path_.c_str()) == 0) {
        ::unlink(part_.c_str());
        return true;
    }
    problem_ = errno == EEXIST
        ? PathText(path_) + " appeared while recording; the recording stays in " + PathText(part_)
        : "cannot save " + PathText(path_) + ": " + std::strerror(errno) + "; the recording stays in " +
            PathText(part_);
    return false;
}

// FILE.part no longer holds the recording: the whole of it goes to FILE where its folder is, else
// beside the program. Answers false either way, the problem saying where it went.
bool TRecordFile::Recover()
{
    const bool partRemoved = lost_.find(" was removed") != std::string::npos;
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    std::string saved;
    if (WriteNewFile(path_, text_)) {
        saved = path_;
    } else {
        const std::string stem = std::filesystem::path(path_).stem().string();
        for (int attempt = 1; attempt <= 100 && saved.empty(); ++attempt) {
            const std::string name = stem + (attempt == 1 ? "" : "." + std::to_string(attempt)) + ".recovered.scn";
            if (WriteNewFile(name, text_))
                saved = name;
        }
    }
    if (saved.empty()) {
        problem_ = lost_ + ", and the recording could not be saved anywhere; here it is:\n" + text_;
        return false;
    }
    if (!partRemoved)
        ::unlink(part_.c_str()); // what it holds is in the file saved, whole
    problem_ = lost_ + " during the session; the whole recording is saved in " + PathText(saved);
    return false;
}

void TRecordFile::Failed(const std::string& what)
{
    if (problem_.empty())
        problem_ = "cannot write " + PathText(part_) + ": " + what;
}
