// The identify context of features, containers and attributes.

#include "Kivaform/MF0GEOM/QORMfIdentifyContext.h"

// The host's attributes are all of the class "QORSpecAttribute", early ones included.
QOR_REGISTER(QORMfIdentifyContext)
    .Kind(2)
    .Extends("QORPrtCont", "QORSpecObject", "QORSpecAttribute")
    .Answers<QORIIdentifyContext>();

HRESULT QORMfIdentifyContext::SetFirstValue(std::int32_t& value) {
  first_ = value;
  return S_OK;
}

HRESULT QORMfIdentifyContext::GetFirstValue(std::int32_t& value) {
  value = first_;
  return S_OK;
}

HRESULT QORMfIdentifyContext::ResetFirstValue() {
  first_ = 0;
  return S_OK;
}

HRESULT QORMfIdentifyContext::SetSecondValue(std::int32_t& value) {
  second_ = value;
  return S_OK;
}

HRESULT QORMfIdentifyContext::GetSecondValue(std::int32_t& value) {
  value = second_;
  return S_OK;
}

HRESULT QORMfIdentifyContext::ResetSecondValue() {
  second_ = 0;
  return S_OK;
}
