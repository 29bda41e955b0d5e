// Forcing the features of a part container, or of a list, out of date, so that the next update rebuilds
// them, and cutting the parent scopes their naming scopes kept from the last build.

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIOsmExtension.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Product/QORISketch.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"

namespace {

constexpr const char* kSpecObjectClass = "QORSpecObject";
constexpr const char* kInputFeatureType = "MfInput";
constexpr const char* kRefUpdateStamp = "_RefUpdateStamp";

/// The valued input attributes of the feature, which an update reads again.
int CountValuedInputs(const QORISpecAttrAccess_var& access) {
  // Only the count matters: Force leaves a feature's state alone when it is zero, as the feature
  // then has no valued input to rebuild from.
  int count = 0;
  for (const auto& key : access->ListAttrKeys())
    if (access->TestAttributeValue(key) && access->GetQuality(key) == QORAttr::In) ++count;
  return count;
}

/// An input feature under a father of its own document reads its reference again.
bool ResetInputStamp(const QORISpecObject_var& feature, const QORISpecAttrAccess_var& access) {
  // Returns true even when the stamp attribute is missing, and Force counts that as one more
  // input. An input feature without valued inputs thus goes from 0 to 1 and is forced out of date.
  // One whose father is an external link is left alone.
  if (!feature->IsSubTypeOf(kInputFeatureType)) return false;
  const auto father = feature->GetFather();
  if (!father || As<QORIExternalLink>(father)) return false;
  const auto key = access->GetAttrKey(kRefUpdateStamp);
  if (key) access->SetInteger(key, -1);
  return true;
}

void CutParentScopes(const QORISpecObject_var& feature) {
  if (!As<QORIGeometricalElement>(feature)) return;
  QORBrpScope* scope = QORMfGNServices::GetScope(feature, nullptr, 0);
  // A feature without a scope, or whose scope has no parents, needs no cutting. Otherwise the flag
  // decides, and the parents are removed only while it is 0.
  if (!scope || scope->GetListScopesParents().IsEmpty()) return;
  if (QORMfBRepFLAGS::ZVR_SHUNTE_REMOVEALLSCOPEPARENTS() == 0) scope->RemoveAllScopeParents();
}

void TraceForced(const QORISpecObject_var& feature, int extension) {
  // Writes nothing unless update debugging is on. Extension 0 stands for the feature itself, a
  // positive number for the one-based place of one of its extensions.
  if (!QORZvrBrepDump::Debug(ZVRDebug_Update)) return;
  if (extension > 0)
    QORMfTrace::trace << "--> SetUpToDate(FALSE) Extension " << extension << " ";
  else
    QORMfTrace::trace << "--> SetUpToDate(FALSE) ";
  QORZvrBrepDump::DumpFTR(feature, 0);
  QORMfTrace::trace << QORMfTraceManip::endl;
}

// Marks the feature first and then those of its extensions that are spec objects themselves, so a
// feature that cannot list its extensions is still marked.
void ForceOutOfDate(const QORISpecObject_var& feature) {
  feature->SetUpToDate(0);
  TraceForced(feature, 0);
  const auto extendable = As<QORIOsmExtendable>(feature);
  std::unique_ptr<QORListValQORBaseUnknown_var> extensions;
  if (!extendable || FAILED(extendable->ListExtensions(QORIID(), extensions)) || !extensions) return;
  for (int position = 1; position <= extensions->Size(); ++position) {
    if (const auto extension = As<QORISpecObject>((*extensions)[position])) {
      extension->SetUpToDate(0);
      TraceForced(extension, position);
    }
  }
}

void Force(const QORISpecObject_var& feature) {
  // Also takes care of null entries, which the callers do not filter out.
  if (!feature || !feature->GetImpl(0)->IsAKindOf(kSpecObjectClass)) return;
  const auto behaviour = As<QORIMf3DBehavior>(feature);
  // A datum is left as it is, before its inputs are counted or its stamp is touched.
  if (behaviour && SUCCEEDED(behaviour->IsADatum())) return;
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return;
  int count = CountValuedInputs(access);
  if (ResetInputStamp(feature, access)) ++count;
  // An import feature stops here: its input stamp may have been reset above, but its scopes and
  // its state stay as they were.
  if (As<QORIMechanicalImportInternal>(feature)) return;
  // Done even when count is 0, so a feature that stays up to date can still lose its parent
  // scopes.
  CutParentScopes(feature);
  if (count != 0) ForceOutOfDate(feature);
}

// Both sides must be linkable; if either is not, the object counts as foreign and is not selected.
bool InDocumentOf(const QORBaseUnknown_var& object, const QORIContainer_var& container) {
  const auto objectLink = As<QORILinkableObject>(object);
  const auto containerLink = As<QORILinkableObject>(container);
  return objectLink && containerLink && objectLink->GetDocument() == containerLink->GetDocument();
}

/// A feature whose naming scope is passive keeps its state, unless it is a sketch.
bool HasBusyScope(const QORISpecObject_var& feature) {
  // A feature without a scope is not busy, so it can be forced.
  QORBrpScope* scope = QORMfGNServices::GetScope(feature, nullptr, 0);
  return scope && scope->IsPassive() && !As<QORISketch>(feature);
}

void SelectObjectsToForce(const QORIContainer_var& container, QORListPtrQORBaseUnknown* objects,
                          QORListValQORISpecObject_var& selected) {
  if (!objects || !container) return;
  for (QORBaseUnknown* object : *objects) {
    const auto feature = As<QORISpecObject>(object);
    // Guards the list against objects that are not features, belong to another document or have a
    // busy scope. Features taken from the whole container do not go through this test.
    if (feature && InDocumentOf(QORBaseUnknown_var(object), container) && !HasBusyScope(feature))
      selected.Append(feature);
  }
}

}  // namespace

void QORKivaServices::QORMechForcePartToNotUpToDateStatus(const QORIContainer_var& container,
                                                          QORListPtrQORBaseUnknown* objects, ZVForce_Mode mode) {
  QORListValQORISpecObject_var features;
  // ForceListOnly without a list falls through to the whole container, and in any other mode the
  // list is ignored. Without a container nothing is selected either way.
  if (mode == ForceListOnly && objects) {
    SelectObjectsToForce(container, objects, features);
  } else if (container) {
    for (const auto& member : container->ListMembers(QORISpecObject::InterfaceName()))
      features.Append(As<QORISpecObject>(member));
  }
  // Runs after the selection is complete, so no state changes while the container's members are
  // still being listed.
  for (const auto& feature : features) Force(feature);
}

void QORKivaServices::QORMechForcePartToNotUpToDateStatus(const QORIContainer_var& container,
                                                          QORListPtrQORBaseUnknown* objects) {
  // The list is passed along, but in this mode the container's features are what gets forced.
  QORMechForcePartToNotUpToDateStatus(container, objects, ForceAll);
}
