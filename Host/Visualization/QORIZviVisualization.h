#pragma once
// What the visualization trees ask of a body, a set or a feature: which children it shows and what is
// drawn for it (QORIZviVisualization), and how it is shown (QORIZviVisualizationDelegation: a
// representation of its own, a visual parent, a custom visualization).

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIZviVisualization : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviVisualization);

 public:
  virtual HRESULT SetConfiguration(QORSoftwareConfiguration* configuration) = 0;
  /// The stored configuration, empty when none.
  virtual HRESULT GetConfiguration(QORSoftwareConfiguration_var& configuration) = 0;
  virtual HRESULT GetVisualizedChildren(QORListValQORBaseUnknown_var& children, const QORUnicodeString& view) = 0;
  /// The object drawn for the feature; `standard` is 0 when a custom visualization is drawn.
  virtual HRESULT GetVisualization(QORBaseUnknown_var& visualization, unsigned char& standard,
                                   const QORUnicodeString& view) = 0;
  virtual HRESULT GetStandardVisualization(QORBaseUnknown_var& visualization, const QORUnicodeString& view) = 0;
};
using QORIZviVisualization_var = QORHandle<QORIZviVisualization>;

class QORIZviVisualizationDelegation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviVisualizationDelegation);

 public:
  virtual HRESULT HaveMyOwnBagRep(unsigned char& flag) = 0;
  virtual HRESULT GetVisualParent(QORBaseUnknown_var& parent) = 0;
  virtual HRESULT ActivateCustomVisualization(unsigned char flag) = 0;
  virtual HRESULT GetCustomVisualization(QORBaseUnknown_var& visualization, const QORUnicodeString& view) = 0;
};
using QORIZviVisualizationDelegation_var = QORHandle<QORIZviVisualizationDelegation>;

/// The custom-visualization flag that a 3D geometrical element keeps.
class QORIZviVisualizationDelegationPriv : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviVisualizationDelegationPriv);

 public:
  virtual HRESULT ActivateCustomVisualization(unsigned char flag) = 0;
  virtual HRESULT IsCustomVisualizationActivated(unsigned char& flag) = 0;
};
using QORIZviVisualizationDelegationPriv_var = QORHandle<QORIZviVisualizationDelegationPriv>;
