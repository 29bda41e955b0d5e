// The objects of the session's open documents that point at a given object.

#include "Host/Features/QOROmbLinkApplicativeServices.h"

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecAttribute.h"

namespace {

/// The object a value designates, as its identity; null for a value that is no live link.
const QORBaseUnknown* Designated(const QORSpecValue& value) {
  // A value that holds plain data and no target designates nothing.
  const auto* target = std::get_if<QORSpecTarget>(&value);
  if (!target) return nullptr;
  // A foreign object is compared directly, as there is no feature to resolve for it.
  if (target->foreign) return target->foreign->Identity();
  const QORSpecObject* feature = QORSpecAttribute::FeatureOf(*target);
  return feature ? feature->Identity() : nullptr;
}

// The object is the identity of a non-null object, so the null that Designated gives for a plain
// or unresolved value does not match it.
bool PointsAt(const QORSpecAttribute& attribute, const QORBaseUnknown* object) {
  if (attribute.IsList()) {
    for (const QORSpecValue& item : attribute.Items())
      if (Designated(item) == object) return true;
    return false;
  }
  return Designated(attribute.Single()) == object;
}

// One matching attribute is enough, however many of them point at the object.
bool PointsAt(const QORSpecObject& feature, const QORBaseUnknown* object) {
  for (const QORSpecAttribute_var& attribute : feature.Attributes())
    if (PointsAt(*attribute, object)) return true;
  return false;
}

}  // namespace

// Goes through the feature containers of the open documents and tests each feature's attributes.
// Results are added to the caller's list without emptying it.
HRESULT QOROmbLinkApplicativeServices::FindPointingObjectsInSession(const QORILinkableObject_var& object,
                                                                    QORListValQORBaseUnknown_var& pointing,
                                                                    const char* typeFilter) {
  if (!object) return E_POINTER;
  // Taken once, because links may hold the object through different interfaces and only identities
  // compare reliably.
  const QORBaseUnknown* identity = object->Identity();
  for (const QORDocument_var& document : QORDocumentServices::ListOpenDocuments()) {
    for (const QORContainer_var& container : document->Containers()) {
      const auto* features = dynamic_cast<const QORFeatCont*>(container.Get());
      if (!features) continue;
      for (const auto& [number, feature] : features->Features()) {
        // The object itself is left out, even when one of its own attributes points at it.
        if (feature->Identity() == identity || !PointsAt(*feature, identity)) continue;
        // A null or empty filter lets features of every type through.
        if (typeFilter && *typeFilter && !feature->IsAKindOf(typeFilter)) continue;
        const QORBaseUnknown_var found(feature);
        // Keeps an object from being listed twice, also when the caller's list already holds it
        // from an earlier call.
        if (!pointing.Locate(found)) pointing.Append(found);
      }
    }
  }
  return S_OK;
}
