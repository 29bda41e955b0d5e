// A reference to a cell of a part: the cells it resolves to, its label and its error.

#include "Workbench/Builder/Reference.h"

#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Workbench/Features/WbReferenceServices.h"

namespace Workbench {

std::string Reference::Name() const { return reference_ ? reference_->GetName().ConvertToChar() : std::string(); }

std::string Reference::Label() const {
  QORMfBRep* brep = WbReferenceServices::BRepOf(reference_);
  return brep ? brep->GetEtiquette().ConvertToChar() : std::string();
}

QORListValQORBaseUnknown_var Reference::Cells() const { return WbReferenceServices::Cells(reference_); }

QORMfErrUpdate_var Reference::Error() const {
  const auto errors = As<QORIUpdateError>(reference_);
  return errors && errors->TestExistingUpdateError() == 1 ? errors->GetUpdateError() : QORMfErrUpdate_var();
}

}  // namespace Workbench
