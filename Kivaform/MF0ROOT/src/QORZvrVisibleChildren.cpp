#include "Kivaform/MF0ROOT/QORZvrVisibleChildren.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORMfStartUpNames.h"

QOR_REGISTER(QORZvrPartVisibleChild).Kind(2).Extends("MechanicalPart").Answers<QORIKweHideFeatures>();
QOR_REGISTER(QORZvrSetVisibleChild)
    .Kind(2)
    .Extends("MechanicalTool", "HybridBody", "WFSTool", "MechanicalSet")
    .Answers<QORIKweHideFeatures>();

bool QORZvrPartVisibleChild::IsHidden(const QORBaseUnknown_var& child) {
  const auto feature = As<QORISpecObject>(child);
  return feature && feature->IsSubTypeOf(MfPartProperties);
}
