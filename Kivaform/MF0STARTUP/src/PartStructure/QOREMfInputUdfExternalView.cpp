// The external view of a feature input for user-defined features: the attributes of its parents.

#include "Kivaform/MF0STARTUP/QOREMfInputUdfExternalView.h"

#include "Host/Modeler/StartUps/QORMfStartUpNames.h"

QOR_REGISTER(QOREMfInputUdfExternalView)
    .Kind(4)
    .Base("QORZvrUdfExternalViewAdapter")
    .Extends(MfInput)
    .Answers<QORIUdfExternalView>();

QORIUdfExternalView::UnknownList QOREMfInputUdfExternalView::GetParentsAttributes(int) {
  return std::make_unique<QORListValQORBaseUnknown_var>();
}
