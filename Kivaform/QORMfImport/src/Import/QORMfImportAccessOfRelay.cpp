// The B-rep access that the relay of a face, edge or vertex import stands for: the one cell it keeps in its
// support's current result.

#include "Kivaform/QORMfImport/src/QORMfImportAccessOfRelay.h"

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"

QORIBRepAccess_var QORMfImportAccessOfRelay(const QORBaseUnknown_var& relay) {
  if (!relay) return {};
  if (const auto access = As<QORIBRepAccess>(relay)) return access;
  const auto brep = As<QORIMfBRep>(relay);
  const QORISpecObject_var support = brep ? brep->GetSupport() : QORISpecObject_var();
  if (!support) return {};
  QORBaseUnknown_var resolved(support);
  if (const auto body = As<QORIShapeFeatureBody>(support))
    if (const QORISpecObject_var result = body->GetResultOUT()) resolved = QORBaseUnknown_var(result);
  const auto element = As<QORIGeometricalElement>(resolved);
  const QORListValQORBaseUnknown_var cells =
      element ? brep->GetCells(As<QORISpecObject>(resolved)) : QORListValQORBaseUnknown_var();
  if (cells.Size() != 1) return {};
  return QORBRepDecode(QORCell_var(As<QORCell>(cells[1])), element);
}
