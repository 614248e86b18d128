/*
 * Runs the ownership tree and the links between components that refer to each other. Constructing
 * with an owner inserts the component there, and destruction frees its children, notifies linked
 * components, then leaves the owner. Free starts this while the whole object still exists; the
 * destructor covers objects destroyed without it. The destroying_ flag makes the first steps run
 * once, whichever way is taken.
 */
#include "platform/ui/component.h"

#include "platform/base/text.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->Insert(this);
}

TComponent::~TComponent() {
  if (!destroying_) {
    destroying_ = true;
    if (observer_) observer_->Destroying(*this);
    DestroyComponents();
  }
  // Those that pointed at us drop the pointer; those we pointed at forget us.
  std::vector<TComponent*> notified = std::move(notified_);
  // Walks a moved copy, so a Notification that removes links cannot disturb the loop.
  for (TComponent* other : notified) {
    other->DropNotificationsFrom(this);
    other->Notification(this);
  }
  if (TComponent* owner = owner_) {
    // Removal clears owner_ and the owner's entry before the owner is notified.
    owner->Remove(this);
    owner->Notification(this);
  }
}

void TComponent::BeforeDestruction() {
  if (destroying_) return;
  destroying_ = true;
  if (observer_) observer_->Destroying(*this);
  DestroyComponents();
}

void TComponent::Free() {
  BeforeDestruction();
  delete this;
}

// Frees the newest child first. The loop ends because each child's destructor takes it out of
// components_.
void TComponent::DestroyComponents() {
  while (!components_.empty()) components_.back()->Free();
}

void TComponent::SetName(std::string name) {
  if (name == name_) return;
  // An empty name skips the search, so many components may be unnamed.
  if (owner_ && !name.empty()) {
    TComponent* other = owner_->FindComponent(name);
    // Thrown before name_ is touched, so a refused name leaves the old one in place.
    if (other && other != this) throw EInvalidOperation("Um componente chamado " + name + " já existe");
  }
  name_ = std::move(name);
  Changed("Name");
}

void TComponent::SetTag(long tag) {
  if (tag == tag_) return;
  tag_ = tag;
  Changed("Tag");
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (TComponent* component : components_)
    if (SameText(component->name_, name)) return component;
  return nullptr;
}

void TComponent::FreeNotification(TComponent* other) {
  if (!other || other == this) return;
  // Registers each side with the other once; repeated calls add nothing.
  if (std::find(notified_.begin(), notified_.end(), other) == notified_.end()) notified_.push_back(other);
  if (std::find(other->notified_.begin(), other->notified_.end(), this) == other->notified_.end())
    other->notified_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* other) {
  if (!other) return;
  DropNotificationsFrom(other);
  other->DropNotificationsFrom(this);
}

void TComponent::DropNotificationsFrom(TComponent* other) { std::erase(notified_, other); }

void TComponent::Changed(std::string_view property) {
  // Silent from the start of destruction, so the observer gets no property change after
  // Destroying.
  if (observer_ && !destroying_) observer_->PropertyChanged(*this, property);
}

void TComponent::Insert(TComponent* component) {
  if (!component->name_.empty() && FindComponent(component->name_))
    throw EInvalidOperation("Um componente chamado " + component->name_ + " já existe");
  components_.push_back(component);
  component->owner_ = this;
}

void TComponent::Remove(TComponent* component) {
  std::erase(components_, component);
  component->owner_ = nullptr;
}
