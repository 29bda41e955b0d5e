#pragma once
// The public face of a mechanical feature: its part, its father, its change of father and its container,
// with status codes.

#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviMechanicalFeature;
using QORIZviMechanicalFeature_var = QORHandle<QORIZviMechanicalFeature>;
using QORListValQORIZviMechanicalFeature_var = QORList<QORIZviMechanicalFeature_var>;

class QORIZviMechanicalFeature : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviMechanicalFeature);

 public:
  virtual HRESULT GetMechanicalPart(QORIZviMechanicalFeature_var& part) = 0;
  virtual HRESULT GetMechanicalFather(QORIZviMechanicalFeature_var& father) = 0;
  virtual HRESULT ChangeMechanicalFather(QORIZviMechanicalFeature_var newFather) = 0;
  virtual HRESULT GetPrtContainer(QORIZviPrtContainer_var& container) = 0;
};
