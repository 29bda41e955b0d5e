// The colour synchronisation switches of a part, as its naming graph keeps them.

#include "Host/Modeler/QORZvlGNServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"

HRESULT QORZvrColorOnNodeServices::GetColorSynchroMode(const QORBaseUnknown_var& part, int& value) {
  // The status comes back exactly as the naming-graph service gives it, and nothing here presets
  // value, so a caller should test the HRESULT before reading value; the two variants below follow
  // the same rule.
  return QORZvlGNServices::GetColorSynchroMode(part, nullptr, value);
}

HRESULT QORZvrColorOnNodeServices::GetColorSynchroModeOnFeature(const QORBaseUnknown_var& part, int& value) {
  return QORZvlGNServices::GetColorSynchroModeOnFeature(part, nullptr, value);
}

HRESULT QORZvrColorOnNodeServices::GetColorSynchroModeOnSubElements(const QORBaseUnknown_var& part, int& value) {
  return QORZvlGNServices::GetColorSynchroModeOnSubElements(part, nullptr, value);
}
