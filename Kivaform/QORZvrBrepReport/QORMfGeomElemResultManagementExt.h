#pragma once
// Sets a geometrical element's result from a body that another library made, duplicated first, with or
// without named cells, or removes it, through the element's own scope access.

#include "Host/Modeler/Naming/QORIMfResultManagement.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"

class QORMfGeomElemResultManagementExt : public QORIMfResultManagement {
  QOR_CLASS(QORMfGeomElemResultManagementExt);

 public:
  /// E_FAIL for a null argument, lists of different sizes or empty, or when nothing was made.
  HRESULT SetResultWithNamedCells(QORBody* body, QORListPtrQORCell* cells, QORListValQORUnicodeString* names) override;
  HRESULT SetResult(QORBody* body) override;
  HRESULT RemoveResult() override;

 private:
  QORIMfScopeAccess_var ScopeAccess();
  /// The scope of a duplicate of the body whose kept cells carry the kept names; E_FAIL when none is made.
  static HRESULT DuplicateAndName(QORIMfScopeAccess* access, QORBody* body, QORListPtrQORCell& cells,
                                  QORListValQORUnicodeString& names);
};
