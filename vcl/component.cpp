#include "vcl/component.h"

#include <algorithm>

#include "vcl/properties.h"
#include "vcl/sysutils.h"

TComponent::TComponent(TComponent* AOwner)
{
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (owner_)
        owner_->RemoveComponent(this);
}

void TComponent::SetName(const std::string& name)
{
    if (name == name_)
        return;
    if (owner_ && !name.empty() && owner_->FindComponent(name))
        throw Exception("A component named " + name + " already exists");
    name_ = name;
    NameChanged();
}

TComponent* TComponent::FindComponent(const std::string& name) const
{
    for (TComponent* component : components_)
        if (component->Name() == name)
            return component;
    return nullptr;
}

const TPropertyTable& TComponent::Properties() const
{
    static const TPropertyTable none;
    return none;
}

void TComponent::ComponentRemoved(TComponent*) {}

void TComponent::DestroyComponents()
{
    while (!components_.empty())
        delete components_.back();
}

void TComponent::InsertComponent(TComponent* component)
{
    component->owner_ = this;
    components_.push_back(component);
}

void TComponent::RemoveComponent(TComponent* component)
{
    components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
    component->owner_ = nullptr;
    ComponentRemoved(component);
    for (TComponent* sibling : components_)
        sibling->ComponentRemoved(component);
}
