// Services of the part container whose own code is not written yet.

#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"

// What a change of visual properties reaches is not computed yet.
HRESULT QORZVUIVisuInternalServices::ComputeVisPropertiesImpactsInShapeBody(const QORBaseUnknown_var&, unsigned char,
                                                                            const QORUnicodeString&,
                                                                            QORListValQORBaseUnknown_var&) {
  return E_NOTIMPL;
}

HRESULT QORZVUIVisuInternalServices::ComputeVisPropertiesImpactsInSolidBody(const QORBaseUnknown_var&, unsigned char,
                                                                            const QORUnicodeString&,
                                                                            QORListValQORBaseUnknown_var&) {
  return E_NOTIMPL;
}
