#pragma once
// The rename action of the symbolic-group operator: a group gets a new name, or a reference a new path.

#include "Host/Modeler/Groups/QORIZviSymbolicGroupOperator.h"

class QORZvrSymbolicGroupOperatorRename {
 public:
  explicit QORZvrSymbolicGroupOperatorRename(int kind) : kind_(kind) {}

  HRESULT SetOperand(const QORBaseUnknown_var& operand);
  HRESULT SetName(const QORUnicodeString& name);
  HRESULT SetPathName(const QORListValQORUnicodeString& path);
  /// S_FALSE when the new value is the current one.
  HRESULT Run(QORSGError_var* error);
  HRESULT GetModifiedElements(QORListValQORIZviSymbolicGroupModelElement_var& elements) const;

 private:
  HRESULT CheckOperatorInputs() const;
  HRESULT RenameSymbolicGroup(QORSGError_var* error);
  HRESULT RenameReference(QORSGError_var* error);

  int kind_;
  QORBaseUnknown_var operand_;
  QORUnicodeString name_;
  bool nameSet_ = false;
  QORListValQORUnicodeString path_;
  QORListValQORIZviSymbolicGroupModelElement_var modified_;
};
