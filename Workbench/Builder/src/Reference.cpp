#include "Workbench/Builder/Reference.h"

#include "Host/Modeler/QORIUpdateError.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"
#include "Workbench/Features/WbReferenceFeature.h"

namespace Workbench {

std::string Reference::Name() const { return reference_ ? reference_->GetName().ConvertToChar() : std::string(); }

std::string Reference::Label() const {
  const auto access = WbFeatureServices::Access(reference_);
  return access->GetString(access->GetAttrKey(kSelector)).ConvertToChar();
}

QORListValQORBaseUnknown_var Reference::Cells() const { return WbReferenceFeature::Resolve(reference_); }

QORMfErrUpdate_var Reference::Error() const {
  const auto errors = As<QORIUpdateError>(reference_);
  return errors && errors->TestExistingUpdateError() == 1 ? errors->GetUpdateError() : QORMfErrUpdate_var();
}

}  // namespace Workbench
