#include "runner/base/outputfile.h"

#include "runner/base/text.h"

namespace {

// Rows gather in memory and go to the file in pieces of about this size.
constexpr std::size_t pieceSize = 1 << 16;

} // namespace

TOutputFile::TOutputFile(std::string path) : path_(std::move(path)) {}

TOutputFile::~TOutputFile()
{
    Discard();
}

bool TOutputFile::Open()
{
    temporary_ = file_.CreateBeside(path_);
    if (temporary_.empty()) {
        Failed(file_.Reason());
        return false;
    }
    return true;
}

void TOutputFile::Write(std::string_view bytes)
{
    if (!file_.IsOpen() || !problem_.empty())
        return;
    buffer_.append(bytes);
    if (buffer_.size() >= pieceSize)
        Flush();
}

void TOutputFile::Flush()
{
    if (problem_.empty() && !file_.WriteAll(buffer_))
        Failed(file_.Reason());
    buffer_.clear();
}

bool TOutputFile::Commit()
{
    if (!file_.IsOpen() && problem_.empty())
        Failed("it was never opened");
    if (problem_.empty())
        Flush();
    // On the disk before it takes the name, so that a crash leaves the old file or the new one.
    if (problem_.empty() && !file_.Sync())
        Failed(file_.Reason());
    if (file_.IsOpen() && !file_.Close() && problem_.empty())
        Failed(file_.Reason());
    if (problem_.empty())
        if (const std::string reason = RenameOver(temporary_, path_); !reason.empty())
            Failed(reason);
    if (!problem_.empty()) {
        Discard();
        return false;
    }
    temporary_.clear();
    return true;
}

void TOutputFile::Discard()
{
    file_.Close();
    if (!temporary_.empty())
        RemoveFile(temporary_);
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
