#pragma once
// The one way to edit a part's symbolic groups. A caller asks the part for an operator with an operation
// code and an element code, fills its input, runs it once and reads what it created and changed:
//
//   part->CreateSymbolicGroupOperator(SGOperation::Creation, SGElement::Group, op);
//   op->GetSGOperatorInput(input);
//   input->SetName(L"Holes");
//   if (FAILED(op->Run(&error))) ... error->GetMessageText() ...
//   op->GetSGOperatorResult(result);
//   result->GetCreatedElement(group);

#include "Host/Modeler/Groups/QORIZviSymbolicGroup.h"
#include "Host/Modeler/Groups/QORSGError.h"

/// The operation codes.
namespace SGOperation {
constexpr int Modification = 1;
constexpr int Creation = 2;
constexpr int Deletion = 3;
}  // namespace SGOperation

/// The element codes: what an operation creates or edits.
namespace SGElement {
constexpr int Set = 1;
constexpr int Reference = 2;
constexpr int Group = 3;
}  // namespace SGElement

/// What a list of child operands does: 0 means that the list was not given.
namespace SGChildMode {
constexpr int None = 0;
constexpr int Add = 1;
constexpr int Remove = 2;
}  // namespace SGChildMode

/// The input of an operator; every field is given once.
class QORZviSymbolicGroupOperatorInput {
 public:
  virtual ~QORZviSymbolicGroupOperatorInput() = default;
  virtual HRESULT SetOperand(const QORBaseUnknown_var& operand) = 0;
  virtual HRESULT SetOwner(const QORBaseUnknown_var& owner) = 0;
  virtual HRESULT SetName(const QORUnicodeString& name) = 0;
  virtual HRESULT SetPathName(const QORListValQORUnicodeString& path) = 0;
  virtual HRESULT SetChildGroupsOperand(const QORListValQORIZviSymbolicGroup_var& groups, int mode) = 0;
  virtual HRESULT SetChildTargetsOperand(const QORListValQORIZviSymbolicGroupTarget_var& targets, int mode) = 0;
};

/// What an operator's run created and changed.
class QORZviSymbolicGroupOperatorResult {
 public:
  virtual ~QORZviSymbolicGroupOperatorResult() = default;
  virtual HRESULT GetCreatedElement(QORIZviSymbolicGroupModelElement_var& element) = 0;
  virtual HRESULT GetModifiedElements(QORListValQORIZviSymbolicGroupModelElement_var& elements) = 0;
};

class QORIZviSymbolicGroupOperator : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviSymbolicGroupOperator);

 public:
  /// The input, owned by the operator.
  virtual HRESULT GetSGOperatorInput(QORZviSymbolicGroupOperatorInput*& input) = 0;
  /// Runs the operation; an error is written into `error` only when it is given and still empty.
  virtual HRESULT Run(QORSGError_var* error) = 0;
  /// The result, owned by the operator.
  virtual HRESULT GetSGOperatorResult(QORZviSymbolicGroupOperatorResult*& result) = 0;
};
using QORIZviSymbolicGroupOperator_var = QORHandle<QORIZviSymbolicGroupOperator>;

/// An operator object that its caller owns and deletes.
class QORZviSymbolicGroupOperator {
 public:
  virtual ~QORZviSymbolicGroupOperator() = default;
  virtual HRESULT GetSGOperatorInput(QORZviSymbolicGroupOperatorInput*& input) = 0;
  virtual HRESULT Run(QORSGError_var* error) = 0;
  virtual HRESULT GetSGOperatorResult(QORZviSymbolicGroupOperatorResult*& result) = 0;
};
