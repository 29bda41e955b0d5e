#pragma once
// The topological-group operator on B-rep accesses: the group of a cell is the set of cells that the B-rep
// access decoding the cell designates.

#include "Host/Naming/QORGNVirtualTopoGroupOperator.h"

class QORZvrWithBATopoGroupOperator : public QORGNVirtualTopoGroupOperator {
  QOR_CLASS(QORZvrWithBATopoGroupOperator);

 public:
  QORZvrWithBATopoGroupOperator() = default;
  HRESULT RunTopoGroupOperator(OptionForRun run, OptionForGrouping grouping) override;
};
using QORZvrWithBATopoGroupOperator_var = QORHandle<QORZvrWithBATopoGroupOperator>;
