// The naming context relay: each question goes to the naming context it relays, or fails when there is none.

#include "Host/Documents/QORINamingContext.h"

QORBaseUnknown_var QORNamingContextRelay::FindObject(const std::vector<unsigned char>& identifier,
                                                     const char* interfaceName, HRESULT& status) {
  if (const QORINamingContext_var context = Relayed()) return context->FindObject(identifier, interfaceName, status);
  status = E_FAIL;
  return {};
}

QORBaseUnknown_var QORNamingContextRelay::FindObjectByNumber(std::int32_t number, const char* interfaceName,
                                                             HRESULT& status) {
  if (const QORINamingContext_var context = Relayed())
    return context->FindObjectByNumber(number, interfaceName, status);
  status = E_FAIL;
  return {};
}

QORListValQORBaseUnknown_var QORNamingContextRelay::ListObjects(const char* interfaceName) {
  const QORINamingContext_var context = Relayed();
  return context ? context->ListObjects(interfaceName) : QORListValQORBaseUnknown_var();
}

HRESULT QORNamingContextRelay::GetNumber(const QORBaseUnknown_var& object, std::int32_t& number) {
  if (const QORINamingContext_var context = Relayed()) return context->GetNumber(object, number);
  number = 0;
  return S_OK;
}

std::vector<unsigned char> QORNamingContextRelay::GetIdentifier(const QORBaseUnknown_var& object, HRESULT& status) {
  if (const QORINamingContext_var context = Relayed()) return context->GetIdentifier(object, status);
  status = E_FAIL;
  return {};
}

bool QORNamingContextRelay::IsEmpty() {
  const QORINamingContext_var context = Relayed();
  return context ? context->IsEmpty() : true;
}

bool QORNamingContextRelay::IsTransient() {
  const QORINamingContext_var context = Relayed();
  return context ? context->IsTransient() : true;
}
