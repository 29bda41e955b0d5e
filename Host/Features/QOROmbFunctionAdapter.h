#pragma once
// Bases of functions and of function-call factories: what a function or a factory does not know, it
// refuses with E_NOTIMPL.

#include "Host/Features/QORIOmbFunction.h"

/// The base of a function: it cannot be written until its class says how.
class QOROmbFunctionAdapter : public QORIOmbFunction {
 public:
  HRESULT MarshallFunction(std::vector<std::uint8_t>& octets) override;
};

/// The base of a factory of function calls; GetExistingFunctionCall hands the first of
/// GetExistingFunctionCalls.
class QOROmbFunctionCallFactoryAdapter : public QORIOmbFunctionCallFactory {
 public:
  HRESULT CreateFunctionCall(QORBaseUnknown* target, QORBaseUnknown* function, QORIOmbFunctionCall_var& call,
                             QORILinkableObject_var& container) override;
  HRESULT UnmarshallFunctionCall(QORIOmbMarshalledDataProvider* provider, const std::vector<std::uint8_t>& identifier,
                                 QORBaseUnknown* namingContext, QORIOmbFunctionCall_var& call) override;
  HRESULT UnmarshallFunction(const std::vector<std::uint8_t>& octets, QORIOmbFunction_var& function) override;
  HRESULT GetExistingFunctionCall(QORBaseUnknown* target, QORBaseUnknown* function,
                                  QORIOmbFunctionCall_var& call) override;
  HRESULT GetExistingFunctionCalls(QORBaseUnknown* target, QORBaseUnknown* function,
                                   QORListValQORIOmbFunctionCall_var& calls) override;
};
