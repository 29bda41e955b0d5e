#pragma once
// The colour-on-context component: the context of one feature (its master, result-out and visual scopes,
// the computer of node attributes, the owner and priority of the job) and the operations that compute,
// set, reset and propagate colour and opacity on the feature's naming nodes in that context.

#include <memory>

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Naming/QORBrpPriorityAndOwnerAttr.h"
#include "Host/Naming/QORBrpVisuAttributeOnNodeComputer.h"
#include "Host/Visualization/QORVisPropertiesValues.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextGPCache.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrServiceCreateInstance.h"

class QORBrpGraph;

QOR_SERVICE_CREATE_INSTANCE(QORZvrColorOnContextServicesCreateInstance, "ZvrColorOnContextServices");

class QORZvrColorOnContextServicesImpl : public QORIZvrColorOnContextServices {
  QOR_CLASS(QORZvrColorOnContextServicesImpl);

 public:
  QORZvrColorOnContextServicesImpl() = default;
  ~QORZvrColorOnContextServicesImpl() override;

  HRESULT Init(const QORBaseUnknown_var& feature) override;
  HRESULT Init(QORBrpScope* scope) override;
  HRESULT Init(const QORBaseUnknown_var& feature, QORVisPropertyType type, unsigned int owner,
               unsigned short priority) override;
  HRESULT ResetContext() override;
  HRESULT SetComputeOnMasterFeature(int onMaster) override;

  HRESULT SetGPOnFeature(const QORBaseUnknown_var& feature, const QORVisPropertiesValues& values,
                         QORVisPropertyType type, unsigned int owner, unsigned short priority, unsigned char propagate,
                         GPUpdateContext context) override;
  HRESULT SetGPOnImportedFeatureNodes(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& reference,
                                      unsigned int threshold) override;
  HRESULT SetGPOnDelegateNodes(const QORBaseUnknown_var& feature, QORVisPropertyType type,
                               QORListPtrQORBrpObject& nodes, const QORVisPropertiesValues& values) override;
  HRESULT ResetGPOnFeature(const QORBaseUnknown_var& feature, QORVisPropertyType type, unsigned int& owner,
                           unsigned short& priority, unsigned char propagate, GPUpdateContext context) override;
  HRESULT ResetBufferedGPOnNodes(const QORBaseUnknown_var& feature, QORVisPropertyType type,
                                 QORListPtrQORBrpObject& nodes) override;
  HRESULT ResetBufferedGPOnFeatureNodes(const QORBaseUnknown_var& feature, QORVisPropertyType type) override;
  HRESULT ResetGPOnDelegateNodes(const QORBaseUnknown_var& feature, QORVisPropertyType type,
                                 QORListPtrQORBrpObject& nodes) override;

  HRESULT GetComputedGPOfNode(QORBrpObject* node, QORZvrColorOnContextGPSingleton*& record) override;
  HRESULT ComputeGPOnNodes(QORListPtrQORBrpObject& nodes) override;
  HRESULT GetStoredGPOfNode(QORBrpObject* node, QORZvrColorOnContextGPSingleton*& record) override;
  HRESULT GetGPOnContext(QORBrpScope* scope, QORListPtrQORBrpObject& nodes,
                         QORZvrColorOnContextGPRecords* records) override;
  HRESULT GetGPOnContext(QORBrpScope* scope, QORBrpObject* node,
                         std::unique_ptr<QORZvrColorOnContextGPSingleton>& record) override;
  HRESULT GetContextScopeTypeForColor(QORZvrBehaviorType& type) override;
  HRESULT GetNodeNewProperty(QORBrpObject* node, int type, int unused) override;

  HRESULT UpdateGPOnScopeAndNodes(GPUpdateContext context) override;
  HRESULT ResetAllGPOnFeatureNodes() override;
  HRESULT RecomputePartColorsInfosOnNodes(const QORBaseUnknown_var& feature) override;
  HRESULT ClearScopeAndNodesInformation() override;
  HRESULT MigrateLegacyNodeColors() override;
  HRESULT IHaveCreatedGenerCopyNodes(unsigned char& created) override;

 private:
  using Computer = QORBrpVisuAttributeOnNodeComputer;
  using PAO = QORBrpPriorityAndOwnerAttr;

  /// @name Initialisation
  ///@{
  HRESULT InitFeatures();
  HRESULT InitComputingContext();
  HRESULT CreateComputer();
  HRESULT ComputeDefaultGraphicProperties();
  HRESULT ReadPartBehaviours();
  ///@}

  /// @name The priority rule
  ///@{
  HRESULT PropagateToChild(QORBrpObject* father, QORBrpObject* child, int type, unsigned char* changed = nullptr,
                           Computer* computer = nullptr);
  HRESULT PutScopeGPOnNode(QORBrpObject* node, int type);
  /// The father and its computer from which a node takes its property; the father is null for none.
  struct ParentContext {
    QORBrpObject* father = nullptr;
    QORBrpScope* scope = nullptr;
    std::unique_ptr<Computer> computer;
  };
  HRESULT BuildParentContext(QORBrpObject* node, ParentContext& parent);
  /// The legacy-mapped priority of what the node shows of the property through the computer (0 for none).
  std::uint16_t ComputedPriority(Computer* computer, QORBrpObject* node, int property, QORBrpScope* scope = nullptr);
  /// The cached parent context when it is whole, else the node's, built into `own`.
  ParentContext* ParentOf(QORBrpObject* node, ParentContext& own);
  /// Whether the node keeps its father's property under the continuity mode: always, never, or when both are
  /// of the same colour type.
  bool KeepsContinuity(QORBrpObject* node, const ParentContext* parent);
  /// A copied or covering node takes its father's property when the father's priority reaches a node's own
  /// or passes that of its scope's owner, else its scope's.
  HRESULT TakeFromCopiedOrCovered(QORBrpObject* node, QORBrpObject* father, Computer* parentComputer, int type);
  /// The priority of the feature that owns the property of the visual scope; 0 without owner.
  std::uint16_t ScopeOwnerPriority(int type);
  ///@}

  /// @name Setting, resetting and propagating
  ///@{
  HRESULT ComputeImpactedNodes(QORIZvrColorOnContextServices::NodeManagement mode, QORBrpScope* scope);
  HRESULT PutVisuAttributeOnNodes(const QORVisPropertiesValues& values);
  HRESULT PropagateToChildren(QORBrpObject* origin, const QORListPtrQORBrpObject& children, QORBrpObject* source);
  HRESULT ResetPropertyOnImpactedNodes();
  HRESULT ResetPropagationOnChildren(QORBrpObject* node, QORBrpObject* parent, const QORListPtrQORBrpObject& children);
  HRESULT ManageAbsorbingsFeatures(const QORBaseUnknown_var& feature, int action, QORVisPropertyType type,
                                   const QORVisPropertiesValues& values, unsigned int owner, unsigned short priority);
  HRESULT IsAbsorbingFeatureToDispatch(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& absorbing);
  HRESULT SwitchToUnfoldedView(QORBaseUnknown_var& feature);
  HRESULT RefreshSceneGraphNodes(const QORListPtrQORBrpObject& nodes, int type, int missing, int failed);
  HRESULT ResetGPOnFeatureForType(const QORBaseUnknown_var& feature, QORVisPropertyType type, unsigned int& owner,
                                  unsigned short& priority, unsigned char propagate, GPUpdateContext context,
                                  QORVisPropertyType notified);
  /// Sets the context attribute to the owner and priority for the property type (2 colour, 3 opacity, 4 and 5
  /// their buffered kinds).
  void SetContextProperty(std::uint32_t owner, std::uint16_t priority, int propertyType);
  /// Makes the node the only impacted one, for a turn whose owner is the node itself.
  void ImpactOnly(QORBrpObject* node);
  ///@}

  /// @name Graphic properties in context
  ///@{
  HRESULT ComputeNodeGPOnContext(QORBrpObject* node);
  void InheritInContext(QORZvrColorOnContextGPSingleton& record);
  ///@}

  /// @name Update
  ///@{
  HRESULT InitForUpdate();
  HRESULT InitForSynchro(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& reference);
  HRESULT RecomputeAgregatedFeatureGP();
  HRESULT RecomputeFeatureGP(GPUpdateContext context);
  HRESULT RecomputeCopyNodesGP();
  HRESULT RecomputeNodeFromItsFather(QORBrpObject* node, int missing, int failed);
  HRESULT PropagateComputedGPOnChildrenNodes();
  HRESULT PropagateGPOnDatumNodesChildren();
  HRESULT ResetCachedDataOnScopeAndNodes(QORBrpScope* scope);
  HRESULT NotifyUpdate();
  bool ResultOutNamedInFeatureScope() const;
  ///@}

  QORListPtrQORBrpObject impactedNodes_;
  QORListPtrQORBrpObject changedNodes_;
  QORBaseUnknown_var feature_;
  QORISpecObject_var masterFeature_;
  QORBaseUnknown_var resultOutFeature_;
  QORISpecObject_var unfoldedResult_;
  QORBaseUnknown_var computingFeature_;
  QORIMfBRep_var brepFeature_;
  QORBrpScope* featureScope_ = nullptr;
  QORBrpScope* masterScope_ = nullptr;
  QORBrpScope* resultOutScope_ = nullptr;
  QORBrpScope* visualScope_ = nullptr;
  QORBrpScope* computingScope_ = nullptr;
  QORBrpScope* unfoldedScope_ = nullptr;
  QORBrpGraph* graph_ = nullptr;
  std::unique_ptr<Computer> computer_;
  std::unique_ptr<PAO> contextAttribute_;
  unsigned char newAlgorithm_ = 0;
  unsigned char isBRep_ = 0;
  unsigned char propagate_ = 0;
  int propertyType_ = 0;
  unsigned char ownMasterAndResultOut_ = 0;
  unsigned char ownMaster_ = 0;
  unsigned char ownResultOut_ = 0;
  unsigned char updateNeeded_ = 0;
  unsigned char active_ = 0;
  unsigned char computeOnResultOut_ = 0;
  unsigned char unfolded_ = 0;
  int continuityMode_ = 0;
  unsigned char forceReset_ = 0;
  QORSoftwareConfiguration_var configuration_;
  QORBaseUnknown_var referenceFeature_;
  QORBrpScope* referenceScope_ = nullptr;
  std::unique_ptr<Computer> referenceComputer_;
  QORBrpScope* referenceComputerScope_ = nullptr;
  QORZvrBehaviorType scopeTypeForColor_ = 0;
  std::unique_ptr<QORZvrColorOnContextGPCache> cache_;
  QORISpecObject_var part_;
  int crossWorldPropagationType_ = 0;
  int colorAlgorithmBehavior_ = 0;
  int colorInheritanceBehavior_ = 0;
  ParentContext cachedParent_;
  QORVisPropertiesValues defaults_;
};
