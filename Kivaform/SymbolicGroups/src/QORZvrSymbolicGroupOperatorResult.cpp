// The result of a symbolic-group operator: created and changed elements.

#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorResult.h"

#include "Host/Runtime/QORBreadcrumb.h"

HRESULT QORZvrSymbolicGroupOperatorResult::GetCreatedElement(QORIZviSymbolicGroupModelElement_var& element) {
  element = created_;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorResult::GetModifiedElements(
    QORListValQORIZviSymbolicGroupModelElement_var& elements) {
  elements = modified_;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorResult::SetCreatedElement(const QORIZviSymbolicGroupModelElement_var& element) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorResult::SetCreatedElement"};
  if (!element || created_) return trail.Fail(1001);
  created_ = element;
  return S_OK;
}

HRESULT QORZvrSymbolicGroupOperatorResult::SetModifiedElements(
    const QORListValQORIZviSymbolicGroupModelElement_var& elements) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupOperatorResult::SetModifiedElements"};
  if (elements.Size() == 0 || modified_.Size() > 0) return trail.Fail(1001);
  modified_ = elements;
  return S_OK;
}
