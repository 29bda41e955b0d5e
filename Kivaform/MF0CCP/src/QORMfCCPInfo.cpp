// The copy information of a specification object: whether it is a tool or a member of an ordered set.

#include "Kivaform/MF0CCP/QORMfCCPInfo.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

QOR_REGISTER(QORMfCCPInfo).Kind(3).Component("Kivaform").Extends("QORSpecObject").Answers<QORICCPInfo>();

unsigned int QORMfCCPInfo::IsToolOrInOrderedSet() {
  if (As<QORIBasicTool>(this) || As<QORIShapeFeatureBody>(this)) return 1;
  const auto feature = As<QORISpecObject>(this);
  const QORISpecObject_var father = feature ? feature->GetFather() : QORISpecObject_var();
  constexpr QORZviSetStatus kAnySet = 0;
  return father && QORZvrSetServices::IsAnOrderedSet(father, kAnySet) == S_OK ? 1 : 0;
}

HRESULT QORMfCCPInfo::CheckToolOrInOrderedSet(const QORBaseUnknown_var&) {
  return IsToolOrInOrderedSet() == 1 ? S_OK : E_FAIL;
}
