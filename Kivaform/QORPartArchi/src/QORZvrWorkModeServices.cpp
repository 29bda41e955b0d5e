// The product structure's work mode, read and set as a small enumeration.

#include "Kivaform/QORPartArchi/QORZvrWorkModeServices.h"

#include <cstring>
#include <iterator>

#include "Host/Product/QORPrdWorkModeServices.h"

namespace {

/// The host's name of each mode, from mode 1 on.
constexpr const char* kModeNames[] = {"VisuMode", "ProdMode", "BRepMode", "EditMode"};

}  // namespace

HRESULT QORZvrWorkModeServices::GetWorkMode(WorkMode& mode, QORIProduct* product) {
  if (!product) return E_FAIL;
  QORString name;
  const HRESULT status = QORPrdWorkModeServices::GetProductCurrentWorkMode(product, name);
  mode = NoWorkMode;
  for (std::size_t index = 0; index < std::size(kModeNames); ++index)
    if (std::strcmp(name.Str().c_str(), kModeNames[index]) == 0) mode = static_cast<WorkMode>(index + 1);
  return status;
}

HRESULT QORZvrWorkModeServices::SetWorkMode(WorkMode mode, QORIProduct* product) {
  if (!product || mode < VisuMode || mode > EditMode) return E_FAIL;
  return QORPrdWorkModeServices::ChangeWorkMode(product, QORString(kModeNames[mode - 1]));
}
