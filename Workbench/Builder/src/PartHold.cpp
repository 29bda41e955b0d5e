// The ties between parts and the handles they hand out: which open part holds an object, and the object of
// a handle found again by name in its reopened part.

#include "Workbench/Builder/PartHold.h"

#include <map>
#include <stdexcept>
#include <string>

#include "Workbench/Builder/src/PartTie.h"

namespace Workbench {

namespace {
/// The tie of each open part, by the identity of its feature container. Never destroyed: a part that a
/// static holds closes after the statics of this file are gone.
std::map<const QORBaseUnknown*, std::weak_ptr<PartTie>>& Ties() {
  static auto* ties = new std::map<const QORBaseUnknown*, std::weak_ptr<PartTie>>();
  return *ties;
}

const QORBaseUnknown* IdentityOf(const QORIContainer_var& container) {
  return container ? container->Identity() : nullptr;
}

[[noreturn]] void RefuseClosed(const QORISpecObject_var& object) {
  throw std::invalid_argument("Workbench: the part that " + object->GetName().ConvertToChar() +
                              " belonged to is closed");
}

/// The object of the container that has the name and the type of `object`; empty when none has.
QORISpecObject_var Namesake(const QORIContainer_var& container, const QORISpecObject_var& object) {
  const QORUnicodeString name = object->GetName();
  const QORString type = object->GetType();
  for (const auto& member : container->ListMembers(QORISpecObject::InterfaceName())) {
    const auto found = As<QORISpecObject>(member);
    if (found && !found->IsStartUp() && found->GetName() == name && found->GetType() == type) return found;
  }
  return {};
}
}  // namespace

std::shared_ptr<PartTie> PartTie::Of(const QORIContainer_var& partContainer) {
  auto tie = std::make_shared<PartTie>();
  tie->container = partContainer;
  if (partContainer) Ties()[IdentityOf(partContainer)] = tie;
  return tie;
}

std::shared_ptr<const PartTie> PartTie::Find(const QORIContainer_var& container) {
  if (!container) return nullptr;
  const auto found = Ties().find(IdentityOf(container));
  return found != Ties().end() ? found->second.lock() : nullptr;
}

void PartTie::Reopened(const QORIContainer_var& partContainer) {
  container = partContainer;
  ++opening;
  if (partContainer) Ties()[IdentityOf(partContainer)] = weak_from_this();
}

void PartTie::Close() {
  if (const auto found = Ties().find(IdentityOf(container));
      found != Ties().end() && found->second.lock().get() == this)
    Ties().erase(found);
  container = {};
}

PartHold PartHold::Of(const QORISpecObject_var& object) {
  PartHold hold;
  if (!object) return hold;
  hold.tie_ = PartTie::Find(object->GetFeatContainer());
  if (hold.tie_) hold.opening_ = hold.tie_->opening;
  return hold;
}

void PartHold::CheckOpen(const QORISpecObject_var& object) const {
  if (tie_ && !tie_->container) RefuseClosed(object);
}

bool PartHold::Follow(QORISpecObject_var& object) {
  if (!tie_ || !object) return false;
  CheckOpen(object);
  if (opening_ == tie_->opening) return false;
  QORISpecObject_var found = Namesake(tie_->container, object);
  if (!found) throw std::invalid_argument("Workbench: the reopened part holds no " + object->GetName().ConvertToChar());
  object = std::move(found);
  opening_ = tie_->opening;
  return true;
}

}  // namespace Workbench
