// The default answers of functions and function-call factories.

#include "Host/Features/QOROmbFunctionAdapter.h"

// Answers each request with E_NOTIMPL after emptying the output arguments, so a caller that
// overlooks the status finds nothing left over from an earlier call. The one method that does more
// is GetExistingFunctionCall, which is built on the list version beside it.
HRESULT QOROmbFunctionAdapter::MarshallFunction(std::vector<std::uint8_t>& octets) {
  octets.clear();
  return E_NOTIMPL;
}

HRESULT QOROmbFunctionCallFactoryAdapter::CreateFunctionCall(QORBaseUnknown*, QORBaseUnknown*,
                                                             QORIOmbFunctionCall_var& call,
                                                             QORILinkableObject_var& container) {
  call = nullptr;
  container = nullptr;
  return E_NOTIMPL;
}

HRESULT QOROmbFunctionCallFactoryAdapter::UnmarshallFunctionCall(QORIOmbMarshalledDataProvider*,
                                                                 const std::vector<std::uint8_t>&, QORBaseUnknown*,
                                                                 QORIOmbFunctionCall_var& call) {
  call = nullptr;
  return E_NOTIMPL;
}

HRESULT QOROmbFunctionCallFactoryAdapter::UnmarshallFunction(const std::vector<std::uint8_t>&,
                                                             QORIOmbFunction_var& function) {
  function = nullptr;
  return E_NOTIMPL;
}

// Asks for the whole list and hands out its first entry. The status is that of the list call
// whatever the list holds, so a success with an empty list still leaves call null.
HRESULT QOROmbFunctionCallFactoryAdapter::GetExistingFunctionCall(QORBaseUnknown* target, QORBaseUnknown* function,
                                                                  QORIOmbFunctionCall_var& call) {
  call = nullptr;
  QORListValQORIOmbFunctionCall_var calls;
  const HRESULT status = GetExistingFunctionCalls(target, function, calls);
  // This list counts from 1, so calls[1] is the first entry.
  if (calls.Size() > 0) call = calls[1];
  return status;
}

HRESULT QOROmbFunctionCallFactoryAdapter::GetExistingFunctionCalls(QORBaseUnknown*, QORBaseUnknown*,
                                                                   QORListValQORIOmbFunctionCall_var& calls) {
  calls.RemoveAll();
  return E_NOTIMPL;
}
