// The features whose links point at a given feature, reported by their federated top.

#include "Kivaform/QORMfAnalyse/QORZvSpecRelations.h"
#include "Host/Runtime/QORAnswerer.h"

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfSuperBRep.h"
#include "Host/Modeler/Structure/QORIFeatureRoles.h"

namespace {

// Lists the top features whose link attributes point at feature_. GetPointingElements walks the
// inverse links, filters them by attribute type, quality and owner, climbs from each remaining
// owner to its federated top, and keeps that top only if it answers the requested interface.
// Several links may lead to one top, so duplicates are removed once the walk is over.
bool IsLinkAttribute(const QORISpecAttribute_var& attribute) {
  const int type = attribute->GetType();
  return type == QORAttr::Specobject || (type == QORAttr::List && attribute->GetListType() == QORAttr::Specobject);
}

bool QualityAccepted(int quality, QORZvLinkType mask) {
  switch (quality) {
    case QORAttr::In:
      return mask & QORZvInputLinks;
    case QORAttr::Out:
      return mask & QORZvOutputLinks;
    case QORAttr::Neutral:
      return mask & QORZvNeutralLinks;
    default:
      return false;
  }
}

/// The first feature up from `owner` whose father federates; `owner` when none does.
QORISpecObject_var FederatedTop(const QORISpecObject_var& owner) {
  for (auto current = owner; current;) {
    const auto father = current->GetFather();
    if (!father) return owner;
    // The test is on the father, so the result lies just below the nearest federating feature:
    // with A under B under a federating C, owner A gives B.
    if (As<QORIFederate>(father)) return current;
    current = father;
  }
  return owner;
}

}  // namespace

std::unique_ptr<QORListValQORBaseUnknown_var> QORZvSpecRelations::GetPointingElements(const QORIID& iid,
                                                                                      QORZvLinkType mask) {
  if (!feature_) return nullptr;
  std::unique_ptr<QORListValQORBaseUnknown_var> found;
  for (const auto& attribute : feature_->InverseAttrLink(QORISpecObject::InterfaceName(), "", "")) {
    if (!attribute || !IsLinkAttribute(attribute) || !QualityAccepted(attribute->GetQuality(), mask)) continue;
    const auto owner = attribute->GetOwner();
    // A B-rep owner is passed over unless it is also a super B-rep.
    if (!owner || (As<QORIMfBRep>(owner) && !As<QORIMfSuperBRep>(owner))) continue;
    const auto top = FederatedTop(owner);
    if (!Answers(top.Get(), iid)) continue;
    // The list is made at the first hit, so a caller gets null, not an empty list, when nothing
    // qualifies.
    if (!found) found = std::make_unique<QORListValQORBaseUnknown_var>();
    found->Append(QORBaseUnknown_var(top->Identity()));
  }
  if (found) found->RemoveDuplicates();
  return found;
}
