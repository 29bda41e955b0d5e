/*
 * Carries what the caller asks for from the setters, which override the public input interface, to
 * the plain getters declared on this class alone. The operator holds this object in a unique_ptr
 * and keeps its lifetime; the values wait here as members until they are read.
 */
#pragma once
// The input of a symbolic-group operator: each field is given once, and never empty.

#include "Host/Modeler/Groups/QORIZviSymbolicGroupOperator.h"

class QORZvrSymbolicGroupOperatorImpl;

class QORZvrSymbolicGroupOperatorInput : public QORZviSymbolicGroupOperatorInput {
 public:
  explicit QORZvrSymbolicGroupOperatorInput(QORZvrSymbolicGroupOperatorImpl* op) : operator_(op) {}

  HRESULT SetOperand(const QORBaseUnknown_var& operand) override;
  HRESULT SetOwner(const QORBaseUnknown_var& owner) override;
  HRESULT SetName(const QORUnicodeString& name) override;
  HRESULT SetPathName(const QORListValQORUnicodeString& path) override;
  HRESULT SetChildGroupsOperand(const QORListValQORIZviSymbolicGroup_var& groups, int mode) override;
  HRESULT SetChildTargetsOperand(const QORListValQORIZviSymbolicGroupTarget_var& targets, int mode) override;

  // The getters check nothing: a field that was not given comes back as its default, an empty
  // handle, string or list, so a reader has to test for that itself.
  QORBaseUnknown_var GetOperand() const { return operand_; }
  QORBaseUnknown_var GetOwner() const { return owner_; }
  QORUnicodeString GetName() const { return name_; }
  QORListValQORUnicodeString GetPathName() const { return path_; }
  QORListValQORIZviSymbolicGroup_var GetChildGroups() const { return childGroups_; }
  // 0 until a mode is given together with the groups.
  int GetChildGroupsMode() const { return childGroupsMode_; }
  QORListValQORIZviSymbolicGroupTarget_var GetChildTargets() const { return childTargets_; }
  int GetChildTargetsMode() const { return childTargetsMode_; }

 private:
  // A plain pointer back to the owner; a counted handle here would form a cycle with the
  // operator's unique_ptr.
  QORZvrSymbolicGroupOperatorImpl* operator_;
  QORBaseUnknown_var operand_;
  QORBaseUnknown_var owner_;
  QORUnicodeString name_;
  QORListValQORUnicodeString path_;
  QORListValQORIZviSymbolicGroup_var childGroups_;
  int childGroupsMode_ = 0;
  QORListValQORIZviSymbolicGroupTarget_var childTargets_;
  int childTargetsMode_ = 0;
};
