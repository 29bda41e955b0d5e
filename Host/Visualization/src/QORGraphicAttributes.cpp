// Graphic attributes of drawn objects, read from a scene graph.

#include <vector>

#include "Host/Visualization/QORIZviExportVisProperties.h"

void QORGraphicAttributeSet::SetColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) {
  red_ = red;
  green_ = green;
  blue_ = blue;
  alpha_ = alpha;
}

void QORGraphicAttributeSet::GetColor(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue,
                                      std::uint8_t& alpha) const {
  red = red_;
  green = green_;
  blue = blue_;
  alpha = alpha_;
}

namespace {

/// A node met by the search, with what lies above it.
struct Visit {
  QOR3DRep* node;
  bool hidden;
  QOR3DRep* feature;
};

bool Matches(const QOR3DRep& node, std::uint32_t tag) {
  return node.GetKind() == QORRepKind::Geometry && node.GetRZLId() == tag;
}

}  // namespace

HRESULT GetGraphicAttributeFromSceneGraph(std::uint32_t tag, int searchMode, QOR3DRep* node,
                                          QORGraphicAttributeSet& attributes, int& hidden, QOR3DRep*& found,
                                          QOR3DRep*& feature) {
  if (!node || tag == 0) return E_INVALIDARG;
  // Depth first, children in order, without recursion: a scene graph may be deep.
  std::vector<Visit> pending{{node, node->IsHidden() != 0, nullptr}};
  while (!pending.empty()) {
    const Visit visit = pending.back();
    pending.pop_back();
    if (Matches(*visit.node, tag)) {
      attributes.SetShown(visit.hidden ? 0 : 1);
      hidden = visit.hidden ? 1 : 0;
      found = visit.node;
      feature = visit.feature;
      return S_OK;
    }
    if (searchMode != 2) continue;
    QOR3DRep* above = visit.node->GetKind() == QORRepKind::Feature ? visit.node : visit.feature;
    const auto& children = visit.node->GetChildren();
    for (int position = children.Size(); position >= 1; --position) {
      QOR3DRep* child = children[position].Get();
      if (child) pending.push_back({child, visit.hidden || child->IsHidden() != 0, above});
    }
  }
  return E_FAIL;
}
