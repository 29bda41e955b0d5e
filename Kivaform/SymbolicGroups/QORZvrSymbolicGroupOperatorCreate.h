#pragma once
// The create action of the symbolic-group operator: it makes the part's set, a group under its father, or a
// reference connected to the group its path names. A failing creation leaves no new feature behind.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorAction.h"

class QORZvrSymbolicGroupOperatorCreate : public QORZvrSymbolicGroupOperatorAction {
 public:
  /// `kind` is an element code; `container` the part's feature container.
  QORZvrSymbolicGroupOperatorCreate(int kind, const QORIContainer_var& container)
      : QORZvrSymbolicGroupOperatorAction(kind), container_(container) {}

  /// An empty father means: under the set.
  HRESULT SetFather(const QORBaseUnknown_var& father);
  using QORZvrSymbolicGroupOperatorAction::SetName;
  using QORZvrSymbolicGroupOperatorAction::SetPathName;
  HRESULT Run(QORSGError_var* error);
  HRESULT GetCreatedElement(QORIZviSymbolicGroupModelElement_var& element) const;

 private:
  HRESULT CheckOperatorInputs() const;
  HRESULT CreateAndAggregateSymbolicGroupSet(QORISpecObject_var& created, QORSGError_var* error);
  HRESULT CreateAndAggregateSymbolicGroup(QORISpecObject_var& created, QORSGError_var* error);
  HRESULT CreateReference(QORISpecObject_var& created, QORSGError_var* error);
  static HRESULT ConnectReferenceAtCreationOfSGSet(const QORISpecObject_var& part);

  QORIContainer_var container_;
  QORBaseUnknown_var father_;
  bool fatherSet_ = false;
  QORIZviSymbolicGroupModelElement_var created_;
};
