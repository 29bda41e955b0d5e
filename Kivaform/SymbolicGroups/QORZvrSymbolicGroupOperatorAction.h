#pragma once
// What the actions of the symbolic-group operator share: the element code they act on, the operands they are
// given, each once, and the elements their last run changed. Each action makes public the setters of the
// operands it takes.

#include "Host/Modeler/Groups/QORIZviSymbolicGroupOperator.h"

class QORZvrSymbolicGroupOperatorAction {
 public:
  HRESULT GetModifiedElements(QORListValQORIZviSymbolicGroupModelElement_var& elements) const;

 protected:
  using ModifiedList = QORListValQORIZviSymbolicGroupModelElement_var;
  using Groups = QORListValQORIZviSymbolicGroup_var;
  using Targets = QORListValQORIZviSymbolicGroupTarget_var;

  /// `kind` is an element code.
  explicit QORZvrSymbolicGroupOperatorAction(int kind) : kind_(kind) {}
  ~QORZvrSymbolicGroupOperatorAction() = default;

  /// E_FAIL for a null operand, or when one is set already.
  HRESULT SetOperand(const QORBaseUnknown_var& operand);
  /// E_FAIL for an empty list, or when one is set already.
  HRESULT SetChildGroupsOperand(const Groups& groups);
  HRESULT SetChildTargetsOperand(const Targets& targets);
  /// Any name, an empty one too; E_FAIL when one is set already.
  HRESULT SetName(const QORUnicodeString& name);
  /// E_FAIL for an empty path, or when one is set already.
  HRESULT SetPathName(const QORListValQORUnicodeString& path);

  int kind_;
  QORBaseUnknown_var operand_;
  Groups childGroups_;
  Targets childTargets_;
  QORUnicodeString name_;
  bool nameSet_ = false;
  QORListValQORUnicodeString path_;
  ModifiedList modified_;
};
