// The B-rep feature's build: resolution into the internal scope, the update error that records a failure,
// and the body the feature hands out.

#include "Host/Modeler/QORIUpdateError.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"

int QORMfBRep::HasUpdateError() {
  const auto errors = As<QORIUpdateError>(this);
  return errors && errors->TestExistingUpdateError() == 1 ? 1 : 0;
}
