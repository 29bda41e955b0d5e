#pragma once
// The tracking stamp of a cell: an identifier that a caller puts on cells to find them again across
// computations. The stamp is kept on the cell itself, so it lives as long as the cell and goes with it into
// every body that shares it.

#include <memory>

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Runtime/QORUuid.h"

class QORBrpInternalCellAttribute {
 public:
  QORBrpInternalCellAttribute() = delete;

  /// Stamps the cell with the identifier, replacing any stamp it had; with `remove` 1 takes its stamp off
  /// instead (the identifier is then not needed). The factory is kept for callers: the stamp is the cell's
  /// wherever it was made. E_INVALIDARG for no cell, or no identifier when stamping.
  static HRESULT SetQORBrpInternalCellAttribute(QORGeoFactory* factory, QORCell* cell, const QORUuid* identifier,
                                                int remove);
  /// A copy of the cell's stamp in `identifier`, left empty when the cell has none. E_INVALIDARG for no cell.
  static HRESULT GetQORBrpInternalCellAttribute(const QORCell* cell, std::unique_ptr<QORUuid>& identifier);
};
