#pragma once
// The part's answers about its naming graph: which nodes or cells of a geometrical element's result come
// from a feature, and which nodes of a scope derive from a node of a feature.

#include <optional>

#include "Host/Modeler/Naming/QORINamingPart.h"
#include "Host/Runtime/QORMetaClass.h"

/// An extension of "MechanicalPart". How it answers depends on how recent the modelling of the feature is
/// (its level): from level 3 on, by descent through the naming graph from the feature's own nodes; below, by
/// the initial feature of each node of the element.
class QORNamingPart : public QORINamingPart {
  QOR_CLASS(QORNamingPart);

 public:
  HRESULT GetCellsFromNode(QORBrpObject* node, const QORISpecObject_var& feature, const QORBaseUnknown_var& object,
                           QORListValQORBaseUnknown_var& cells, QORBrpScope* nodeScope, QORBrpScope* searchScope,
                           QORBrpBucketTable* table) override;
  HRESULT GetNodesFromNode(QORBrpObject* node, const QORISpecObject_var& feature, const QORBaseUnknown_var& object,
                           QORListPtrQORBrpObject& nodes, QORBrpScope* nodeScope, QORBrpScope* searchScope,
                           QORBrpBucketTable* table) override;
  HRESULT GetCellsFromFeature(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                              QORListValQORBaseUnknown_var& cells, QORZvrUnGroupOperator* ungroup) override;
  HRESULT GetNodesFromFeature(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                              QORListPtrQORBrpObject& nodes) override;

  /// The level at which the descent answers.
  static constexpr int kDescentLevel = 3;
  /// The level of a datum, which always takes the descent answer.
  static constexpr int kDatumLevel = 9999;
  /// The level of the feature: kDatumLevel for a datum, else the modeler level of its master feature's
  /// configuration; 0 without master, configuration or readable level. `master` receives the master feature.
  static int ComputeLevel(const QORISpecObject_var& feature, QORISpecObject_var& master);

 private:
  /// The part's colours-on-nodes setting, read once, the first time it is needed.
  unsigned char ColorsOnNodes();
  /// The nodes of the element's result whose initial feature, or its master, is the feature; S_OK when the
  /// feature's geometry access answered.
  HRESULT InitialFeatureAnswer(const QORISpecObject_var& feature, const QORBaseUnknown_var& element, int level,
                               const QORISpecObject_var& master, QORListPtrQORBrpObject& selected);
  /// The nodes of the element's result-out scope that derive from the nodes the feature generated or covered.
  void DescentAnswer(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                     QORListPtrQORBrpObject& selected);
  /// The node and search scopes of a node question; E_FAIL when either is missing.
  HRESULT NodeQuestionScopes(QORBrpObject* node, const QORISpecObject_var& feature, const QORBaseUnknown_var& object,
                             QORBrpScope*& nodeScope, QORBrpScope*& searchScope);
  /// The node alone, when the search scope is its own, the table does not list it, or the search scope
  /// lists it.
  static void TakeLoneNode(QORBrpObject* node, QORBrpScope* nodeScope, QORBrpScope* searchScope,
                           QORBrpBucketTable* table, QORListPtrQORBrpObject& nodes);
  /// The cells of the nodes through the feature's graphic-property operator; E_FAIL without nodes or operator.
  static HRESULT CellsOfNodes(QORListPtrQORBrpObject& nodes, const QORISpecObject_var& feature,
                              QORListValQORBaseUnknown_var& cells);

  std::optional<unsigned char> colorsOnNodes_;
};
