#pragma once
// A volume: a cell of dimension 3, the inside of a closed shell.

#include "Host/Kernel/QORCell.h"

class QORVolume : public QORCell {
  QOR_CLASS(QORVolume);

 public:
  short GetDimension() const override { return 3; }
  QORGeometryType GetGeometryType() const override { return QORGeometryType::Volume; }
  QORGeometry_var GetGeometry() const override { return {}; }
  double GetVolume() const;
  QORMathPoint EstimateCenter() const override;

 private:
  friend class QORKernelAccess;
  using QORCell::QORCell;
};
using QORVolume_var = QORHandle<QORVolume>;
