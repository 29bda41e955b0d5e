// The replace-inverse answer of a shape feature: the pointings of any feature with the users of its result
// added.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrReplace/QOREPartReplaceInverse.h"
#include "Kivaform/QORZvrReplace/QORZvrReplacePointings.h"
#include "Kivaform/QORZvrReplace/src/QORZvrReplaceLinks.h"

QOR_REGISTER(QOREShapeReplaceInverse2)
    .Kind(2)
    .Component("Kivaform")
    .Extends("MechanicalShapeFeature")
    .Answers<QORIPartReplaceInverse2>();

namespace {

/// The wireframe-and-surface features that point at the result held by the out attribute.
void CollectShapeUsersOfResult(QORISpecAttribute_var& output, QORZvrReplaceLinks::Pairs& pairs) {
  const auto result = As<QORISpecAttrAccess>(output->GetObject(1));
  if (!result) return;
  for (const QORSpecPointing& link : result->ListPointing()) {
    if (!link.object || !link.key || !QORZvrReplaceLinks::IsRepointable(link.key) || !IsAShape(link.object)) continue;
    pairs.Add(QORUnicodeString(link.key->GetName()), ImplementationOf(link.object.Get()));
  }
}

/// True when the pair stands in the lists after position `after`.
bool HoldsPair(const QORListValQORUnicodeString& roles, const QORListValQORBaseUnknown_var& elements, int after,
               const QORUnicodeString& role, const QORBaseUnknown_var& element) {
  for (int index = after + 1; index <= elements.Size(); ++index)
    if (elements[index] == element && roles[index] == role) return true;
  return false;
}

}  // namespace

HRESULT QOREShapeReplaceInverse2::GetPointingElements(QORListValQORUnicodeString& roles,
                                                      QORListValQORBaseUnknown_var& elements) {
  const int before = elements.Size();
  const HRESULT status = QOREPartReplaceInverse2::GetPointingElements(roles, elements);
  const auto access = As<QORIShapeInOutAccess>(this);
  if (!access) return status;
  QORListValQORISpecAttribute_var outputs;
  access->GetAttributesOutOnCurrentContext(outputs);
  QORZvrReplaceLinks::Pairs users;
  for (QORISpecAttribute_var& output : outputs)
    if (output) CollectUsersOfOutput(output, users);
  // The feature's own inverse links already hold the links to its attributes: each pair is given once.
  for (int index = 1; index <= users.elements.Size(); ++index)
    if (!HoldsPair(roles, elements, before, users.roles[index], users.elements[index])) {
      roles.Append(users.roles[index]);
      elements.Append(users.elements[index]);
    }
  return status;
}

void QOREShapeReplaceInverse2::CollectUsersOfOutput(QORISpecAttribute_var& output, QORZvrReplaceLinks::Pairs& users) {
  QORListValQORUnicodeString userRoles;
  QORListValQORBaseUnknown_var pointing;
  GetPointingFeaturesOfAttribute(output, userRoles, pointing);
  if (pointing.IsEmpty()) return;
  const QORBaseUnknown_var self(this);
  if (IsAShape(self) || IsAVolume(self)) {
    users.roles.Append(userRoles);
    users.elements.Append(pointing);
    QORZvrReplaceLinks::Pairs resultUsers;
    CollectShapeUsersOfResult(output, resultUsers);
    QORZvrReplaceLinks::AppendExpandingGhosts(resultUsers, users.roles, users.elements);
  } else if (IsASolid(self)) {
    // A solid's result is re-pointed through its B-rep features only: the other users follow the body.
    for (int index = 1; index <= pointing.Size(); ++index)
      if (userRoles[index] == QORUnicodeString("Support") && As<QORIMfBRep>(pointing[index]))
        users.Add(userRoles[index], pointing[index]);
  }
}
