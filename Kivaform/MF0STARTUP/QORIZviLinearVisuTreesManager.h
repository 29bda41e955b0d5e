#pragma once
// The part's owner of the visualization trees of its root sets: one tree per root set, found for any body
// or feature through the body's root set, rebuilt when its root set changed since it was recorded. A body
// argument is a body, set or feature of the part; out trees hold their own reference.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTree.h"

class QORIZviLinearVisuTreesManager : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviLinearVisuTreesManager);

 public:
  /// Keeps the tree under its root set's #id; a second tree for the same root set is refused.
  virtual HRESULT AddLinearVisuTree(const QORMfVisuTree_var& tree) = 0;
  /// Forgets the tree kept under the #id (S_OK also when there is none); E_FAIL for #id 0.
  virtual HRESULT RemoveLinearVisuTree(std::uint32_t diezele) = 0;
  /// The same with the body's own #id.
  virtual HRESULT RemoveLinearVisuTree(const QORBaseUnknown_var& body) = 0;
  virtual HRESULT RemoveAllLinearVisuTrees() = 0;
  /// The tree kept under the #id; S_OK and null when there is none.
  virtual HRESULT RetrieveLinearVisuTree(std::uint32_t diezele, QORMfVisuTree_var& tree) = 0;
  /// The tree of the body's root set; S_FALSE and null when the body has no root set.
  virtual HRESULT RetrieveLinearVisuTree(const QORBaseUnknown_var& body, QORMfVisuTree_var& tree) = 0;
  virtual HRESULT GetOrCreateLinearVisuTree(const QORBaseUnknown_var& body, const QORUnicodeString& view,
                                            QORMfVisuTree_var& tree) = 0;
  /// Builds and keeps the tree of a root set; for any other body, the tree of its root set.
  virtual HRESULT CreateVisuTree(const QORBaseUnknown_var& body, const QORUnicodeString& view,
                                 QORMfVisuTree_var& tree) = 0;
  /// Forgets the body's tree and builds it again.
  virtual HRESULT RecomputeVisuTree(const QORBaseUnknown_var& body, const QORUnicodeString& view,
                                    QORMfVisuTree_var& tree) = 0;
  /// Rebuilds the tree of every root set.
  virtual HRESULT RecomputeAllVisuTrees() = 0;
  /// The children that the branch of a body draws.
  virtual HRESULT GetVisualizedChildren(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var& children) = 0;
  /// For the part, what every tree draws; for an ordered set, what its tree draws.
  virtual HRESULT GetAllVisualizedChildren(const QORBaseUnknown_var& object,
                                           QORListValQORBaseUnknown_var& children) = 0;
  /// The visible children of the branch of a body.
  virtual HRESULT GetVisibleChildren(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var& children) = 0;
  /// The visible children of every branch of the body's tree.
  virtual HRESULT GetAllVisibleChildren(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var& children) = 0;
  /// The lists that the branch of a body keeps, each appended to when given.
  virtual HRESULT GetAllVisuChildren(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var** visible,
                                     QORListValQORBaseUnknown_var** visualized,
                                     QORListValQORBaseUnknown_var** mainSolids, QORListValQORBaseUnknown_var* sketches,
                                     QORListValQORBaseUnknown_var* constraints) = 0;
  /// Patches the linear tree of the body after a feature of it changed its geometry.
  virtual HRESULT ModifyGeomInLinearBody(const QORBaseUnknown_var& body, const QORBaseUnknown_var& child,
                                         QORListValQORBaseUnknown_var& toAdd,
                                         QORListValQORBaseUnknown_var& toRemove) = 0;
  /// Patches the linear tree of the body after a feature of it changed its inputs; `inputs` may be null.
  virtual HRESULT ModifyOneChildInLinearBody(const QORBaseUnknown_var& body, const QORBaseUnknown_var& child,
                                             QORListValQORBaseUnknown_var* inputs, QORListValQORBaseUnknown_var& toAdd,
                                             QORListValQORBaseUnknown_var& toRemove) = 0;
  /// Patches the linear tree of the body after a feature of it was removed.
  virtual HRESULT RemoveInLinearBody(const QORBaseUnknown_var& body, const QORBaseUnknown_var& child,
                                     QORListValQORBaseUnknown_var& toAdd, QORListValQORBaseUnknown_var& toRemove) = 0;
  /// Moves the current feature of the body's tree without rebuilding it when it can.
  virtual HRESULT LightChangeVisuTree(const QORBaseUnknown_var& body, const QORUnicodeString& view) = 0;
  /// The solid drawn for the body; S_OK and null when the body has no root set.
  virtual HRESULT GetDrawnSolid(const QORBaseUnknown_var& body, QORBaseUnknown_var& solid) = 0;
  /// The solids that every tree draws.
  virtual HRESULT GetPartDrawnSolids(QORListValQORBaseUnknown_var& solids) = 0;
  /// Records the update stamp of the root set of the body's tree.
  virtual HRESULT UpdateBranchSynchroStamp(const QORBaseUnknown_var& body) = 0;
  /// Rebuilds the trees whose root set changed since they were recorded, and those with custom
  /// visualizations.
  virtual HRESULT UpdateOutdatedVisuTrees() = 0;
  /// Rebuilds the body's branch in its tree, with the current feature taken again.
  virtual HRESULT RecomputeBranch(const QORBaseUnknown_var& body, const QORUnicodeString& view) = 0;
  /// Hands a child appended to, or removed from, a father to the father's tree.
  virtual HRESULT AppendChild(const QORBaseUnknown_var& child, const QORBaseUnknown_var& father) = 0;
  virtual HRESULT RemoveChild(const QORBaseUnknown_var& child, const QORBaseUnknown_var& father) = 0;
  /// What the body's branch in its linear tree keeps to show and to hide.
  virtual HRESULT GetFeaturesToAddOrToRemove(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var& toAdd,
                                             QORListValQORBaseUnknown_var& toRemove) = 0;
};
using QORIZviLinearVisuTreesManager_var = QORHandle<QORIZviLinearVisuTreesManager>;
