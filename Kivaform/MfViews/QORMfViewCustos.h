#pragma once
// The two views this library customizes: the default 3D view, shown through the 3D visualization, and the
// unfolded (flat) view, shown through the unfolded visualization. Each is labelled from the catalog
// "KivoNLS".
//
// Code extensions of the late types "MfDefault3DView" and "MfUnfoldedView".

#include "Host/Modeler/Visualization/QORIMfViewCusto.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfDefault3DView : public QORIMfViewCusto {
  QOR_CLASS(QORMfDefault3DView);

 public:
  QORUnicodeString GetViewLabel() override;
  QORIID GetVisuInterfaceId() override;
};

class QORMfUnfoldedView : public QORIMfViewCusto {
  QOR_CLASS(QORMfUnfoldedView);

 public:
  QORUnicodeString GetViewLabel() override;
  QORIID GetVisuInterfaceId() override;
};
