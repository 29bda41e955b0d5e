#pragma once
// Stamps the cells of a face, edge or vertex access with a tracking identifier, reads it back and takes it
// off. It keeps nothing of its own: the stamps are on the cells of the access it extends.

#include "Host/Modeler/BRepAccess/QORIZviInternalBRepTracker.h"

class QORZviInternalBRepTrackerImplBAExt : public QORIZviInternalBRepTracker {
  QOR_CLASS(QORZviInternalBRepTrackerImplBAExt);

 public:
  HRESULT SetInternalBRepTrackingUuid(const QORUuid* identifier) override;
  HRESULT GetInternalBRepTrackingUuid(std::unique_ptr<QORUuid>& identifier) override;
  HRESULT RemoveInternalBRepTrackingUuid() override;
};
