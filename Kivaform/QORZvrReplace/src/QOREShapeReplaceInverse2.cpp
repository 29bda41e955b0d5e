#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORIMf3DBehavior.h"
#include "Host/Modeler/QORIMfBRep.h"
#include "Host/Modeler/QORIShapeInOutAccess.h"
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

using QORZvrReplaceLinks::IsAShape;
using QORZvrReplaceLinks::IsASolid;
using QORZvrReplaceLinks::IsAVolume;

/// The wireframe-and-surface features that point at the result held by the out attribute.
void CollectShapeUsersOfResult(QORISpecAttribute_var& output, QORZvrReplaceLinks::Pairs& pairs) {
  const auto result = As<QORISpecAttrAccess>(output->GetObject(1));
  if (!result) return;
  for (const QORSpecPointing& link : result->ListPointing()) {
    if (!link.object || !link.key || !QORZvrReplaceLinks::IsRepointable(link.key) || !IsAShape(link.object)) continue;
    pairs.Add(QORUnicodeString(link.key->GetName()), QORBaseUnknown_var(link.object->GetImpl(0)));
  }
}

}  // namespace

HRESULT QOREShapeReplaceInverse2::GetPointingElements(QORListValQORUnicodeString& roles,
                                                      QORListValQORBaseUnknown_var& elements) {
  const HRESULT status = QOREPartReplaceInverse2::GetPointingElements(roles, elements);
  const auto access = As<QORIShapeInOutAccess>(this);
  if (!access) return status;
  QORListValQORISpecAttribute_var outputs;
  access->GetAttributesOutOnCurrentContext(outputs);
  for (QORISpecAttribute_var& output : outputs)
    if (output) AppendUsersOfOutput(output, roles, elements);
  return status;
}

void QOREShapeReplaceInverse2::AppendUsersOfOutput(QORISpecAttribute_var& output, QORListValQORUnicodeString& roles,
                                                   QORListValQORBaseUnknown_var& elements) {
  QORListValQORUnicodeString userRoles;
  QORListValQORBaseUnknown_var users;
  GetPointingFeaturesOfAttribute(output, userRoles, users);
  if (users.IsEmpty()) return;
  const QORBaseUnknown_var self(this);
  if (IsAShape(self) || IsAVolume(self)) {
    roles.Append(userRoles);
    elements.Append(users);
    QORZvrReplaceLinks::Pairs resultUsers;
    CollectShapeUsersOfResult(output, resultUsers);
    QORZvrReplaceLinks::AppendExpandingGhosts(resultUsers, roles, elements);
  } else if (IsASolid(self)) {
    // A solid's result is re-pointed through its B-rep features only: the other users follow the body.
    for (int index = 1; index <= users.Size(); ++index)
      if (userRoles[index] == QORUnicodeString("Support") && As<QORIMfBRep>(users[index])) {
        roles.Append(userRoles[index]);
        elements.Append(users[index]);
      }
  }
}
