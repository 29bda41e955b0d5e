#pragma once
// Node-level questions of the colour rules: the father of a node highest in the specification tree, and
// whether a node comes from the same master feature, or the same colour type, as a scope.

#include <cstdint>

#include "Host/Naming/QORBrpBucketTable.h"
#include "Host/Naming/QORBrpScope.h"

class QORZvrGPGNSubElemHelper {
 public:
  explicit QORZvrGPGNSubElemHelper(QORBrpObject* node);
  QORZvrGPGNSubElemHelper(const QORZvrGPGNSubElemHelper&) = default;
  QORZvrGPGNSubElemHelper& operator=(const QORZvrGPGNSubElemHelper&) = default;
  virtual ~QORZvrGPGNSubElemHelper();

  /// The father of the node, among those of its cell's dimension, whose feature is highest in the tree.
  HRESULT GetHigherFatherNode(QORBrpObject*& father);
  /// The parent whose scope's feature is highest in the specification tree.
  HRESULT GetHigherFatherNodeFromParentList(QORListPtrQORBrpObject& parents, QORBrpObject*& father);
  /// Whether the master of the node scope's feature has the number; answers are kept by scope in `table`.
  HRESULT HaveSameMasterFeature(QORBrpBucketTable*& table, unsigned int masterNumber, unsigned char& same);
  /// Whether the node's feature has the colour type of the scope's feature; types are kept by scope key in
  /// `table`. A node with fathers answers for its higher father.
  HRESULT IsSameColorTypeAs(QORBrpBucketTable*& table, QORBrpScope* scope, unsigned char& same);
  HRESULT IsSameColorTypeAs(QORBrpScope* scope, unsigned char& same);

 private:
  QORBrpObject* node_ = nullptr;
  QORBrpScope* scope_ = nullptr;
};
