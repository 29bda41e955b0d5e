#pragma once
// The transient contextual state of a 3D geometrical element or a sketch, and whether a feature rather than
// a root holds it. The state lives in this extension only and is not stored with the document.
//
// A data extension of the late types "GeometricalElement3D" and "Sketch".

#include "Host/Modeler/Import/QORIZviContextualManager.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfContextualManager : public QORIZviContextualManager {
  QOR_CLASS(QORMfContextualManager);

 public:
  HRESULT GetContextualValue(int& value) override;
  HRESULT SetContextualValue(int value) override;
  HRESULT IsAggregatedUnderFeature(int& answer) override;

 private:
  int valueSet_ = 0;
  int value_ = 0;
};
