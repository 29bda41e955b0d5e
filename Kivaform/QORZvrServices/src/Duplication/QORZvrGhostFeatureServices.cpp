// Ghost features, and the re-plug of pasted instances.

#include "Kivaform/QORZvrServices/QORZvrGhostFeatureServices.h"

#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecObjServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/GeometricalElements/QORIWFSInverse.h"
#include "Kivaform/QORZvrServices/QORZvrInstanceReferenceLinkManagement.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

// Answers questions about ghost features: which feature aggregates one, which features refer to it
// and by what attribute, and what it points at. The two queries about its users first check the
// ghost, then sort the attributes pointing at it into one aggregating link and the referencing
// rest, and judge that rest by their own rules. The re-plug at the end is separate: it walks an
// association table and plugs instances to the objects associated with their references.
constexpr const char* kGhostType = "WFSInverseLocal";

bool Aggregates(const QORISpecAttribute_var& attribute) { return IsComponentKey(attribute); }

/// The attributes that point at a ghost: the one of its aggregating feature, and the others.
struct GhostLinks {
  QORISpecObject_var aggregating;
  QORListValQORISpecAttribute_var referencing;
};

/// The first steps of every ghost query: E_FAIL for no ghost, E_INVALIDARG for a feature that is none.
HRESULT CheckGhost(const QORISpecObject_var& ghost) {
  if (!ghost) return E_FAIL;
  return QORZvrGhostFeatureServices::IsAGhostFeature(ghost) ? S_OK : E_INVALIDARG;
}

HRESULT ReadLinks(const QORISpecObject_var& ghost, GhostLinks& links) {
  const QORListValQORISpecAttribute_var attributes = ghost->InverseAttrLink("QORISpecObject", "", "");
  // A usable ghost has one attribute that aggregates it and at least one that refers to it, so
  // fewer than two cannot succeed.
  if (attributes.Size() < 2) return E_FAIL;
  int aggregatingCount = 0;
  for (const QORISpecAttribute_var& attribute : attributes) {
    if (Aggregates(attribute)) {
      ++aggregatingCount;
      // With two aggregating attributes the later owner overwrites the earlier, but the count of 2
      // then fails the final test, so the links mean something only after S_OK.
      links.aggregating = attribute->GetOwner();
    } else {
      links.referencing.Append(attribute);
    }
  }
  return aggregatingCount == 1 && links.aggregating ? S_OK : E_FAIL;
}

/// Walks the referencing attributes as GetFeaturesThatReferenceGhostFeature describes.
HRESULT CollectReferencing(const GhostLinks& links, QORListValQORISpecObject_var& found, QORString& name) {
  const QORBaseUnknown_var set = links.aggregating;
  for (const QORISpecAttribute_var& attribute : links.referencing) {
    const QORISpecObject_var owner = attribute->GetOwner();
    if (!owner) return E_FAIL;
    // The aggregating feature may refer to the ghost itself. It must then be the first owner met
    // and becomes the only answer; attributes after it are not looked at.
    if (owner == links.aggregating) {
      if (!found.IsEmpty()) return E_FAIL;
      name = attribute->GetName();
      found.Append(owner);
      return S_OK;
    }
    const QORBaseUnknown_var user = owner;
    // Any other user is accepted only under an aggregating feature that is a set. That feature
    // must answer exactly S_OK to IsASet, while for the user S_FALSE is enough, so the user need
    // not be a set itself.
    if (QORZvrSetServices::IsASet(set) != S_OK || FAILED(QORZvrSetServices::IsASet(user)) ||
        QORZvrSetServices::IsUnderSet(user, set) != S_OK)
      return E_FAIL;
    // Only one name is given back, so from the second owner on the attribute name is compared with
    // the previous one.
    if (!found.IsEmpty() && attribute->GetName().Str() != name.Str()) return E_FAIL;
    found.Append(owner);
    name = attribute->GetName();
  }
  return S_OK;
}

}  // namespace

unsigned char QORZvrGhostFeatureServices::IsAGhostFeature(const QORISpecObject_var& feature) {
  // The interface is tested before the type, so a feature of the ghost type that answers
  // QORIMfBRep does not count as a ghost.
  if (!feature || As<QORIMfBRep>(feature)) return 0;
  return feature->IsSubTypeOf(kGhostType) ? 1 : 0;
}

HRESULT QORZvrGhostFeatureServices::GetFeaturesThatReferenceGhostFeature(const QORISpecObject_var& ghost,
                                                                         QORListValQORISpecObject_var& features,
                                                                         QORUnicodeString& attributeName) {
  if (const HRESULT checked = CheckGhost(ghost); checked != S_OK) return checked;
  // The caller's list must come in empty; results are not added to earlier ones.
  if (!features.IsEmpty()) return E_FAIL;
  GhostLinks links;
  if (ReadLinks(ghost, links) != S_OK) return E_FAIL;
  // Results gather in locals and are copied out only at the end, so a failure leaves both
  // arguments as they came in.
  QORListValQORISpecObject_var found;
  QORString name;
  if (CollectReferencing(links, found, name) != S_OK || name.IsEmpty() || found.IsEmpty()) return E_FAIL;
  features.Append(found);
  attributeName = QORUnicodeString(name);
  return S_OK;
}

HRESULT QORZvrGhostFeatureServices::GetGhostFeaturePointingFeature(const QORISpecObject_var& ghost,
                                                                   QORISpecObject_var& feature,
                                                                   QORUnicodeString& attributeName) {
  // The outputs are cleared before any check, so every failure leaves them null and empty.
  // GetFeaturesThatReferenceGhostFeature instead leaves its arguments alone.
  feature = nullptr;
  attributeName = QORUnicodeString();
  if (const HRESULT checked = CheckGhost(ghost); checked != S_OK) return checked;
  GhostLinks links;
  if (ReadLinks(ghost, links) != S_OK) return E_FAIL;
  int count = 0;
  QORString name;
  for (const QORISpecAttribute_var& attribute : links.referencing) {
    // Only links from the aggregating feature itself count here. One such link is the answer; two,
    // or links from other features alone, end in E_FAIL.
    if (attribute->GetOwner() != links.aggregating) continue;
    ++count;
    name = attribute->GetName();
  }
  if (count != 1 || name.IsEmpty()) return E_FAIL;
  feature = links.aggregating;
  attributeName = QORUnicodeString(name);
  return S_OK;
}

HRESULT QORZvrGhostFeatureServices::GetGhostFeaturePointedObject(const QORISpecObject_var& ghost,
                                                                 QORBaseUnknown_var& object) {
  object = nullptr;
  if (const HRESULT checked = CheckGhost(ghost); checked != S_OK) return checked;
  const auto inverse = As<QORIWFSInverse>(ghost);
  if (!inverse) return E_FAIL;
  // An inverse that cannot name its element points at nothing.
  if (FAILED(inverse->GetInput(object))) {
    // Cleared again in case GetInput wrote to it before it failed.
    object = nullptr;
    return E_FAIL;
  }
  return S_OK;
}

HRESULT QORZvrInstanceReferenceLinkManagement::ReplugInstRefAssociations(QORBaseUnknown_Associations& associations,
                                                                         QORISpecObject_var& failedInstance) {
  HRESULT result = S_OK;
  for (int position = 1; position <= associations.Size(); ++position) {
    const auto instance = As<QORISpecObject>(associations.IsAssociatedTo(position));
    if (!instance) continue;
    const QORISpecObject_var reference = instance->GetReference();
    if (!reference || QORSpecIsAStartUp(reference.Get()) == S_OK) continue;
    // If the instance refers to R and the table pairs R with S, the instance is to be plugged to
    // S.
    const auto associatedReference = As<QORISpecObject>(associations.IsAssociatedTo(reference.Get()));
    // A reference with no associated object leaves the instance plugged as it is, and the second
    // test keeps an instance from being plugged to itself.
    if (!associatedReference || associatedReference == instance) continue;
    result = QORSpecObjServices::PlugInstanceToReference(instance, associatedReference, -1);
    // The first failure ends the walk and names its instance; instances plugged earlier are not
    // put back.
    if (FAILED(result)) {
      failedInstance = instance;
      return E_FAIL;
    }
  }
  // S_OK when nothing had to be plugged, otherwise the success code of the last plug.
  return result;
}
