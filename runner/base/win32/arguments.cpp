// On Windows the command line is one UTF-16 text, and `argv` would be it in the code page: the
// line is split by the system's own rules and each argument converted to UTF-8. No shell there
// expands wildcards (cmd and PowerShell hand `examples\*.scn` over as it is), so the program
// does, as Windows programs do: an argument with * or ? in its last part and no quotes becomes
// the names it matches, sorted; one that matches nothing stays as it was.
#include "runner/base/arguments.h"

#include <algorithm>
#include <cwctype>
#include <windows.h>

#include "runner/base/win32/wide.h"

namespace {

bool Blank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

// Which arguments after the program's name had a quote in them, by the rules CommandLineToArgvW
// splits the line by: quotes group, backslashes escape only a quote.
std::vector<bool> QuotedArguments(const wchar_t* line)
{
    std::vector<bool> quoted;
    const wchar_t* at = line;
    // The program's name ends at the closing quote or the first blank, with no escapes.
    if (*at == L'"') {
        for (++at; *at && *at != L'"'; ++at) {
        }
        if (*at)
            ++at;
    } else {
        while (*at && !Blank(*at))
            ++at;
    }
    for (;;) {
        while (Blank(*at))
            ++at;
        if (!*at)
            return quoted;
        bool inQuotes = false;
        bool hadQuote = false;
        while (*at && (inQuotes || !Blank(*at))) {
            std::size_t slashes = 0;
            while (*at == L'\\')
                ++at, ++slashes;
            if (*at == L'"') {
                if (slashes % 2 == 0) {
                    hadQuote = true;
                    if (inQuotes && at[1] == L'"')
                        ++at; // "" inside quotes is one quote
                    else
                        inQuotes = !inQuotes;
                }
                ++at;
            } else if (slashes == 0) {
                ++at;
            }
        }
        quoted.push_back(hadQuote);
    }
}

// Whether the name matches the pattern, * any run of characters and ? one, letters in any case.
bool Matches(const wchar_t* pattern, const wchar_t* name)
{
    if (!*pattern)
        return !*name;
    if (*pattern == L'*')
        return Matches(pattern + 1, name) || (*name && Matches(pattern, name + 1));
    if (!*name)
        return false;
    return (*pattern == L'?' || std::towupper(*pattern) == std::towupper(*name)) && Matches(pattern + 1, name + 1);
}

// The names the argument's wildcards match, as the argument writes its folder; none when it has
// no wildcard in its last part, or matches nothing.
std::vector<std::string> Expanded(const std::wstring& argument)
{
    const std::size_t end = argument.find_last_of(L"\\/:");
    const std::wstring folder = end == std::wstring::npos ? std::wstring() : argument.substr(0, end + 1);
    const std::wstring pattern = argument.substr(folder.size());
    if (pattern.find_first_of(L"*?") == std::wstring::npos || folder.find_first_of(L"*?") != std::wstring::npos)
        return {};
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search =
        ::FindFirstFileExW(argument.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return {};
    do {
        const std::wstring name = found.cFileName;
        // The system also matches the short 8.3 names (*.scn would take x.scnx): each long name is
        // matched again here.
        if (name != L"." && name != L".." && Matches(pattern.c_str(), name.c_str()))
            names.push_back(Utf8(folder + name));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

std::vector<std::string> ProgramArguments(int, char**)
{
    const wchar_t* line = ::GetCommandLineW();
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(line, &count);
    if (!arguments)
        return {};
    const std::vector<bool> quoted = QuotedArguments(line);
    // Where the two splits do not agree, nothing is expanded rather than the wrong argument.
    const bool expand = count >= 1 && quoted.size() == static_cast<std::size_t>(count - 1);
    std::vector<std::string> text;
    for (int i = 1; i < count; ++i) {
        const std::vector<std::string> names =
            expand && !quoted[i - 1] ? Expanded(arguments[i]) : std::vector<std::string>();
        if (names.empty())
            text.push_back(Utf8(arguments[i]));
        else
            text.insert(text.end(), names.begin(), names.end());
    }
    ::LocalFree(arguments);
    return text;
}
