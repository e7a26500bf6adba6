#include "runner/record/recordfile.h"

#include "runner/base/systempath.h"
#include "runner/base/text.h"

bool WriteNewFile(const std::string& path, std::string_view text)
{
    TSystemFile file;
    if (!file.CreateNew(path))
        return false;
    const bool written = file.WriteAll(text) && file.Sync();
    if (!file.Close() || !written) {
        RemoveFile(path);
        return false;
    }
    return true;
}

TRecordFile::TRecordFile(std::string path) : path_(std::move(path)), part_(path_ + ".part") {}

TRecordFile::~TRecordFile() = default;

std::string TRecordFile::Refusal() const
{
    if (NameTaken(path_))
        return PathText(path_) + " exists, and a recording never writes over a file";
    if (NameTaken(part_))
        return PathText(part_) + " exists: an earlier recording that did not end; look at it, then move it away";
    return {};
}

bool TRecordFile::Create()
{
    if (!file_.CreateNew(part_))
        Failed(file_.Reason());
    return file_.IsOpen();
}

void TRecordFile::Remove()
{
    file_.Close();
    RemoveFile(part_);
}

std::string TRecordFile::Append(std::string_view text)
{
    text_.append(text);
    if (!file_.IsOpen() || !lost_.empty() || !problem_.empty())
        return {};
    if (file_.Unlinked()) {
        partRemoved_ = true;
        Lose(PathText(part_) + " was removed");
    } else if (!file_.WriteAll(text))
        Lose("cannot write " + PathText(part_) + ": " + file_.Reason());
    return lost_.empty() ? std::string() : lost_ + "; the recording goes on in memory and is saved when it ends";
}

void TRecordFile::Lose(const std::string& why)
{
    lost_ = why;
}

bool TRecordFile::Save()
{
    if (!file_.IsOpen() && problem_.empty())
        Failed("it was never created");
    if (file_.IsOpen() && lost_.empty()) {
        if (!file_.Sync())
            Lose("cannot write " + PathText(part_) + ": " + file_.Reason());
        if (!file_.Close() && lost_.empty())
            Lose("cannot write " + PathText(part_) + ": " + file_.Reason());
    }
    if (!lost_.empty())
        return Recover();
    if (!problem_.empty()) {
        problem_ += "; what was written before stays in " + PathText(part_);
        return false;
    }
    std::string reason;
    switch (RenameNew(part_, path_, reason)) {
    case TRenamed::Done:
        return true;
    case TRenamed::NameTaken:
        problem_ = PathText(path_) + " appeared while recording; the recording stays in " + PathText(part_);
        return false;
    case TRenamed::Failed:
        break;
    }
    problem_ = "cannot save " + PathText(path_) + ": " + reason + "; the recording stays in " + PathText(part_);
    return false;
}

// FILE.part no longer holds the recording: the whole of it goes to FILE where its folder is, else
// beside the program. Answers false either way, the problem saying where it went.
bool TRecordFile::Recover()
{
    file_.Close();
    std::string saved;
    if (WriteNewFile(path_, text_)) {
        saved = path_;
    } else {
        const std::string stem = PathString(SystemPath(path_).stem());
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
    if (!partRemoved_)
        RemoveFile(part_); // what it holds is in the file saved, whole
    problem_ = lost_ + " during the session; the whole recording is saved in " + PathText(saved);
    return false;
}

void TRecordFile::Failed(const std::string& what)
{
    if (problem_.empty())
        problem_ = "cannot write " + PathText(part_) + ": " + what;
}
