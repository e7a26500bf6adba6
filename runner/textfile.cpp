#include "runner/textfile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "vcl/sysutils.h"

std::string ReadTextFile(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        throw Exception("it is a folder");
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Exception(std::strerror(errno));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
