#pragma once
// The result of a symbolic-group operator: the element it created and the elements it changed, each given
// once.

#include "Host/Modeler/Groups/QORIZviSymbolicGroupOperator.h"

class QORZvrSymbolicGroupOperatorImpl;

class QORZvrSymbolicGroupOperatorResult : public QORZviSymbolicGroupOperatorResult {
 public:
  explicit QORZvrSymbolicGroupOperatorResult(QORZvrSymbolicGroupOperatorImpl* op) : operator_(op) {}

  HRESULT GetCreatedElement(QORIZviSymbolicGroupModelElement_var& element) override;
  HRESULT GetModifiedElements(QORListValQORIZviSymbolicGroupModelElement_var& elements) override;

  HRESULT SetCreatedElement(const QORIZviSymbolicGroupModelElement_var& element);
  HRESULT SetModifiedElements(const QORListValQORIZviSymbolicGroupModelElement_var& elements);

 private:
  QORZvrSymbolicGroupOperatorImpl* operator_;
  QORIZviSymbolicGroupModelElement_var created_;
  QORListValQORIZviSymbolicGroupModelElement_var modified_;
};
