// The duplicators that the part container's paste management keeps for its document.

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Kivaform/MF0CCP/QORMfPrtContCCP.h"
#include "Kivaform/QORZvrServices/QORZvrDuplicateObject.h"

namespace {

// Keeps a list of duplicators in step with the pointer each one holds back to this container.
// Adding sets that pointer; removing, pruning and the destructor clear it, so that no listed
// duplicator is left pointing at a container that is gone. Entries are stored and looked up by
// Identity(), whichever interface the caller passes.
QORZvrDuplicateObject* DuplicatorOf(QORBaseUnknown* object) {
  return dynamic_cast<QORZvrDuplicateObject*>(object ? object->Identity() : nullptr);
}

/// True when one of the objects to duplicate has left its document.
bool HasDeletedObject(QORZvrDuplicateObject& duplicator) {
  const auto objects = duplicator.GetListToDuplicate();
  if (!objects) return false;
  for (const auto& object : *objects) {
    const auto linkable = As<QORILinkableObject>(object);
    // An object that does not answer QORILinkableObject counts as gone too.
    if (!linkable || !linkable->GetDocument()) return true;
  }
  return false;
}

}  // namespace

QORMfPrtContCCP::~QORMfPrtContCCP() {
  StopWatchingSource();
  if (!duplicators_) return;
  for (const auto& kept : *duplicators_)
    if (auto* duplicator = DuplicatorOf(kept.Get())) duplicator->SetPrtContainer(nullptr);
}

HRESULT QORMfPrtContCCP::AddDuplicator(QORBaseUnknown* object) {
  if (!duplicators_) duplicators_ = std::make_unique<QORListValQORBaseUnknown_var>();
  if (!object) return E_FAIL;
  const QORBaseUnknown_var kept(object->Identity());
  // Kept once: a second entry would be handed out twice and outlive one removal.
  if (!duplicators_->Locate(kept)) duplicators_->Append(kept);
  if (auto* duplicator = DuplicatorOf(object)) duplicator->SetPrtContainer(this);
  return S_OK;
}

HRESULT QORMfPrtContCCP::RemoveDuplicator(QORBaseUnknown* object) {
  // E_FAIL means that no list was ever made, S_FALSE that the object is null or not listed.
  if (!duplicators_) return E_FAIL;
  if (!object || !duplicators_->RemoveValue(QORBaseUnknown_var(object->Identity()))) return S_FALSE;
  if (auto* duplicator = DuplicatorOf(object)) {
    QORIPrtContCCPManagement_var keeper;
    duplicator->GetPrtContainer(keeper);
    // Another container may have taken the duplicator over since; its pointer must then stay.
    if (keeper.Get() == this) duplicator->SetPrtContainer(nullptr);
  }
  return S_OK;
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORMfPrtContCCP::GetDuplicators() {
  if (!duplicators_) return nullptr;
  // Goes backwards because a removal shifts the later entries down: when entry 2 of 3 goes, entry
  // 3 becomes 2 and has already been checked.
  for (int position = duplicators_->Size(); position >= 1; --position) {
    auto* duplicator = DuplicatorOf((*duplicators_)[position].Get());
    if (duplicator && HasDeletedObject(*duplicator)) {
      duplicator->SetPrtContainer(nullptr);
      duplicators_->RemovePosition(position);
    }
  }
  if (duplicators_->IsEmpty()) return nullptr;
  // The caller gets a copy, so it may add or remove duplicators while walking it.
  return std::make_unique<QORListValQORBaseUnknown_var>(*duplicators_);
}
