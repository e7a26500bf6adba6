#pragma once
// TComponent: a named object with an owner that destroys what it owns.
#include <string>
#include <vector>

class TPropertyTable;

class TObject {
public:
    virtual ~TObject() = default;
    virtual const char* ClassName() const { return "TObject"; }
};

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const char* ClassName() const override { return "TComponent"; }

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(index); }
    TComponent* FindComponent(const std::string& name) const;

    // The properties a form description may set on this class (vcl/properties.h).
    virtual const TPropertyTable& Properties() const;
    // Called once every component of the description exists and every reference is resolved.
    virtual void Loaded() {}

protected:
    virtual void NameChanged() {}
    // Told when an owned component or a sibling goes, so references to it can be dropped.
    virtual void ComponentRemoved(TComponent* component);
    // Destroys the owned components, last first.
    void DestroyComponents();

private:
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

    std::string name_;
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
};
