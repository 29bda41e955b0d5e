// A reference to a cell of a part: the cells it resolves to, its label and its error.

#include "Workbench/Builder/Reference.h"

#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Workbench/Builder/src/ThrowToCaller.h"
#include "Workbench/Features/WbReferenceServices.h"

namespace Workbench {

Reference::Reference(QORISpecObject_var reference)
    : reference_(std::move(reference)), hold_(PartHold::Of(reference_)) {}

const QORISpecObject_var& Reference::Spec() const {
  hold_.Follow(reference_);
  return reference_;
}

std::string Reference::Name() const try {
  return Spec() ? Spec()->GetName().ConvertToChar() : std::string();
} catch (const QORThrown&) {
  ThrowToCaller();
}

std::string Reference::Label() const try {
  QORMfBRep* brep = WbReferenceServices::BRepOf(Spec());
  return brep ? brep->GetEtiquette().ConvertToChar() : std::string();
} catch (const QORThrown&) {
  ThrowToCaller();
}

QORListValQORBaseUnknown_var Reference::Cells() const try {
  return WbReferenceServices::Cells(Spec());
} catch (const QORThrown&) {
  ThrowToCaller();
}

QORMfErrUpdate_var Reference::Error() const try {
  const auto errors = As<QORIUpdateError>(Spec());
  return errors && errors->TestExistingUpdateError() == 1 ? errors->GetUpdateError() : QORMfErrUpdate_var();
} catch (const QORThrown&) {
  ThrowToCaller();
}

}  // namespace Workbench
