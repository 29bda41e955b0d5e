// The children of a feature as the tree shows them: direct and all.

#include "Kivaform/QORZvrServices/QORZvrPublicAggregatedView.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORISpecVisible.h"

namespace {
/// How a father shows a component: on its own, not at all (nor what lies below it), or only through what
/// lies below it.
enum class ChildState { Shown = 0, Hidden = 1 };

enum class Depth { Direct, All };

void AppendShownChildren(const QORISpecObject_var& feature, Depth depth, QORListValQORBaseUnknown_var& children) {
  const auto visibility = As<QORISpecChildPrivacy>(feature);
  for (const auto& component : feature->ListComponents("QORBaseUnknown")) {
    QORBaseUnknown_var child(component);
    if (!visibility) {
      children.Append(child);
      continue;
    }
    int state = static_cast<int>(ChildState::Hidden);
    if (FAILED(visibility->GetChildPrivacy(child.Get(), state))) continue;
    if (state == static_cast<int>(ChildState::Shown)) children.Append(child);
    if (depth == Depth::All && state != static_cast<int>(ChildState::Hidden))
      AppendShownChildren(component, depth, children);
  }
}

HRESULT ShownChildren(const QORBaseUnknown_var& object, Depth depth, QORListValQORBaseUnknown_var& children) {
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return E_INVALIDARG;
  AppendShownChildren(feature, depth, children);
  return S_OK;
}
}  // namespace

HRESULT QORZvrPublicAggregatedView::GetAllChildren(const QORBaseUnknown_var& object,
                                                   QORListValQORBaseUnknown_var& children) {
  return ShownChildren(object, Depth::All, children);
}

HRESULT QORZvrPublicAggregatedView::GetDirectChildren(const QORBaseUnknown_var& object,
                                                      QORListValQORBaseUnknown_var& children) {
  return ShownChildren(object, Depth::Direct, children);
}
