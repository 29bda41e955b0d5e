#pragma once
// Functions and function calls of the object modeler: a function is an object that computes something for
// a target (a resolution contract), a call binds one function to one target (a delegate). Both are kept in
// documents as octets, and the factory of their late type makes them again from those octets.

#include <cstdint>
#include <vector>

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIOmbFunction : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIOmbFunction);

 public:
  /// The octets from which the factory of the function's calls makes the function again.
  virtual HRESULT MarshallFunction(std::vector<std::uint8_t>& octets) = 0;
};
using QORIOmbFunction_var = QORHandle<QORIOmbFunction>;

class QORIOmbFunctionCall : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIOmbFunctionCall);

 public:
  /// The function the call applies; E_FAIL when it has none.
  virtual HRESULT GetCallFunction(QORIOmbFunction_var& function) = 0;
  /// The object the call applies the function to; E_FAIL when it cannot be had.
  virtual HRESULT GetCallTarget(QORBaseUnknown_var& target) = 0;
  /// The octets that name the call's target and those of its arguments (its marshalled function).
  virtual HRESULT MarshallCall(std::vector<std::uint8_t>& identifier, std::vector<std::uint8_t>& arguments) = 0;
};
using QORIOmbFunctionCall_var = QORHandle<QORIOmbFunctionCall>;
using QORListValQORIOmbFunctionCall_var = QORList<QORIOmbFunctionCall_var>;

/// What the object modeler hands a factory when it makes a call again from a document.
class QORIOmbMarshalledDataProvider : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIOmbMarshalledDataProvider);

 public:
  /// The octets of the call's arguments, as MarshallCall gave them.
  virtual HRESULT GetArgumentOctets(std::vector<std::uint8_t>& octets) = 0;
};
using QORIOmbMarshalledDataProvider_var = QORHandle<QORIOmbMarshalledDataProvider>;

class QORIOmbFunctionCallFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIOmbFunctionCallFactory);

 public:
  /// A call of the function on the target, and the container that keeps it.
  virtual HRESULT CreateFunctionCall(QORBaseUnknown* target, QORBaseUnknown* function, QORIOmbFunctionCall_var& call,
                                     QORILinkableObject_var& container) = 0;
  /// The call that a document kept under that identifier, in a naming context.
  virtual HRESULT UnmarshallFunctionCall(QORIOmbMarshalledDataProvider* provider,
                                         const std::vector<std::uint8_t>& identifier, QORBaseUnknown* namingContext,
                                         QORIOmbFunctionCall_var& call) = 0;
  /// The function that MarshallFunction wrote.
  virtual HRESULT UnmarshallFunction(const std::vector<std::uint8_t>& octets, QORIOmbFunction_var& function) = 0;
  /// The first call that already applies the function to the target.
  virtual HRESULT GetExistingFunctionCall(QORBaseUnknown* target, QORBaseUnknown* function,
                                          QORIOmbFunctionCall_var& call) = 0;
  /// Every call that already applies the function to the target.
  virtual HRESULT GetExistingFunctionCalls(QORBaseUnknown* target, QORBaseUnknown* function,
                                           QORListValQORIOmbFunctionCall_var& calls) = 0;
};
using QORIOmbFunctionCallFactory_var = QORHandle<QORIOmbFunctionCallFactory>;
