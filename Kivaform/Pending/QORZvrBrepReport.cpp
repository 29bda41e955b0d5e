// The procedural-report services that are not written yet.

#include "Kivaform/QORZvrBrepReport/QORBRepModeServices.h"

// No document keeps a B-rep mode container until the light design mode is written.
HRESULT QORBRepModeServices::GetQORIBRepModeCont(QORDocument*, QORIBRepModeCont_var& container) {
  container = {};
  return E_FAIL;
}
