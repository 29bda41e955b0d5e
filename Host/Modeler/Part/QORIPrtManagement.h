#pragma once
// What the part is working on: its current feature, its elected feature, its main and current tools.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"

class QORIPrtManagement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrtManagement);

 public:
  virtual void SetCurrentFeature(const QORISpecObject_var& feature) = 0;
  virtual HRESULT SetElectedFeature(const QORISpecObject_var& feature) = 0;
  virtual void SetMainTool(const QORIBasicTool_var& tool) = 0;
  virtual void SetCurrentTool(const QORIBasicTool_var& tool) = 0;
};
using QORIPrtManagement_var = QORHandle<QORIPrtManagement>;
