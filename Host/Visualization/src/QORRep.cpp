// Graphic representations.

#include "Host/Visualization/QORRep.h"

#include <vector>

QOR_REGISTER(QORRep);

QORRep::QORRep(QORBaseUnknown* model, QORRepKind kind, std::uint32_t id) : model_(model), kind_(kind), id_(id) {}

QORRep::~QORRep() {
  // The children this node holds last give theirs over before they go, so each frees no tree of its own.
  std::vector<QORRep_var> pending(children_.begin(), children_.end());
  children_.RemoveAll();
  while (!pending.empty()) {
    QORRep_var child = std::move(pending.back());
    pending.pop_back();
    if (child->GetReferenceCount() == 1) {
      pending.insert(pending.end(), child->children_.begin(), child->children_.end());
      child->children_.RemoveAll();
    }
  }
}

const QORTriangleMesh& QORRep::GetTriangles() const {
  if (!triangles_) {
    triangles_ = std::make_unique<QORTriangleMesh>();
    if (kind_ == QORRepKind::Geometry)
      if (QORBaseUnknown* model = model_.GetRaw())
        *triangles_ = QORTessellate(dynamic_cast<const QORGeometry*>(model->Identity()));
  }
  return *triangles_;
}

void QORRep::SetTriangles(QORTriangleMesh triangles) {
  triangles_ = std::make_unique<QORTriangleMesh>(std::move(triangles));
}

void QORRep::AddChild(QORRep* child) {
  if (child && child != this) children_.Append(QORRep_var(child));
}

QORRep* QORRep::FindNode(std::uint32_t id) {
  if (id == 0) return nullptr;
  // Walked with an explicit stack: a deep tree must not exhaust the call stack.
  std::vector<QORRep*> pending{this};
  while (!pending.empty()) {
    QORRep* node = pending.back();
    pending.pop_back();
    if (node->id_ == id) return node;
    // Pushed first to last, so that the last child is searched first.
    for (const QORRep_var& child : node->children_) pending.push_back(child.Get());
  }
  return nullptr;
}

int QORRep::CountNodes() const {
  int count = 0;
  std::vector<const QORRep*> pending{this};
  while (!pending.empty()) {
    const QORRep* node = pending.back();
    pending.pop_back();
    ++count;
    for (const QORRep_var& child : node->children_) pending.push_back(child.Get());
  }
  return count;
}
