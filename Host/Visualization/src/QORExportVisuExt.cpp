// The host's exported visualization.

#include "Host/Visualization/QORExportVisuExt.h"

#include <vector>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORViews.h"

QOR_REGISTER(QORExportVisuExt).Kind(2).Extends("QORSpecObject").Answers<QORIZviExportVisu>();

std::uint32_t QORExportVisuExt::NumberOf(QORBaseUnknown* object) {
  const auto feature = As<QORISpecObject>(object);
  return feature ? static_cast<std::uint32_t>(feature->GetUniqueIdentifier()) : 0;
}

QORRep_var QORExportVisuExt::MakeNode(QORBaseUnknown* object) {
  QORRep_var node;
  if (auto* geometry = dynamic_cast<QORGeometry*>(object->Identity()))
    node = QORMake<QORRep>(object, QORRepKind::Geometry, geometry->GetTag());
  else
    node = QORMake<QORRep>(object, QORRepKind::Feature, NumberOf(object));
  node->SetName(object->IsA());
  if (const auto properties = As<QORIVisProperties>(object)) {
    QORVisPropertiesValues values;
    QORShowAttribut show = QORShowAttr;
    if (properties->GetPropertiesAtt(values, QORVPShow, QORVPGlobalType) == S_OK && values.GetShow(show) == 0)
      node->SetHidden(show != QORShowAttr);
  }
  return node;
}

HRESULT QORExportVisuExt::PrepareExport(int level) {
  root_ = nullptr;
  QORBaseUnknown* object = GetImpl(0);
  if (!object || level < 1) return E_INVALIDARG;
  // Bit 4 of the level is the caller's; the depth is in the low bits.
  const int depth = (level & ~4) >= 2 ? -1 : 1;
  root_ = MakeNode(object);
  exporting_ = 1;
  struct Pending {
    QORRep* node;
    int depth;
  };
  std::vector<Pending> pending{{root_.Get(), 0}};
  std::unordered_set<const QORBaseUnknown*> seen{object->Identity()};
  const QORUnicodeString view = QORGetCurrentViewName();
  while (!pending.empty()) {
    const Pending item = pending.back();
    pending.pop_back();
    if (depth >= 0 && item.depth >= depth) continue;
    const auto children = As<QORIVisuChildren>(item.node->GetIdentificator());
    if (!children) continue;
    QORListValQORBaseUnknown_var before, after;
    if (FAILED(children->GetChildrenToVisualizeBeforeAndAfterMyRep(view, before, after))) continue;
    before.Append(after);
    for (const QORBaseUnknown_var& child : before) {
      // An object shown under two fathers, or under itself, is drawn once.
      if (!child || !seen.insert(child->Identity()).second) continue;
      QORRep_var node = MakeNode(child.Get());
      item.node->AddChild(node.Get());
      pending.push_back({node.Get(), item.depth + 1});
    }
  }
  return S_OK;
}

HRESULT QORExportVisuExt::EndExport() {
  root_ = nullptr;
  exporting_ = 0;
  return S_OK;
}
