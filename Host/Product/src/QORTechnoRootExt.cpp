// The base of techno-link providers, which keep no paths and no listeners.

#include "Host/Product/QORTechnoRootExt.h"

#include <algorithm>

// Supplies default answers for link providers, refusing paths and listeners with E_NOTIMPL, along
// with a shared trace and zero-terminated string copies that the receiver must release with
// QORTechnoFreeString.
wchar_t* QORTechnoAllocString(const std::wstring& text) {
  auto* copy = new wchar_t[text.size() + 1];
  std::copy(text.begin(), text.end(), copy);
  copy[text.size()] = L'\0';
  return copy;
}

void QORTechnoFreeString(wchar_t* text) { delete[] text; }

QORTrace& QORTechnoTrace() {
  // The trace is made on the first call and shared by later ones.
  static QORTrace trace("TechnoTrace", "Technological links", 0, "STDOUT", 1024);
  return trace;
}

HRESULT QORTechnoRootExt::GetPathName(QORBaseUnknown*, wchar_t** path) {
  // The result is cleared even on refusal, so callers find no stale pointer.
  if (path) *path = nullptr;
  return E_NOTIMPL;
}

HRESULT QORTechnoRootExt::GetObject(const wchar_t*, const QORIID&, void** object) {
  if (object) *object = nullptr;
  return E_NOTIMPL;
}

HRESULT QORTechnoRootExt::GetPathObject(const wchar_t*, QORBaseUnknown_var& object) {
  object = nullptr;
  return E_NOTIMPL;
}

HRESULT QORTechnoRootExt::ListenPathObject(const wchar_t*, QORBaseUnknown*) { return E_NOTIMPL; }

HRESULT QORTechnoRootExt::ListenNamedObject(const wchar_t*, QORBaseUnknown*) { return E_NOTIMPL; }
