#pragma once
// The 3D representation of a visu-body container: a bag holding the representation of every body the
// container lists, for a viewer that shows the document without its features.

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORExtIVisu.h"

class QORVisuBodyCont3D : public QORExtIVisu {
  QOR_CLASS(QORVisuBodyCont3D);

 protected:
  QORRep_var BuildRep() override;
};
