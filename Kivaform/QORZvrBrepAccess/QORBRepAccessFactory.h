#pragma once
// The factory of B-rep accesses of a naming context.

#include <memory>

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Runtime/QORWeakRef.h"

class QORBrpScope;
class QORReportSelect;
class QORBRepAccessManager;

/// Turns a cell, a domain or a naming node of a feature's result into an access, reusing a registered one
/// when it may. One factory serves one naming context (the B-rep container of a part's naming data), which
/// every access it builds receives; it owns the manager that registers them.
class QORBRepAccessFactory {
 public:
  explicit QORBRepAccessFactory(const QORBaseUnknown_var& namingContext);
  virtual ~QORBRepAccessFactory();
  QORBRepAccessFactory(const QORBRepAccessFactory&) = delete;
  QORBRepAccessFactory& operator=(const QORBRepAccessFactory&) = delete;

  /// @name The manager and the naming context.
  ///@{
  QORBRepAccessManager* CreateBRepAccessManager();
  QORBRepAccessManager* GetBRepAccessManager() const { return manager_.get(); }
  void DeleteBRepAccessManager();
  void SetNamingContext(const QORBaseUnknown_var& namingContext);
  QORBaseUnknown_var GetNamingContext() const;
  void ResetNamingContext();
  ///@}

  /// @name Decoders: null when nothing could be decoded.
  ///@{
  QORIBRepAccess_var DecodeInScope(const QORTopology_var& topology, QORBrpScope* scope, QORMfBRepAccessElementType type,
                                   QORMfBRepDecodeType decodeType, QORMfBRepSelectType selectType,
                                   QORMfBRepSelectInitMode initMode);
  QORIBRepAccess_var DecodeInScope(const QORTopology_var& topology, QORBrpScope* scope,
                                   QORMfBRepSelectInitMode initMode);
  QORIBRepAccess_var DecodeInFeature(const QORTopology_var& topology, const QORISpecObject_var& feature,
                                     QORMfBRepAccessElementType type, QORMfBRepDecodeType decodeType,
                                     QORMfBRepSelectType selectType, QORMfBRepSelectInitMode initMode);
  QORIBRepAccess_var DecodeInFeature(const QORTopology_var& topology, const QORISpecObject_var& feature,
                                     QORMfBRepSelectInitMode initMode);
  QORIBRepAccess_var DecodeInScopeWithDomain(const QORCell_var& cell, const QORTopology_var& domain, QORBrpScope* scope,
                                             QORMfBRepAccessElementType type, QORMfBRepSelectType selectType,
                                             QORMfBRepSelectInitMode initMode);
  QORIBRepAccess_var DecodeInScopeWithDomain(const QORCell_var& cell, const QORTopology_var& domain, QORBrpScope* scope,
                                             QORMfBRepSelectInitMode initMode);
  QORIBRepAccess_var DecodeInFeatureWithDomain(const QORCell_var& cell, const QORTopology_var& domain,
                                               const QORISpecObject_var& feature, QORMfBRepAccessElementType type,
                                               QORMfBRepSelectType selectType, QORMfBRepSelectInitMode initMode);
  QORIBRepAccess_var DecodeInFeatureWithDomain(const QORCell_var& cell, const QORTopology_var& domain,
                                               const QORISpecObject_var& feature, QORMfBRepSelectInitMode initMode);
  QORIBRepAccess_var DecodeNodeInScope(QORBrpObject* node, QORBrpScope* scope, const QORCell_var& cell,
                                       QORMfBRepAccessElementType type, QORMfBRepSelectInitMode initMode);
  QORIBRepAccess_var DecodeNodeInScope(QORBrpObject* node, QORBrpScope* scope, QORMfBRepSelectInitMode initMode);
  QORIBRepAccess_var DecodeAxisInScope(const QORCell_var& cell, QORBrpScope* scope, QORMfBRepSelectInitMode initMode);
  QORIBRepAccess_var DecodeExtremityInScope(const QORCell_var& cell, QORBrpScope* scope,
                                            QORMfBRepSelectInitMode initMode);
  QORIBRepAccess_var DecodePlanarSubElementInScope(const QORCell_var& cell, QORBrpScope* scope,
                                                   QORMfBRepSelectInitMode initMode);
  QORIBRepAccess_var DecodeAxisInFeature(const QORCell_var& cell, const QORISpecObject_var& feature,
                                         QORMfBRepSelectInitMode initMode);
  QORIBRepAccess_var DecodeExtremityInFeature(const QORCell_var& cell, const QORISpecObject_var& feature,
                                              QORMfBRepSelectInitMode initMode);
  QORIBRepAccess_var DecodePlanarSubElementInFeature(const QORCell_var& cell, const QORISpecObject_var& feature,
                                                     QORMfBRepSelectInitMode initMode);
  ///@}

  /// @name Dispatchers: build or reuse the access of one element type.
  ///@{
  QORIBRepAccess_var GetBRep(const QORTopology_var& topology, QORBrpScope* scope, QORReportSelect* selector,
                             QORMfBRepAccessElementType type, QORMfBRepSelectType selectType,
                             QORMfBRepSelectInitMode initMode, double version);
  QORIBRepAccess_var GetBRep(const QORTopology_var& topology, QORBrpScope* scope, QORMfBRepAccessElementType type,
                             QORMfBRepSelectType selectType, QORMfBRepSelectInitMode initMode, double version);
  QORIBRepAccess_var GetBRep(const QORTopology_var& topology, QORBrpObject* node, QORBrpScope* scope,
                             QORMfBRepAccessElementType type, QORMfBRepSelectInitMode initMode, double version);
  QORIBRepAccess_var GetBRep(QORBrpObject* node, QORBrpScope* scope, QORMfBRepAccessElementType type,
                             QORMfBRepSelectInitMode initMode, double version);
  QORIBRepAccess_var GetBRep(QORBrpObject* node, QORMfBRepAccessElementType type, QORMfBRepSelectInitMode initMode,
                             double version);
  QORIBRepAccess_var GetBRep(const QORTopology_var& topology, const QORListPtrQORBrpObject& nodes, QORBrpScope* scope,
                             QORMfBRepAccessElementType type, QORMfBRepSelectInitMode initMode, double version);
  QORIBRepAccess_var GetBRep(const QORListPtrQORBrpObject& nodes, QORBrpScope* scope, QORMfBRepAccessElementType type,
                             QORMfBRepSelectInitMode initMode, double version);
  ///@}

  /// @name The characteristic axis, extremity and planar sub-element of a face or edge access; empty when
  /// it has none.
  ///@{
  QORIBRepAccess_var GetCharacteristicAxis(const QORIBRepAccess_var& support);
  QORIBRepAccess_var GetCharacteristicExtremity(const QORIBRepAccess_var& support);
  QORIBRepAccess_var GetCharacteristicPlanarSubElement(const QORIBRepAccess_var& support);
  ///@}

 private:
  /// What a builder needs and collects before it constructs its class.
  struct BuildRule {
    QORMfBRepAccessElementType type;
    bool needsNode;         // a cell without a naming node in the scope gives nothing
    bool computesSelector;  // a missing selector is computed along with the nodes
    bool collects;          // the nodes are collected
    QORMfBRepType collection;
    bool refusesWithoutNode;  // nothing is built when no node was collected
  };
  static const BuildRule kRules[];
  static const BuildRule& RuleOf(QORMfBRepAccessElementType type);
  template <class Class, class Interface>
  QORIBRepAccess_var BuildWithNodes(const BuildRule& rule, const QORTopology_var& topology, QORBrpObject* node,
                                    QORListPtrQORBrpObject& nodes, QORReportSelect* selector, QORBrpScope* scope,
                                    QORMfBRepSelectInitMode initMode, double version);
  /// Builds a characteristic sub-element access on its supporting cell, unless one is registered for reuse.
  template <class Class, class Interface>
  QORIBRepAccess_var BuildSubElement(const QORCell_var& cell, QORReportSelect* selector, QORBrpScope* scope,
                                     QORMfBRepAccessElementType type, QORMfBRepSelectInitMode initMode, double version);
  bool FindRegistered(const QORCell_var& cell, QORBrpScope* scope, QORMfBRepAccessElementType type,
                      QORMfBRepSelectInitMode initMode, double version, QORIBRepAccess_var& found);
  /// The access of the first neighbour that can be built, for an edge or vertex whose naming is lost.
  QORIBRepAccess_var GetNeighbourAccess(const QORCell_var& cell, QORBrpScope* scope, QORMfBRepAccessElementType lost,
                                        QORMfBRepSelectInitMode initMode, double version);
  QORIBRepAccess_var GetCharacteristic(const QORIBRepAccess_var& support, QORMfBRepAccessElementType type);

  /// The builder of a type made from a single node, or null for the types that take several or none.
  using SingleNodeBuilder = QORIBRepAccess_var (QORBRepAccessFactory::*)(const QORCell_var&, QORBrpObject*,
                                                                         QORReportSelect*, QORBrpScope*,
                                                                         QORMfBRepSelectInitMode, double);
  static SingleNodeBuilder SingleNodeBuilderOf(QORMfBRepAccessElementType type);

  /// @name Builders, one per element type.
  ///@{
  QORIBRepAccess_var GetRSur(const QORCell_var& cell, QORBrpObject* node, QORReportSelect* selector, QORBrpScope* scope,
                             QORMfBRepSelectInitMode initMode, double version);
  QORIBRepAccess_var GetREdge(const QORCell_var& cell, QORListPtrQORBrpObject& nodes, QORReportSelect* selector,
                              QORBrpScope* scope, QORMfBRepSelectInitMode initMode, double version);
  QORIBRepAccess_var GetFVertex(const QORCell_var& cell, QORListPtrQORBrpObject& nodes, QORReportSelect* selector,
                                QORBrpScope* scope, QORMfBRepSelectInitMode initMode, double version);
  QORIBRepAccess_var GetBorderREdge(const QORCell_var& cell, QORBrpObject* node, QORReportSelect* selector,
                                    QORBrpScope* scope, QORMfBRepSelectInitMode initMode, double version);
  QORIBRepAccess_var GetBorderFVertex(const QORCell_var& cell, QORBrpObject* node, QORReportSelect* selector,
                                      QORBrpScope* scope, QORMfBRepSelectInitMode initMode, double version);
  QORIBRepAccess_var GetWireREdge(const QORCell_var& cell, QORBrpObject* node, QORReportSelect* selector,
                                  QORBrpScope* scope, QORMfBRepSelectInitMode initMode, double version);
  QORIBRepAccess_var GetWireFVertex(const QORCell_var& cell, QORListPtrQORBrpObject& nodes, QORReportSelect* selector,
                                    QORBrpScope* scope, QORMfBRepSelectInitMode initMode, double version);
  QORIBRepAccess_var GetRVolume(const QORCell_var& cell, QORListPtrQORBrpObject& nodes, QORReportSelect* selector,
                                QORBrpScope* scope, QORMfBRepSelectInitMode initMode, double version);
  QORIBRepAccess_var GetDomain(const QORTopology_var& topology, QORBrpObject* node, QORReportSelect* selector,
                               QORBrpScope* scope, QORMfBRepAccessElementType type, QORMfBRepSelectInitMode initMode,
                               double version);
  QORIBRepAccess_var GetCharacteristicAxis(const QORCell_var& cell, QORBrpObject* node, QORReportSelect* selector,
                                           QORBrpScope* scope, QORMfBRepSelectInitMode initMode, double version);
  QORIBRepAccess_var GetCharacteristicExtremity(const QORCell_var& cell, QORBrpObject* node, QORReportSelect* selector,
                                                QORBrpScope* scope, QORMfBRepSelectInitMode initMode, double version);
  QORIBRepAccess_var GetCharacteristicPlanarSubElement(const QORCell_var& cell, QORBrpObject* node,
                                                       QORReportSelect* selector, QORBrpScope* scope,
                                                       QORMfBRepSelectInitMode initMode, double version);
  QORIBRepAccess_var GetCharacteristicAxis(const QORCell_var& cell, QORBrpScope* scope,
                                           QORMfBRepSelectInitMode initMode, double version);
  QORIBRepAccess_var GetCharacteristicExtremity(const QORCell_var& cell, QORBrpScope* scope,
                                                QORMfBRepSelectInitMode initMode, double version);
  QORIBRepAccess_var GetCharacteristicPlanarSubElement(const QORCell_var& cell, QORBrpScope* scope,
                                                       QORMfBRepSelectInitMode initMode, double version);
  ///@}

  /// Asks the manager for a registered access; with an undecided type, the types a topology of that
  /// dimension may have, most specific first.
  bool SearchBRep(const QORTopology_var& topology, int dimension, QORBrpScope* scope, QORMfBRepAccessElementType type,
                  QORMfBRepSelectInitMode initMode, QORIBRepAccess_var& access);

  std::unique_ptr<QORBRepAccessManager> manager_;
  QORWeakRef<QORBaseUnknown> namingContext_;
};
