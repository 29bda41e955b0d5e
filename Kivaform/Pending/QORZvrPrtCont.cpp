// The part container code that is not written yet.

#include "Kivaform/QORZvrPrtCont/QORVisuBodyCont.h"

// The container records no colours with its bodies yet: it gives no reader.
HRESULT QORVisuBodyCont::GetColorReader(std::unique_ptr<QORVisuBodyColorReader>& reader) {
  reader.reset();
  return E_NOTIMPL;
}
