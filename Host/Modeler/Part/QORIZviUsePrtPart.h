#pragma once
// The public form of the part's requests: each answers through an out handle and a status.

#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORList.h"

using QORListValQORIZviMechanicalFeature_var = QORList<QORIZviMechanicalFeature_var>;

class QORIZviUsePrtPart : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUsePrtPart);

 public:
  /// E_FAIL when there is none.
  virtual HRESULT GetCurrentFeature(QORIZviMechanicalFeature_var& feature) = 0;
  /// E_UNEXPECTED for an empty feature.
  virtual HRESULT SetCurrentFeature(const QORIZviMechanicalFeature_var& feature) = 0;
  virtual HRESULT GetRelayToElectedFeature(QORIZviMechanicalFeature_var& relay) = 0;
  /// The same as GetRelayToElectedFeature.
  virtual HRESULT GetRelayToElectedFeatureAgain(QORIZviMechanicalFeature_var& relay) = 0;
  /// E_FAIL when there is none.
  virtual HRESULT GetCurrentTool(QORIZviMechanicalFeature_var& tool) = 0;
  /// The three reference planes, appended; E_FAIL unless the part holds exactly three.
  virtual HRESULT GetReferencePlanes(QORListValQORIZviMechanicalFeature_var& planes) = 0;
  virtual HRESULT GetImports(QORListValQORIZviMechanicalFeature_var& imports) = 0;
  /// E_FAIL when there is none.
  virtual HRESULT GetDefaultValuesObject(QORIZviMechanicalFeature_var& bag) = 0;
  virtual HRESULT GetBodyForExternalReferences(QORIZviMechanicalFeature_var& body) = 0;
  virtual HRESULT GetBodyForIsolatedExternalReferences(QORIZviMechanicalFeature_var& body) = 0;
};
using QORIZviUsePrtPart_var = QORHandle<QORIZviUsePrtPart>;

/// How the part synchronises colours between features, sub-elements and the naming graph: modes 0 to 4.
class QORIZviUsePartColorsTab : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUsePartColorsTab);

 public:
  virtual HRESULT DefineGPSynchroMode(int mode) = 0;
  virtual HRESULT GetCurrentGPSynchroMode(int& mode) = 0;
};
using QORIZviUsePartColorsTab_var = QORHandle<QORIZviUsePartColorsTab>;
