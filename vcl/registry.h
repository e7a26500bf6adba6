#pragma once
// The classes a form description may name, found by their class name.
#include <string>

class TComponent;

// Creates a component of the named class with the given owner; null when the class is unknown.
TComponent* CreateComponentByClassName(const std::string& className, TComponent* owner);
