// The setting of a geometrical element's result from a body another library made, duplicated first, with or
// without named cells, and its removal.

#include "Kivaform/QORZvrBrepReport/QORMfGeomElemResultManagementExt.h"

#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

// Gives a geometrical element or sketch a result by duplicating the caller's body and having the
// element's scope access build a scope and nodes on the duplicate. Named cells are first filtered,
// then followed into the duplicate so that the names land on its own cells. Kernel exceptions of
// type QORThrown are flushed here and come back to the caller as E_FAIL.
QOR_REGISTER(QORMfGeomElemResultManagementExt)
    .Kind(2)
    .Extends("GeometricalElement", "Sketch")
    .Answers<QORIMfResultManagement>();

QORIMfScopeAccess_var QORMfGeomElemResultManagementExt::ScopeAccess() {
  return As<QORIMfScopeAccess>(static_cast<QORIMfResultManagement*>(this));
}

// Has no handler of its own: a QORThrown from the duplication or the naming reaches
// SetResultWithNamedCells, which flushes it.
HRESULT QORMfGeomElemResultManagementExt::DuplicateAndName(QORIMfScopeAccess* access, QORBody* body,
                                                           QORListPtrQORCell& cells,
                                                           QORListValQORUnicodeString& names) {
  QORListPtrQORCell duplicatedCells;
  QORBody_var duplicate = QORMfTopoServices::DuplicateBody(QORBody_var(body), &cells, nullptr, QORGeoFactory_var(),
                                                           &duplicatedCells, nullptr, 0, nullptr, 0);
  if (!duplicate) return E_FAIL;
  // Names are matched by position, so the duplicated cells are passed on in the order received,
  // counting from 1.
  QORListValQORBaseUnknown_var duplicated;
  for (int i = 1; i <= duplicatedCells.Size(); ++i) duplicated.Append(QORBaseUnknown_var(duplicatedCells[i]));
  return access->CreateScopeAndNodes(duplicated, names, duplicate, 0) ? S_OK : E_FAIL;
}

HRESULT QORMfGeomElemResultManagementExt::SetResultWithNamedCells(QORBody* body, QORListPtrQORCell* cells,
                                                                  QORListValQORUnicodeString* names) {
  // An empty list is refused too; a result without names goes through SetResult.
  if (!body || !cells || !names || cells->Size() != names->Size() || cells->Size() == 0) return E_FAIL;
  const QORIMfScopeAccess_var access = ScopeAccess();
  if (!access) return E_FAIL;
  QORListPtrQORCell keptCells;
  QORListValQORUnicodeString keptNames;
  try {
    for (int i = 1; i <= cells->Size(); ++i) {
      // A null cell is dropped together with its name, which keeps both lists aligned: cells A,
      // null, C with names a, b, c become A, C with a, c.
      if (!(*cells)[i]) continue;
      keptCells.Append((*cells)[i]);
      keptNames.Append((*names)[i]);
    }
    return DuplicateAndName(access.Get(), body, keptCells, keptNames);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    keptCells.RemoveAll();
    keptNames.RemoveAll();
    return E_FAIL;
  }
}

HRESULT QORMfGeomElemResultManagementExt::SetResult(QORBody* body) {
  if (!body) return E_FAIL;
  const QORIMfScopeAccess_var access = ScopeAccess();
  if (!access) return E_FAIL;
  try {
    QORBody_var duplicate = QORMfTopoServices::DuplicateBody(QORBody_var(body), nullptr, nullptr, QORGeoFactory_var(),
                                                             nullptr, nullptr, 1, nullptr, 0);
    if (!duplicate) return E_FAIL;
    return access->CreateScopeAndNodes(duplicate) ? S_OK : E_FAIL;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
}

HRESULT QORMfGeomElemResultManagementExt::RemoveResult() {
  const QORIMfScopeAccess_var access = ScopeAccess();
  if (!access) return E_FAIL;
  try {
    // The call's outcome is not reported: S_OK means only that no QORThrown was raised.
    access->DeleteScope();
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
}
