#pragma once
// Graphic representations: what the visualization would draw of a model object, in a tree. A node names
// its model object (its identificator), may be hidden, and carries the kind and number that a stored
// representation keeps of it: a feature node its feature's number, a geometry node the persistent tag of
// the kernel object it shows and the triangles that draw it.

#include <cstdint>
#include <memory>
#include <string>

#include "Host/Kernel/QORBodyTessellation.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

class QORRep;
using QORRep_var = QORHandle<QORRep>;
/// The nodes of a scene graph and the nodes with children are representations too: every node here may
/// have children and carries its number.
using QOR3DRep = QORRep;
using QOR3DRep_var = QORRep_var;
using QORBagRep = QORRep;

enum class QORRepKind : std::uint8_t { Other = 0, Feature = 1, Geometry = 2 };

class QORRep : public QORBaseUnknown {
  QOR_CLASS(QORRep);

 public:
  QORRep() = default;
  QORRep(QORBaseUnknown* model, QORRepKind kind, std::uint32_t id);
  QORRep(const QORRep&) = delete;
  QORRep& operator=(const QORRep&) = delete;
  /// Frees the tree below without recursion, so that a deep one does not exhaust the call stack.
  ~QORRep() override;

  /// The model object shown, or null (a node read back from a stored representation has none).
  QORBaseUnknown* GetIdentificator() const { return model_.GetRaw(); }
  QORRepKind GetKind() const { return kind_; }
  /// The number kept for the node: a feature's number or a kernel object's persistent tag; 0 for none.
  std::uint32_t GetRZLId() const { return id_; }
  int IsHidden() const { return hidden_; }
  void SetHidden(int hidden) { hidden_ = hidden ? 1 : 0; }
  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The triangles that draw a geometry node: those kept for it, or else those of its kernel object, cut
  /// on first request; empty for any other node.
  const QORTriangleMesh& GetTriangles() const;
  void SetTriangles(QORTriangleMesh triangles);

  /// The child representations; none for a leaf.
  const QORList<QORRep_var>& GetChildren() const { return children_; }
  void AddChild(QORRep* child);
  /// The node with this number in the tree below and including this one, the last children searched
  /// first; null when none. Nodes numbered 0 are never found.
  QORRep* FindNode(std::uint32_t id);
  /// The number of nodes of the tree, this one included.
  int CountNodes() const;

 private:
  QORBaseUnknown_WR model_;
  QORRepKind kind_ = QORRepKind::Other;
  std::uint32_t id_ = 0;
  int hidden_ = 0;
  std::string name_;
  mutable std::unique_ptr<QORTriangleMesh> triangles_;
  QORList<QORRep_var> children_;
};
