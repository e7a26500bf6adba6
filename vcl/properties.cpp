/*
 * Finds a property by walking the base_ chain, so a derived entry hides its base's namesake.
 */
#include "vcl/properties.h"

const TProperty* TPropertyTable::Find(std::string_view name) const
{
    for (const TPropertyTable* table = this; table; table = table->base_)
        for (const TProperty& property : table->own_)
            if (property.name == name)
                return &property;
    return nullptr;
}
