// What kind of set an object is, the geometrical set of a part, and the services forwarded to the set,
// absorption and activity services.

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

// The values passed to QORZvrSetServices as the status of a set; SortListOfComponentsFor passes
// the private one as a plain 2.
enum SetStatus : QORZviSetStatus { AnySet = 0, PublicSet = 1, PrivateSet = 2 };

/// The position the part's factory is given for a set gathered under the part.
constexpr std::uint32_t kGatheringSetPosition = 4;

// The set must answer QORIWFSTool, which holds for the children CandidateSets asks for. A nonzero
// keepOrdered lets ordered sets through but never private ones. A type or privacy that cannot be
// read does not rule a set out.
bool IsOrderedOrPrivate(const QORISpecObject_var& set, int keepOrdered) {
  const auto tool = As<QORIWFSTool>(set);
  int type = 0;
  if (SUCCEEDED(tool->GetType(type)) && type != 0 && keepOrdered == 0) return true;
  int privacy = 0;
  return SUCCEEDED(tool->GetPrivate(privacy)) && privacy != 0;
}

/// The part's sets that may stand for its geometrical set.
QORListValQORISpecObject_var CandidateSets(const QORIPrtPart_var& part, const QORIDescendants_var& children,
                                           int keepOrdered) {
  QORListValQORISpecObject_var sets = children->GetDirectChildren("QORIWFSTool");
  const auto external = part->GetBodyForExternalReferences();
  // Runs backwards, because removing an element shifts those behind it and a forward loop would
  // skip the next one.
  for (int position = sets.Size(); position >= 1; --position) {
    const auto& set = sets[position];
    if (IsOrderedOrPrivate(set, keepOrdered) || (external && set == external)) sets.RemovePosition(position);
  }
  return sets;
}

/// A new set under the part that takes the unordered sets in.
QORISpecObject_var GatherUnderNewSet(const QORISpecObject_var& part, const QORListValQORISpecObject_var& sets) {
  // Without a factory, or when the creation fails, null is returned before any set has been moved.
  const auto factory = As<QORIMechanicalRootFactory>(part->GetFeatContainer());
  if (!factory) return {};
  QORISpecObject_var gathering;
  if (FAILED(factory->CreateGeometricalSet(L"", part, gathering, kGatheringSetPosition)) || !gathering) return {};
  for (const auto& set : sets) {
    int type = 0;
    // With keepOrdered set, the candidates can include ordered sets; those have a nonzero type and
    // stay where they are.
    if (SUCCEEDED(As<QORIWFSTool>(set)->GetType(type)) && type == 0)
      set->ChangeFather(FeatureListKey(set->GetFather()), gathering, {});
  }
  return gathering;
}

}  // namespace

// Finds the set that stands for a part, and can change the part in doing so. A set is returned as
// it is, ordered or private alike. For a part, one candidate is returned directly, while two or
// more lead to a new set that takes in the unordered ones.
QORISpecObject_var QORKivaServices::GetWFSToolFromPart(const QORISpecObject_var& feature, int keepOrdered) {
  if (As<QORIWFSTool>(feature)) return feature;
  const auto part = As<QORIPrtPart>(feature);
  const auto children = As<QORIDescendants>(feature);
  if (!part || !children) return {};
  const auto sets = CandidateSets(part, children, keepOrdered);
  // Null means that the part has no set to offer; SortListOfComponentsFor turns that into E_FAIL.
  if (sets.IsEmpty()) return {};
  if (sets.Size() == 1) return sets[1];
  return GatherUnderNewSet(feature, sets);
}

QORISpecObject_var QORKivaServices::GetHighestPublicTool(const QORBaseUnknown_var& object,
                                                         const QORBaseUnknown_var& reference) {
  QORBaseUnknown_var root;
  // The status is not passed on, so the caller has only the returned object to go by. It is also
  // null when the root is not a spec object.
  QORZvrSetServices::GetRootSet(object, root, reference);
  return As<QORISpecObject>(root);
}

QORBaseUnknown_var QORKivaServices::GetInverseMainInput(const QORBaseUnknown_var& object) {
  QORBaseUnknown_var absorbing;
  // As in GetHighestPublicTool, the status is dropped, and a null result is the only sign that
  // nothing absorbs the object.
  QORZvrAbsorptionServices::GetAbsorbing(object, absorbing, 0, nullptr);
  return absorbing;
}

QORListValQORBaseUnknown_var QORKivaServices::GetInverseModified(const QORBaseUnknown_var& object) {
  QORListValQORBaseUnknown_var absorbings;
  // The status is dropped here too, so an empty list may mean that nothing was found or that the
  // search failed.
  QORZvrAbsorptionServices::GetAbsorbings(object, QORBaseUnknown_var(), absorbings, 0, nullptr);
  return absorbings;
}

// This and the next four methods pass straight to the activity services and, unlike the set tests
// further down, keep the full status for the caller.
HRESULT QORKivaServices::Activate(QORBaseUnknown_var& object) { return QORZvrActivityServices::Activate(object); }

HRESULT QORKivaServices::InActivate(QORBaseUnknown_var& object) { return QORZvrActivityServices::InActivate(object); }

HRESULT QORKivaServices::ActivationStatus(const QORBaseUnknown_var& object, unsigned char& active) {
  return QORZvrActivityServices::ActivityStatus(object, active);
}

HRESULT QORKivaServices::GetSolidDeactivateWithResult(QORBaseUnknown_var solid, unsigned char& kept) {
  return QORZvrActivityServices::GetSolidDeactivateWithResult(solid, kept);
}

HRESULT QORKivaServices::SetSolidDeactivateWithResult(QORBaseUnknown_var solid) {
  return QORZvrActivityServices::SetSolidDeactivateWithResult(solid);
}

// This and the tests below reduce a status to a bool. Only the exact value compared with counts as
// a yes, so a failure reads as false and cannot be told from a no.
bool QORKivaServices::IsAGS(const QORBaseUnknown_var& object) {
  return QORZvrSetServices::IsAGS(object, AnySet) == S_OK;
}
bool QORKivaServices::IsAWFSTool(const QORBaseUnknown_var& object) {
  return QORZvrSetServices::IsAGSOrAnOGS(object, AnySet) == S_OK;
}
bool QORKivaServices::IsPublicWFSTool(const QORBaseUnknown_var& object) {
  return QORZvrSetServices::IsAGSOrAnOGS(object, PublicSet) == S_OK;
}
// Asks IsASurfaceSet where IsPublicWFSTool asks IsAGSOrAnOGS, so a false from one must not be read
// as a true from the other.
bool QORKivaServices::IsPrivateWFSTool(const QORBaseUnknown_var& object) {
  return QORZvrSetServices::IsASurfaceSet(object, PrivateSet) == S_OK;
}
bool QORKivaServices::IsASurfacicTool(const QORBaseUnknown_var& object) {
  return QORZvrSetServices::IsASurfaceSet(object, AnySet) == S_OK;
}
bool QORKivaServices::IsAnOGS(const QORBaseUnknown_var& object) {
  return QORZvrSetServices::IsAnOGS(object, AnySet) == S_OK;
}
// Shares its question with IsANonLinearTool, but takes S_OK as the yes.
bool QORKivaServices::IsShapeBody(const QORBaseUnknown_var& object) {
  return QORZvrSetServices::IsAnOrderedSet(object, AnySet) == S_OK;
}
bool QORKivaServices::IsPublicShapeBody(const QORBaseUnknown_var& object) {
  return QORZvrSetServices::IsAnOrderedSet(object, PublicSet) == S_OK;
}
// Not the plain negation of IsShapeBody: it needs the explicit S_FALSE, so when the question fails
// both methods return false.
bool QORKivaServices::IsANonLinearTool(const QORBaseUnknown_var& object) {
  return QORZvrSetServices::IsAnOrderedSet(object, AnySet) == S_FALSE;
}
// Asks for a solid body, while IsASolidTool asks for a solid set; the two questions are separate
// in the set services.
bool QORKivaServices::IsAMechanicalTool(const QORBaseUnknown_var& object) {
  return QORZvrSetServices::IsASolidBody(object) == S_OK;
}
bool QORKivaServices::IsASolidTool(const QORBaseUnknown_var& object) {
  return QORZvrSetServices::IsASolidSet(object) == S_OK;
}
bool QORKivaServices::IsAnHybridTool(const QORBaseUnknown_var& object) {
  return QORZvrSetServices::IsABody(object) == S_OK;
}
bool QORKivaServices::IsPrivateTool(const QORBaseUnknown_var& object) {
  return QORZvrSetServices::IsAPrivateSet(object) == S_OK;
}
