#pragma once
// The files compiled into the program as its resources, found by name: the form descriptions
// (TFORM1) and the icon (MAINICON). A resource is one file or several (the icon's sizes). The
// build turns each into a header of its bytes (cmake/embed.cmake) that registers it when the
// source including it is linked, as a form's unit links its description.
#include <string_view>
#include <vector>

struct TResourceFile {
    std::string_view file; // its file name, as messages name it: mainform.dfm
    std::string_view bytes;
};

// The files of the resource of that name, in the order they were given; none when there is none.
std::vector<TResourceFile> FindResource(std::string_view name);

// Adds a resource; the generated headers do this for the program.
class TResourceRegistration {
public:
    TResourceRegistration(std::string_view name, std::vector<TResourceFile> files);
};
