// Making cell instances and reading their cells back.

#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Knowledge/QORITypeDictionary.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Kivaform/KnowledgeIntegration/QORZvKnqCellAsInstance.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"

// Turns a cell into a knowledge instance and gets the cell back from a parameter that holds such
// an instance. Making one needs a path through the cell's B-rep access object; unlike the part's
// visitor, it does not fall back on the path of a feature.
HRESULT QORMfKnqServices::CreateInstanceFromCell(QORIInstance_var& instance, const QORCell_var& cell,
                                                 const QORBody_var& body, const QORIContainer_var& container) {
  const auto part = As<QORIPrtContainer>(container);
  if (!part) return E_FAIL;
  const QORIContainer_var breps = part->GetBRepContainer();
  if (!breps) return E_FAIL;
  const QORIBRepAccess_var access = QORBRepDecode(breps, cell, body);
  if (!access) return E_FAIL;
  const auto paths = As<QORIPathAccess>(access);
  const QORPathElement_var path = paths ? paths->GetPathElement() : QORPathElement_var();
  if (!path) return E_FAIL;
  instance = cell ? As<QORIInstance>(QORMake<QORZvKnqCellAsInstance>(cell, path)) : QORIInstance_var();
  return S_OK;
}

QORBaseUnknown_var QORMfKnqServices::GetObjectFromParameter(const QORIKnqParm_var& parameter) {
  if (!parameter) return {};
  const auto instance = As<QORIInstance>(parameter->Value().AsObject());
  const QORIType_var type = instance ? instance->Type() : QORIType_var();
  if (!type) return {};
  QORIType_var cellType;
  const auto dictionary = QORGlobalFunctions::GetTypeDictionary();
  // The type is tested before the class, and a dictionary that does not know "QORCell" gives an
  // empty result.
  if (!dictionary || FAILED(dictionary->FindType(QORUnicodeString("QORCell"), cellType)) || !type->IsaKindOf(cellType))
    return {};
  // An instance of a cell type may have another implementation; the cast then gives null, and the
  // result is empty.
  const auto* cellInstance = dynamic_cast<QORZvKnqCellAsInstance*>(instance->GetImpl(1));
  return cellInstance && cellInstance->GetCell() ? cellInstance->GetCell() : QORBaseUnknown_var();
}
