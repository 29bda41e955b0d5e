#pragma once
// The removal of a live shape: the live bridge that the part's naming graph keeps for the feature goes
// with it, then the feature is removed as any 3D geometrical element is. Live-shape life cycles derive
// from it.

#include "Kivaform/MF0GEOM/QORMfLifeCycleObjectAdapter.h"

class QORZvrLifeCycleObjectLiveAdapt : public QORMfLifeCycleObjectAdapter {
 public:
  /// Never fails towards the caller: a graph failure leaves a breadcrumb and the removal still runs.
  void remove(int mode) override;

 private:
  void DeleteLiveBridge();
};

/// The life cycle of the live-shape structures and of their zero-, mono- and bi-dimensional forms.
class QOREMLSSLifeCycle : public QORZvrLifeCycleObjectLiveAdapt {
  QOR_CLASS(QOREMLSSLifeCycle);
};
