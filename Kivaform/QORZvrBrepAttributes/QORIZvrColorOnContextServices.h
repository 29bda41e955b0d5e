#pragma once
// The colour-on-context component "ZvrColorOnContextServices": computes, stores and propagates colour and
// opacity on the naming nodes of a part whose colours live on nodes. A caller makes one instance per job,
// initialises it on a feature (or a scope), asks one operation or more and releases it; ResetContext gives
// back a fresh instance.

#include <cstdint>
#include <memory>
#include <vector>

#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORGuid.h"
#include "Host/Visualization/QORVisPropertiesValues.h"
#include "Host/Visualization/QORVisTypes.h"

class QORBrpScope;
class QORZvrColorOnContextGPSingleton;

/// Records of nodes handed to a caller, who owns them.
using QORZvrColorOnContextGPRecords = std::vector<std::unique_ptr<QORZvrColorOnContextGPSingleton>>;

inline constexpr GUID IID_QORIZvrColorOnContextServices = {
    0xADDBB98E, 0xDE26, 0x4E6C, {0x8A, 0x36, 0x3E, 0x9C, 0x0B, 0xDB, 0x3C, 0x39}};

class QORIZvrColorOnContextServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrColorOnContextServices);

 public:
  /// Which nodes of a feature a colour of it impacts: every face and volume node of its master, or those
  /// refined by the kind of each node.
  enum NodeManagement : int { AllMasterNodes = 1, RefinedNodes = 2 };
  /// Why graphic properties are set or brought up to date: on demand, after the feature's update, or in a
  /// recomputation of the whole part.
  enum GPUpdateContext : int { OnDemand = 0, AfterFeatureUpdate = 1, PartRecomputation = 2 };

  /// @name Initialisation
  ///@{
  /// Init(feature, all types, no owner, no priority).
  virtual HRESULT Init(const QORBaseUnknown_var& feature) = 0;
  /// The same on the feature that owns the scope.
  virtual HRESULT Init(QORBrpScope* scope) = 0;
  /// Prepares the component for the feature and the property type (11: colour and opacity), with the owner
  /// and priority under which it will write.
  virtual HRESULT Init(const QORBaseUnknown_var& feature, QORVisPropertyType type, unsigned int owner,
                       unsigned short priority) = 0;
  virtual HRESULT ResetContext() = 0;
  /// 0 computes on the result-out feature rather than on the master; call it before Init.
  virtual HRESULT SetComputeOnMasterFeature(int onMaster) = 0;
  ///@}

  /// @name Setting and resetting properties
  ///@{
  virtual HRESULT SetGPOnFeature(const QORBaseUnknown_var& feature, const QORVisPropertiesValues& values,
                                 QORVisPropertyType type, unsigned int owner, unsigned short priority,
                                 unsigned char propagate, GPUpdateContext context) = 0;
  /// Brings the colours of the reference (the feature's source) onto the nodes of the feature that
  /// correspond to its nodes, those of at least the priority threshold.
  virtual HRESULT SetGPOnImportedFeatureNodes(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& reference,
                                              unsigned int threshold) = 0;
  virtual HRESULT SetGPOnDelegateNodes(const QORBaseUnknown_var& feature, QORVisPropertyType type,
                                       QORListPtrQORBrpObject& nodes, const QORVisPropertiesValues& values) = 0;
  virtual HRESULT ResetGPOnFeature(const QORBaseUnknown_var& feature, QORVisPropertyType type, unsigned int& owner,
                                   unsigned short& priority, unsigned char propagate, GPUpdateContext context) = 0;
  /// Drops the nodes' own colour (type 0), opacity (1) or both (11), whoever set them.
  virtual HRESULT ResetBufferedGPOnNodes(const QORBaseUnknown_var& feature, QORVisPropertyType type,
                                         QORListPtrQORBrpObject& nodes) = 0;
  /// The same on every node of the feature's scope, for colour and opacity whatever the type.
  virtual HRESULT ResetBufferedGPOnFeatureNodes(const QORBaseUnknown_var& feature, QORVisPropertyType type) = 0;
  virtual HRESULT ResetGPOnDelegateNodes(const QORBaseUnknown_var& feature, QORVisPropertyType type,
                                         QORListPtrQORBrpObject& nodes) = 0;
  ///@}

  /// @name Graphic properties of nodes in the context
  ///@{
  /// The record computed for the node by ComputeGPOnNodes; it stays the component's. E_FAIL for none.
  virtual HRESULT GetComputedGPOfNode(QORBrpObject* node, QORZvrColorOnContextGPSingleton*& record) = 0;
  virtual HRESULT ComputeGPOnNodes(QORListPtrQORBrpObject& nodes) = 0;
  /// Fills the caller's record with what the node stores, over the context's defaults.
  virtual HRESULT GetStoredGPOfNode(QORBrpObject* node, QORZvrColorOnContextGPSingleton*& record) = 0;
  /// Appends new records for the nodes, in the context of the scope.
  virtual HRESULT GetGPOnContext(QORBrpScope* scope, QORListPtrQORBrpObject& nodes,
                                 QORZvrColorOnContextGPRecords* records) = 0;
  /// The graphic property of the node in the context of the scope: a new record for the caller, E_FAIL when
  /// the context gives the node none.
  virtual HRESULT GetGPOnContext(QORBrpScope* scope, QORBrpObject* node,
                                 std::unique_ptr<QORZvrColorOnContextGPSingleton>& record) = 0;
  virtual HRESULT GetContextScopeTypeForColor(QORZvrBehaviorType& type) = 0;
  /// Gives the node its property (2 colour, 3 opacity; 4 and 5 read as those) from its father or from the
  /// feature's scope. The third argument is not read.
  virtual HRESULT GetNodeNewProperty(QORBrpObject* node, int type, int unused) = 0;
  ///@}

  /// @name Update and recomputation
  ///@{
  /// Brings the colours of the initialised feature's scope and nodes up to date.
  virtual HRESULT UpdateGPOnScopeAndNodes(GPUpdateContext context) = 0;
  /// Resets colour and opacity on every node that the feature's colour impacts.
  virtual HRESULT ResetAllGPOnFeatureNodes() = 0;
  /// Recomputes the colour information on every node of the part's naming graph, scope by scope.
  virtual HRESULT RecomputePartColorsInfosOnNodes(const QORBaseUnknown_var& feature) = 0;
  virtual HRESULT ClearScopeAndNodesInformation() = 0;
  /// Turns the legacy colours of the initialised datum's nodes into their own colours of priority 60.
  virtual HRESULT MigrateLegacyNodeColors() = 0;
  /// `created` is 1 when the master feature made copy nodes of its own.
  virtual HRESULT IHaveCreatedGenerCopyNodes(unsigned char& created) = 0;
  ///@}
};
using QORIZvrColorOnContextServices_var = QORHandle<QORIZvrColorOnContextServices>;
