/*
 * Writes a recording under a temporary name and gives it the final one only at the end. Create
 * opens the part file, Append fills it, and Save syncs, closes and renames it. They share fd_ and
 * problem_: the first failure stays in problem_, stops later writing and makes Save leave the part
 * file where it is.
 */
#include "runner/recordfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Exists(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0; // a link that leads nowhere still takes the name
}

} // namespace

TRecordFile::TRecordFile(std::string path) : path_(std::move(path)), part_(path_ + ".part") {}

TRecordFile::~TRecordFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::string TRecordFile::Refusal() const
{
    if (Exists(path_))
        return path_ + " exists, and a recording never writes over a file";
    if (Exists(part_))
        return part_ + " exists: an earlier recording that did not end; look at it, then move it away";
    return {};
}

bool TRecordFile::Create()
{
    // O_EXCL makes the check and the creation one step, so a part file that appeared after Refusal
    // is not overwritten.
    fd_ = ::open(part_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0)
        Failed(std::strerror(errno));
    return fd_ >= 0;
}

void TRecordFile::Append(std::string_view text)
{
    while (!text.empty() && fd_ >= 0 && problem_.empty()) {
        // A write may take fewer bytes than asked: when 60 of 100 are taken, the loop goes round
        // for the last 40.
        const ssize_t written = ::write(fd_, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            Failed(std::strerror(errno));
        else
            text.remove_prefix(static_cast<std::size_t>(written));
    }
}

bool TRecordFile::Save()
{
    if (fd_ < 0 && problem_.empty())
        Failed("it was never created");
    if (fd_ >= 0) {
        // Synced before the rename, so that the final name is not given to data that failed to
        // reach the disk.
        if (::fsync(fd_) != 0)
            Failed(std::strerror(errno));
        if (::close(fd_) != 0)
            Failed(std::strerror(errno));
        // Keeps the destructor from closing the descriptor a second time.
        fd_ = -1;
    }
    if (!problem_.empty()) {
        problem_ += "; what was written before stays in " + part_;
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
        ? path_ + " appeared while recording; the recording stays in " + part_
        : "cannot save " + path_ + ": " + std::strerror(errno) + "; the recording stays in " + part_;
    return false;
}

void TRecordFile::Failed(const std::string& what)
{
    if (problem_.empty())
        problem_ = "cannot write " + part_ + ": " + what;
}
