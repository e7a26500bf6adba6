#include "runner/base/textfile.h"

#include "runner/base/systemfile.h"
#include "vcl/sysutils.h"

namespace {

std::string SizeText(std::size_t bytes)
{
    return IntToStr(static_cast<std::int64_t>(bytes >> 20)) + " MiB";
}

} // namespace

std::string ReadTextFile(const std::string& path, std::size_t limit)
{
    // What the file is, is asked of the open file, not of the name.
    TSystemFile file;
    TFileKind kind = TFileKind::Other;
    std::uint64_t size = 0;
    if (!file.OpenToRead(path) || !file.Describe(kind, size))
        throw Exception(file.Reason());
    if (kind == TFileKind::Folder)
        throw Exception("it is a folder");
    if (kind != TFileKind::Regular)
        throw Exception("not a regular file");
    if (size > limit)
        throw Exception("larger than " + SizeText(limit) + ", the most a run reads");
    std::string text(static_cast<std::size_t>(size), '\0');
    std::size_t read = 0;
    while (read < text.size()) {
        std::size_t got = 0;
        if (!file.Read(text.data() + read, text.size() - read, got))
            throw Exception(file.Reason());
        if (got == 0)
            break; // the file shrank while read
        read += got;
    }
    text.resize(read);
    return text;
}
