#pragma once
// The create action of the symbolic-group operator: it makes the part's set, a group under its father, or a
// reference connected to the group its path names. A failing creation leaves no new feature behind.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Groups/QORIZviSymbolicGroupOperator.h"

class QORZvrSymbolicGroupOperatorCreate {
 public:
  /// `kind` is an element code; `container` the part's feature container.
  QORZvrSymbolicGroupOperatorCreate(int kind, const QORIContainer_var& container)
      : kind_(kind), container_(container) {}

  /// An empty father means: under the set.
  HRESULT SetFather(const QORBaseUnknown_var& father);
  HRESULT SetName(const QORUnicodeString& name);
  HRESULT SetPathName(const QORListValQORUnicodeString& path);
  HRESULT Run(QORSGError_var* error);
  HRESULT GetCreatedElement(QORIZviSymbolicGroupModelElement_var& element) const;
  HRESULT GetModifiedElements(QORListValQORIZviSymbolicGroupModelElement_var& elements) const;

 private:
  HRESULT CheckOperatorInputs() const;
  HRESULT CreateAndAggregateSymbolicGroupSet(QORISpecObject_var& created, QORSGError_var* error);
  HRESULT CreateAndAggregateSymbolicGroup(QORISpecObject_var& created, QORSGError_var* error);
  HRESULT CreateReference(QORISpecObject_var& created, QORSGError_var* error);
  static HRESULT ConnectReferenceAtCreationOfSGSet(const QORISpecObject_var& part);

  int kind_;
  QORIContainer_var container_;
  QORUnicodeString name_;
  bool nameSet_ = false;
  QORListValQORUnicodeString path_;
  QORBaseUnknown_var father_;
  bool fatherSet_ = false;
  QORIZviSymbolicGroupModelElement_var created_;
  QORListValQORIZviSymbolicGroupModelElement_var modified_;
};
