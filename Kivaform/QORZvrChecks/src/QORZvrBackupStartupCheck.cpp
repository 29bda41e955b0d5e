// The check of features against the back-up start-ups that stand in for types whose library is missing.

#include "Kivaform/QORZvrChecks/QORZvrBackupStartupCheck.h"

#include <string>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORSpecObjServices.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

// Compares each checked feature with the back-up start-up, if there is one, that stands behind it.
// Run lists the features, asks the host for a back-up start-up and branches on the answer: a
// backed-up feature must be of the kind its back-up stands for, while one without must not come
// from a start-up that calls for one. Both branches report through AddFinding, which puts the
// feature's name in front of the message parameters. The findings collect in the base class, where
// Run filters them by level and removes duplicates at the end.
constexpr const char* kCatalog = "QORZvrModelCheck";

// Empty for an object that is no feature or whose container is no part container.
QORISpecObject_var PartFeatureOf(const QORBaseUnknown_var& object) {
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return {};
  const auto container = As<QORIPrtContainer>(feature->GetFeatContainer());
  return container ? container->GetPart() : QORISpecObject_var();
}

/// The part alone stands for all its mechanical features; otherwise the objects are the features.
QORListValQORISpecObject_var FeaturesToCheck(const QORListValQORBaseUnknown_var& objects) {
  QORListValQORISpecObject_var features;
  if (objects.IsEmpty()) return features;
  const QORISpecObject_var part = PartFeatureOf(objects[1]);
  // Both sides are converted to the same base interface before the comparison, so a part reached
  // through another interface still counts as itself. A list of two or more objects is taken as
  // given, even when it holds the part.
  if (objects.Size() == 1 && part && As<QORBaseUnknown>(part) == As<QORBaseUnknown>(objects[1])) {
    features = part->ListComponentsTree("QORIMechanicalFeature");
    features.RemoveDuplicates();
    return features;
  }
  for (const QORBaseUnknown_var& object : objects)
    if (const auto feature = As<QORISpecObject>(object)) features.Append(feature);
  return features;
}

void AddFinding(const char* key, const QORISpecObject_var& feature, std::vector<QORUnicodeString> parameters,
                QORListValQORZvrCheckInvalidity& findings) {
  // The vector is the function's own copy, so inserting leaves the caller's list alone. For
  // YTInstanceWithoutBS the parameters end up as feature, start-up, back-up.
  parameters.insert(parameters.begin(), QORZvrCheckFeatureName(feature));
  const QORUnicodeString message = QORMsgCatalog::BuildMessage(kCatalog, key, parameters.data(),
                                                               static_cast<int>(parameters.size()), QORUnicodeString());
  // Level 2 lies within the 0xFF byte, so these findings count as errors.
  findings.Append(QORZvrCheckInvalidity(2, message, As<QORBaseUnknown>(feature)));
}

/// A feature kept under a back-up start-up must be of the kind that start-up stands for.
void CheckBackedUp(const QORISpecObject_var& feature, const QORISpecObject_var& backUp,
                   QORListValQORZvrCheckInvalidity& findings) {
  const QORBaseUnknown* implementation = feature->Identity();
  if (backUp->IsSubTypeOf("FeatureBackUpGeoElem3D")) {
    // All three must hold: the interface, the class and a scope in the graph; lacking one of them
    // is enough for the finding.
    const bool geometrical = As<QORI3DGeometricalElement>(feature) &&
                             implementation->IsAKindOf("GeometricalElement3D") &&
                             QORMfGNServices::GetScope(feature, nullptr, 0) != nullptr;
    if (!geometrical) AddFinding("NonGeoEltWith3DGeomEltBS", feature, {}, findings);
  } else if (backUp->IsSubTypeOf("FeatureBackUpMechaElem")) {
    if (!implementation->IsAKindOf("MechanicalElement"))
      AddFinding("NonMechanicalEltWithMechanicalEltBS", feature, {}, findings);
  }
}

/// A feature without back-up start-up must not come from a start-up that needs one.
void CheckNotBackedUp(const QORISpecObject_var& feature, QORListValQORZvrCheckInvalidity& findings) {
  const QORISpecObject_var startUp = feature->GetStartUp();
  const auto linkable = As<QORILinkableObject>(startUp);
  const QORHandle<QORDocument> document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  // A start-up whose document cannot be reached gives nothing to judge by and is passed over
  // without a finding.
  if (!document) return;
  const std::string type = document->GetType();
  if (type == "QORfct") {
    AddFinding("ZNDInstanceWithoutBS", feature, {}, findings);
    return;
  }
  QORISpecObject_var backUp;
  // Here the question is put to the start-up, not the feature: S_OK means that a back-up exists
  // for it although the feature does not use it.
  if (type == "feat" && QORSpecObjServices::HasABackUpStartUp(startUp, backUp) == S_OK) {
    const QORUnicodeString backUpName = backUp ? backUp->GetName() : QORUnicodeString();
    AddFinding("YTInstanceWithoutBS", feature, {startUp->GetName(), backUpName}, findings);
  }
}

}  // namespace

HRESULT QORZvrBackupStartupCheck::Run() {
  // Findings of an earlier run may still be in the list; only growth beyond this count makes the
  // answer 1.
  const int before = findings_.Size();
  for (const QORISpecObject_var& feature : FeaturesToCheck(objects_)) {
    QORISpecObject_var backUp;
    const HRESULT answer = QORSpecObjServices::HasABackUpStartUp(feature, backUp);
    if (answer == 1)
      CheckNotBackedUp(feature, findings_);
    else if (backUp)
      CheckBackedUp(feature, backUp, findings_);
  }
  HRESULT result = findings_.Size() > before ? 1 : S_OK;
  // The filter shortens the list itself. With a level of 0xFF00 the level 2 findings made here all
  // go, and if nothing else remains the answer falls back to S_OK.
  if (level_ != 0 && QORZvrCheckFilterInvalidities(level_, findings_) == 0) result = S_OK;
  findings_.RemoveDuplicates();
  return result;
}
