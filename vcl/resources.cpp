#include "vcl/resources.h"

#include <utility>

namespace {

struct TResource {
    std::string_view name;
    std::vector<TResourceFile> files;
};

// Filled while the program's static objects are constructed, so kept where that order cannot
// leave it unbuilt.
std::vector<TResource>& Resources()
{
    static std::vector<TResource> resources;
    return resources;
}

} // namespace

std::vector<TResourceFile> FindResource(std::string_view name)
{
    for (const TResource& resource : Resources())
        if (resource.name == name)
            return resource.files;
    return {};
}

TResourceRegistration::TResourceRegistration(std::string_view name, std::vector<TResourceFile> files)
{
    Resources().push_back({name, std::move(files)});
}
