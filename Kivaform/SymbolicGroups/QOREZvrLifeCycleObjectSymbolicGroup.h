#pragma once
// The removal of a group: its references are warned before it goes, unless the document is closing.
//
// An extension of the late type "SymbolicGroup".

#include "Host/Features/QORSpecLifeCycleObjectExt.h"

class QOREZvrLifeCycleObjectSymbolicGroup : public QORSpecLifeCycleObjectExt {
  QOR_CLASS(QOREZvrLifeCycleObjectSymbolicGroup);

 public:
  void remove(int mode) override;
};
