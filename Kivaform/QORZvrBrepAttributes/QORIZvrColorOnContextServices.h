#pragma once
// The colour-on-context component "ZvrColorOnContextServices": computes, stores and propagates colour and
// opacity on the naming nodes of a part whose colours live on nodes. A caller makes one instance per job,
// initialises it on a feature, asks one operation and releases it.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Visualization/QORVisPropertiesValues.h"
#include "Host/Visualization/QORVisTypes.h"

class QORBrpObject;
class QORBrpScope;
class QORZvrColorOnContextGPSingleton;

class QORIZvrColorOnContextServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrColorOnContextServices);

 public:
  /// Which nodes of a feature a colour impacts: every node of its master (1), or those the feature's own
  /// scope refines to (2).
  enum NodeManagement : std::int32_t { AllMasterNodes = 1, RefinedNodes = 2 };

  /// Prepares the component for the feature, for colour and opacity; S_OK when it can work on it.
  virtual HRESULT Init(const QORBaseUnknown_var& feature) = 0;
  /// Prepares the component for the feature and the property type (11: colour and opacity), with the owner
  /// and priority under which it will write.
  virtual HRESULT Init(const QORBaseUnknown_var& feature, QORVisPropertyType type, unsigned int owner,
                       unsigned short priority) = 0;
  /// Returns the component to its created state.
  virtual HRESULT ResetContext() = 0;
  /// 0 before Init: the context computes on the feature's result-out feature rather than on its master.
  virtual HRESULT SetComputeOnMasterFeature(int onMaster) = 0;
  /// Puts the value of that type (colour 0, opacity 1, both 11) on the feature's nodes with the owner and
  /// priority given; `propagate` 1 carries it on to the nodes that inherit it.
  virtual HRESULT SetGPOnFeature(const QORBaseUnknown_var& feature, const QORVisPropertiesValues& values,
                                 QORVisPropertyType type, unsigned int owner, unsigned short priority,
                                 unsigned char propagate, int context) = 0;
  /// The property that the node stores in the context, into the caller's record.
  virtual HRESULT GetStoredGPOfNode(QORBrpObject* node, QORZvrColorOnContextGPSingleton*& record) = 0;
  /// The graphic property of the node in the context of the scope: a new record for the caller, E_FAIL when
  /// the context gives the node none.
  virtual HRESULT GetGPOnContext(QORBrpScope* scope, QORBrpObject* node, QORZvrColorOnContextGPSingleton*& record) = 0;
  /// Brings the colours of the initialised feature's scope and nodes up to date: context 1 after the
  /// feature's update, 2 in a recomputation of the part.
  virtual HRESULT UpdateGPOnScopeAndNodes(int context) = 0;
  /// Recomputes the colour and opacity of the initialised feature's nodes and refreshes what they show.
  virtual HRESULT ResetAllGPOnFeatureNodes() = 0;
  /// Recomputes the colour information on every node of the part's naming graph.
  virtual HRESULT RecomputePartColorsInfosOnNodes(const QORBaseUnknown_var& part) = 0;
  /// Re-evaluates the default colours and opacity stored on the nodes of the initialised datum's scope.
  virtual HRESULT MigrateLegacyNodeColors() = 0;
  /// Resets the properties of that type (QORVisPropertyType; 11 all of them) on every node of the
  /// feature's scope.
  virtual HRESULT ResetPropertiesOfScopeNodes(const QORBaseUnknown_var& feature, int propertyType) = 0;
};
using QORIZvrColorOnContextServices_var = QORHandle<QORIZvrColorOnContextServices>;
