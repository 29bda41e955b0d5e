// The base of the orientation flags: reading and setting the inversion.

#include "Kivaform/QORZvrServices/QORZvuOrientationFlagAdapter.h"

#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORZvuOrientationFlagAdapter).Component("Kivaform");

int QORZvuOrientationFlagAdapter::IsInversed() { return inversed_; }

void QORZvuOrientationFlagAdapter::SetInverse(int inverse) { inversed_ = inverse != 0 ? 1 : 0; }

HRESULT QORZvuOrientationFlagAdapter::GetInverse(QORBaseUnknown_var& inverse) {
  inverse = nullptr;
  return E_FAIL;
}
