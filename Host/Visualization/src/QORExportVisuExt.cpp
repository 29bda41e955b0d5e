// The host's exported visualization.

#include "Host/Visualization/QORExportVisuExt.h"

#include <vector>

#include "Host/Visualization/QORExtIVisu.h"
#include "Host/Visualization/QORViews.h"

QOR_REGISTER(QORExportVisuExt).Kind(2).Extends("QORSpecObject").Answers<QORIZviExportVisu>();

namespace {

/// The same node, without children.
QORRep_var CopyOfNode(const QORRep& node) {
  auto copy = QORMake<QORRep>(node.GetIdentificator(), node.GetKind(), node.GetRZLId());
  copy->SetName(node.GetName());
  copy->SetHidden(node.IsHidden());
  return copy;
}

/// The node and its children, without what lies below them.
QORRep_var FirstLevelOf(const QORRep& node) {
  QORRep_var copy = CopyOfNode(node);
  for (const QORRep_var& child : node.GetChildren())
    if (child) copy->AddChild(CopyOfNode(*child).Get());
  return copy;
}

}  // namespace

HRESULT QORExportVisuExt::PrepareExport(int level) {
  root_ = nullptr;
  QORBaseUnknown* object = GetImpl(0);
  if (!object || level < 1) return E_INVALIDARG;
  // Bit 4 of the level is the caller's; the depth is in the low bits.
  const bool everyLevel = (level & ~4) >= 2;
  exporting_ = 1;
  if (const auto visu = As<QORI3DGeoVisu>(object)) {
    // The export shows the object as it stands, whatever a representation built before showed.
    visu->SetRepNotUpToDate();
    if (const QORRep_var shown = visu->GetRep()) {
      root_ = everyLevel ? shown : FirstLevelOf(*shown);
      return S_OK;
    }
  }
  root_ = ShownAround(object, everyLevel);
  return S_OK;
}

QORRep_var QORExportVisuExt::ShownAround(QORBaseUnknown* object, bool everyLevel) {
  QORRep_var root = QORExtIVisu::MakeNode(object);
  struct Pending {
    QORRep* node;
    int depth;
  };
  std::vector<Pending> pending{{root.Get(), 0}};
  std::unordered_set<const QORBaseUnknown*> seen{object->Identity()};
  const QORUnicodeString view = QORGetCurrentViewName();
  while (!pending.empty()) {
    const Pending item = pending.back();
    pending.pop_back();
    if (!everyLevel && item.depth >= 1) continue;
    const auto children = As<QORIVisuChildren>(item.node->GetIdentificator());
    if (!children) continue;
    QORListValQORBaseUnknown_var before, after;
    if (FAILED(children->GetChildrenToVisualizeBeforeAndAfterMyRep(view, before, after))) continue;
    before.Append(after);
    for (const QORBaseUnknown_var& child : before) {
      // An object shown under two fathers, or under itself, is drawn once.
      if (!child || !seen.insert(child->Identity()).second) continue;
      QORRep_var node = QORExtIVisu::MakeNode(child.Get());
      item.node->AddChild(node.Get());
      pending.push_back({node.Get(), item.depth + 1});
    }
  }
  return root;
}

HRESULT QORExportVisuExt::EndExport() {
  root_ = nullptr;
  exporting_ = 0;
  return S_OK;
}
