// The analysis manager of a feature container: the state bits of every object met in a run, the run's root and
// its root components.

#include "Kivaform/QORMfAnalyse/QORMfAnalysisManagerExt.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Modeler/Structure/QORIMfPublicFeature.h"
#include "Host/Product/QORZviUdfServices.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfAnalyse/QORIZvrParentChildDescriptor.h"
#include "Kivaform/QORMfAnalyse/QORMfAnalysisTerms.h"
#include "Kivaform/QORMfAnalyse/QORZvrMechFeatParentChildDescriptor.h"

// Remembers, for each object met in a run, whether it was analysed, is public or is a component of
// the run's root. The bits sit in entries owned by entries_ and found through a hash table that
// holds only their addresses. Analysed marks follow the run's counter, public answers are cached
// on first question, and root components are computed once after each SetAnalysisRoot, when
// IsRootComponent first needs them.
QOR_REGISTER(QORMfAnalysisManagerExt).Kind(2).Extends("QORFeatCont").Answers<QORIMfAnalysisManager>();

namespace {

// Reads the entry as a pointer to an object pointer, so the object has to stay the first member of
// Entry. Cutting the address to 32 bits affects only the bucket; CompareEntries compares whole
// pointers.
std::uint32_t HashEntry(void* entry) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(*static_cast<QORBaseUnknown**>(entry)));
}
int CompareEntries(void* left, void* right) {
  return *static_cast<QORBaseUnknown**>(left) == *static_cast<QORBaseUnknown**>(right) ? 0 : 1;
}

using QORMfAnalysisTerms::IsAnyKind;
using QORMfAnalysisTerms::IsAUserFeature;

/// Roots whose wireframe components are their own, except the geometry they show as features.
bool WireframeRuleApplies(QORBaseUnknown* root) {
  return (IsKind(root, "WFSGeom") && !IsAUserFeature(root)) ||
         IsAnyKind(root, {"WFSInternal", "MechanicalFormFeature", "WFSSection"});
}

bool IsWireframeFeature(QORBaseUnknown* element) {
  return IsAnyKind(element, {"WFSGeom", "WFSGridSubset", "MechanicalRoot", "AxisSystem"}) &&
         !IsAnyKind(element, {"WFSInternal", "WFSDirection", "WFSInverseLocal", "BIWInternalMonoDim"});
}

}  // namespace

QORMfAnalysisManagerExt::QORMfAnalysisManagerExt() : table_(kBuckets, HashEntry, CompareEntries) {}

QORMfAnalysisManagerExt::~QORMfAnalysisManagerExt() { ClearAllMarks(); }

HRESULT QORMfAnalysisManagerExt::ChangeComponentState(int fromState, int toState, QORBaseUnknown* context) {
  if (toState == QORComponentState::Deleted || toState == QORComponentState::Removed) ClearAllMarks();
  return QORComponentStateHandler::ChangeComponentState(fromState, toState, context);
}

// Looks up by GetImpl, as WriteBits stores it, so that different interface handles on one object
// reach the same entry.
QORMfAnalysisManagerExt::Entry* QORMfAnalysisManagerExt::Find(QORBaseUnknown* object) const {
  if (!object) return nullptr;
  Entry probe{object->GetImpl()};
  return static_cast<Entry*>(table_.Locate(&probe));
}

// Changes only the bits in the mask: bits 001 with mask 110 and value 100 become 101. The object
// must not be null. Each entry is allocated on its own, so its address, which the table keeps,
// stays put when entries_ grows.
void QORMfAnalysisManagerExt::WriteBits(QORBaseUnknown* object, std::uint32_t mask, std::uint32_t value) {
  Entry* entry = Find(object);
  if (!entry) {
    entry = entries_.emplace_back(std::make_unique<Entry>(Entry{object->GetImpl(), 0})).get();
    table_.Insert(entry);
  }
  entry->bits = (entry->bits & ~mask) | (mask & value);
}

void QORMfAnalysisManagerExt::ClearBitEverywhere(std::uint32_t mask) {
  for (const auto& entry : entries_) entry->bits &= ~mask;
}

void QORMfAnalysisManagerExt::MarkAsAnalysed(QORBaseUnknown* object) {
  if (counter_ != 0 && object) WriteBits(object, Analysed, Analysed);
}

bool QORMfAnalysisManagerExt::IsAnalysed(QORBaseUnknown* object) {
  if (counter_ == 0 || !object) return false;
  const Entry* entry = Find(object);
  return entry && (entry->bits & Analysed);
}

void QORMfAnalysisManagerExt::ResetAnalysedMarks() { ClearBitEverywhere(Analysed); }

void QORMfAnalysisManagerExt::GetAnalysisRoot(QORISpecObject_var& root) { root = As<QORISpecObject>(root_.Get()); }

// The root is held weakly, so the manager does not keep it alive. Lowering the flag makes the next
// IsRootComponent compute the components of the new root.
void QORMfAnalysisManagerExt::SetAnalysisRoot(QORBaseUnknown_var& root) {
  root_ = QORWeakRef<QORBaseUnknown>(root.Get());
  flags_ &= ~kRootComponentsComputed;
}

bool QORMfAnalysisManagerExt::IsRootComponent(QORBaseUnknown* object) {
  if (!object) return false;
  if (!(flags_ & kRootComponentsComputed)) ComputeRootComponents();
  const Entry* entry = Find(object);
  return entry && (entry->bits & RootComponent);
}

// Two bits are needed to tell "not public" from "not asked yet": a feature that is not public gets
// PublicKnown alone. The answer then stands until ClearAllMarks.
bool QORMfAnalysisManagerExt::IsPublicFeature(QORBaseUnknown* object) {
  if (!object) return false;
  if (const Entry* entry = Find(object); entry && (entry->bits & PublicKnown)) return entry->bits & Public;
  const bool isPublic = !!As<QORIMfPublicFeature>(object);
  WriteBits(object, PublicKnown | Public, isPublic ? PublicKnown | Public : PublicKnown);
  return isPublic;
}

// The table is emptied first because it points into the entries. The flag for computed root
// components is not touched here; SetAnalysisRoot lowers it.
void QORMfAnalysisManagerExt::ClearAllMarks() {
  table_.RemoveAll();
  entries_.clear();
}

void QORMfAnalysisManagerExt::ComputeRootComponents() {
  // Raised before the work, so a root that has no descendants to list is not asked again on every
  // question.
  flags_ |= kRootComponentsComputed;
  ClearBitEverywhere(RootComponent);
  const QORBaseUnknown_var root = root_.Get();
  const auto descendants = As<QORIDescendants>(root);
  if (!descendants) return;
  const auto members = descendants->GetAllChildren(QORISpecObject::InterfaceName());
  if (IsKind(root.Get(), "StCstRootNodeFeature")) return;
  const bool wireframe = WireframeRuleApplies(root.Get());
  QORBaseUnknown_var rootHandle = root;
  const bool byVisibility = QORZvrMechFeatParentChildDescriptor::UseVisibleChildRecognition(rootHandle) == S_OK;
  for (const auto& member : members) {
    if (!member) continue;
    const auto visible = As<QORISpecVisible>(member);
    // Under this rule only status 1 makes a root component, and the wireframe rule below is not
    // applied to the member.
    if (byVisibility && visible) {
      int status = 0;
      visible->GetVisibleStatus(nullptr, status);
      if (status == 1) WriteBits(member.Get(), RootComponent, RootComponent);
      continue;
    }
    if (wireframe && IsWireframeFeature(member.Get())) continue;
    WriteBits(member.Get(), RootComponent, RootComponent);
  }
  // Comes after the marking loop, because it takes the bit back from internal parents that the
  // loop may have marked.
  const auto descriptor = As<QORIZvrParentChildDescriptor>(root);
  if (!descriptor) return;
  QORListValQORIZviMechanicalFeature_var internals;
  descriptor->GetInternalParents(internals);
  for (int position = internals.Size(); position >= 1; --position)
    if (const auto internal = As<QORISpecObject>(internals[position])) WriteBits(internal.Get(), RootComponent, 0);
}
