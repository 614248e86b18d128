#pragma once
// Components: named objects that belong to an owner. The owner frees what it owns, so a
// form frees every control, menu and timer it created. A component without an owner is
// held by its creator in a ComponentPtr.
#include "platform/base/exceptions.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// An operation that the component's state does not allow: a duplicate name, focusing a
// hidden control, showing a visible form modally.
class EInvalidOperation : public Exception {
public:
  using Exception::Exception;
};

class TComponent;

// What a renderer follows of one component: every property change by name, and its end.
class TComponentObserver {
public:
  virtual ~TComponentObserver() = default;
  virtual void PropertyChanged(TComponent& component, std::string_view property) = 0;
  virtual void Destroying(TComponent& component) = 0;
};

class TComponent : public TObject {
public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  const std::string& Name() const { return name_; }
  // Names are unique among the owner's components, ignoring case.
  void SetName(std::string name);
  TComponent* Owner() const { return owner_; }
  long Tag() const { return tag_; }
  void SetTag(long tag);

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(index); }
  // One of the components this one owns, by name, ignoring case; nullptr when absent.
  TComponent* FindComponent(std::string_view name) const;
  template <class T>
  T* Find(std::string_view name) const {
    return dynamic_cast<T*>(FindComponent(name));
  }

  // Runs the last steps that need the whole object (a form's OnDestroy, freeing what it
  // owns), then deletes it. Only for components created with new.
  void Free();
  bool IsDestroying() const { return destroying_; }

  // Runs once the most derived constructor has finished (a form's OnCreate). MakeComponent,
  // NewComponent and TApplication::CreateForm call it.
  virtual void AfterConstruction() { constructed_ = true; }
  bool IsConstructed() const { return constructed_; }

  void SetObserver(TComponentObserver* observer) { observer_ = observer; }
  TComponentObserver* Observer() const { return observer_; }

  // `other` is told through Notification when this component goes away, so it can drop
  // its pointer to it. Both directions are dropped when either side goes first.
  void FreeNotification(TComponent* other);
  void RemoveFreeNotification(TComponent* other);

protected:
  virtual void BeforeDestruction();
  // `component`, which this one refers to, is being destroyed.
  virtual void Notification(TComponent* /*component*/) {}
  // Tells the observer that `property` changed.
  void Changed(std::string_view property);

private:
  void DestroyComponents();
  void Insert(TComponent* component);
  void Remove(TComponent* component);
  void DropNotificationsFrom(TComponent* other);

  std::string name_;
  TComponent* owner_ = nullptr;
  long tag_ = 0;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> notified_;  // told when this one goes; they also tell us
  TComponentObserver* observer_ = nullptr;
  bool destroying_ = false;
  bool constructed_ = false;
};

struct TComponentDeleter {
  void operator()(TComponent* component) const {
    if (component) component->Free();
  }
};

// A component held by its creator (a form shown modally and released by its caller).
template <class T>
using ComponentPtr = std::unique_ptr<T, TComponentDeleter>;

template <class T, class... Args>
ComponentPtr<T> MakeComponent(Args&&... args) {
  ComponentPtr<T> component(new T(std::forward<Args>(args)...));
  component->AfterConstruction();
  return component;
}

// A component owned by its owner (the first constructor argument), which frees it.
template <class T, class Owner, class... Args>
T* NewComponent(Owner* owner, Args&&... args) {
  T* component = new T(owner, std::forward<Args>(args)...);
  component->AfterConstruction();
  return component;
}
