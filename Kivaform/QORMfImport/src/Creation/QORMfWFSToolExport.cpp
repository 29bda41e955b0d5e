// What a geometrical set exports when it is imported as a whole.

#include "Kivaform/QORMfImport/QORMfWFSToolExport.h"

#include <memory>

#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrToolForVisu.h"

QOR_REGISTER(QORMfWFSToolExport).Kind(2).Component("Kivaform").Extends("WFSTool").Answers<QORIMechanicalExport>();

namespace {

/// The type name of a multi-selection element of a set.
constexpr const char* kMultiSelection = "WFSMultiSel";
/// The build mode in which the visible children of a linear body are asked.
constexpr QORZvrBuildRepMode kVisibleChildrenMode = 1;

bool IsExported(const QORBaseUnknown_var& child) {
  return As<QORI3DGeometricalElement>(child) || child->IsAKindOf(kMultiSelection);
}

}  // namespace

HRESULT QORMfWFSToolExport::ListExportedElements(QORListValQORBaseUnknown_var& elements) {
  const QORBaseUnknown_var set(Identity());
  if (QORZvrSetServices::IsAnOrderedSet(set, 0) == S_OK) {
    elements.RemoveAll();
    return Walk(set, elements);
  }
  std::unique_ptr<QORListValQORBaseUnknown_var> visible;
  const HRESULT status = QORZvrToolForVisu::GetVisibleChildrenInLinearBody(
      set, visible, MfDefault3DView, kVisibleChildrenMode, nullptr, nullptr, nullptr, nullptr, {});
  if (SUCCEEDED(status) && visible) elements = *visible;
  return status;
}

HRESULT QORMfWFSToolExport::Walk(const QORBaseUnknown_var& set, QORListValQORBaseUnknown_var& elements) {
  if (!set) return E_FAIL;
  QORListValQORBaseUnknown_var children;
  QORZvrToolForVisu::GetVisuChildren(set, children, MfDefault3DView, 0);
  HRESULT status = S_OK;
  for (const QORBaseUnknown_var& child : children) {
    if (child && IsExported(child)) elements.Append(child);
    status = Walk(child, elements);
  }
  return status;
}
