#pragma once
// The navigator's filter of reference planes: every reference plane is filtered. An extension of the late
// type "MechanicalRefPlane".

#include "Host/Frame/QORINavigateFilter.h"

class QOREZvlRefPlaneNavigateFilter : public QORINavigateFilter {
  QOR_CLASS(QOREZvlRefPlaneNavigateFilter);

 public:
  bool IsFiltered() override { return true; }
};
