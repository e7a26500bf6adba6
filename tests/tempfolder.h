#pragma once
// A new, empty folder under the system's temporary folder, made for one test and removed with
// everything in it (names that are no UTF-8 too) when the test is done.
#include <string>

class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    // Empty when it could not be made; in the system's own form ("C:\\...\\tavrelo-test-1234" on
    // Windows), as a program that finds files from it writes their paths.
    const std::string& Path() const { return path_; }
    // A name inside it, after the system's separator: "FOLDER/name", on Windows "FOLDER\\name".
    std::string FilePath(const std::string& name) const;

private:
    std::string path_;
};
