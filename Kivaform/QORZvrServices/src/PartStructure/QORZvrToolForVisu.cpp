// The entry points into the part's visualization services: visible children and absorption in linear
// bodies, the graphic-properties parent, and the inputs and tools kept out of the view.

#include "Kivaform/QORZvrServices/QORZvrToolForVisu.h"

#include <utility>
#include <vector>

#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

constexpr const char* kHybridBody = "HybridBody";
/// The set status under which an ordered geometrical set is recognised.
constexpr QORZviSetStatus kAnyOGS = 1;

/// Creates the services, gives them to `call` and releases them, also when `call` throws (as the walks do on a
/// feature that two fathers aggregate); E_FAIL when they cannot be created.
template <class Call>
HRESULT WithServices(Call&& call) {
  QORIZviServicesForVisu_var services;
  if (FAILED(QORZviServicesForVisuFactory::CreateZvrServicesForVisuFactory(services)) || !services) return E_FAIL;
  return std::forward<Call>(call)(*services);
}

bool IsAHybridBody(QORBaseUnknown* object) {
  QORBaseUnknown* implementation = object ? object->GetImpl() : nullptr;
  return implementation && implementation->IsAKindOf(kHybridBody);
}

bool IsAnOGS(const QORISpecObject_var& feature) { return QORZvrSetServices::IsAnOGS(feature, kAnyOGS) == S_OK; }

/// The father of the path's leaf, when it is an ordered geometrical set.
QORISpecObject_var OrderedSetAboveLeaf(const QORPathElement& path) {
  QORPathElement copy(path);
  copy.InitToLeafElement();
  copy.NextFatherElement();
  QORISpecObject_var father = As<QORISpecObject>(copy.NextFatherElement());
  if (!father || !IsAnOGS(father)) return {};
  return father;
}

/// The ordered sets and hybrid bodies from the tool's father up to `set`, the tool's father first.
std::vector<QORISpecObject_var> NonRepresentedAncestors(const QORISpecObject_var& tool, const QORISpecObject_var& set) {
  std::vector<QORISpecObject_var> collected;
  for (QORISpecObject_var ancestor = tool->GetFather(); ancestor; ancestor = ancestor->GetFather()) {
    if (IsAnOGS(ancestor) || IsAHybridBody(ancestor.Get())) collected.push_back(ancestor);
    if (ancestor->IsEqual(set.Get())) break;
  }
  return collected;
}

}  // namespace

HRESULT QORZvrToolForVisu::GetVisuParent(const QORBaseUnknown* object, QORISpecObject_var& parent,
                                         const QORUnicodeString& view, QORPathElement* path) {
  return WithServices(
      [&](QORIZviServicesForVisu& services) { return services.GetVisuParent(object, parent, view, path); });
}

HRESULT QORZvrToolForVisu::GetGraphicPropertiesParent(const QORBaseUnknown* object, QORISpecObject_var& parent,
                                                      const QORUnicodeString& view, QORPathElement* path) {
  return WithServices([&](QORIZviServicesForVisu& services) {
    return services.GetGraphicPropertiesParent(object, parent, view, path);
  });
}

HRESULT QORZvrToolForVisu::GetVisibleChildrenInLinearBody(
    const QORBaseUnknown_var& body, std::unique_ptr<QORListValQORBaseUnknown_var>& children,
    const QORUnicodeString& view, QORZvrBuildRepMode mode, std::unique_ptr<QORListValQORBaseUnknown_var>* solids,
    std::unique_ptr<QORListValQORBaseUnknown_var>* all, QORListValQORBaseUnknown_var* annotations,
    QORListValQORBaseUnknown_var* sketches, const QORBaseUnknown_var& current) {
  return WithServices([&](QORIZviServicesForVisu& services) {
    services.SetBuildRepMode(mode);
    return services.GetVisibleChildrenInLinearBody(body, children, view, solids, all, annotations, sketches, current);
  });
}

HRESULT QORZvrToolForVisu::GetVisuChildren(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& children,
                                           const QORUnicodeString& view, int option) {
  return WithServices(
      [&](QORIZviServicesForVisu& services) { return services.GetVisibleChildren(object, children, view, option); });
}

HRESULT QORZvrToolForVisu::GetVisuChildrenForRootLinearBody(const QORBaseUnknown_var& body,
                                                            QORListValQORBaseUnknown_var& children,
                                                            const QORUnicodeString& view, int option, int mode) {
  return WithServices([&](QORIZviServicesForVisu& services) {
    return services.GetVisuChildrenForRootLinearBody(body, children, view, option, mode);
  });
}

HRESULT QORZvrToolForVisu::FindInputsToRemoveFromVisualization(const QORBaseUnknown_var& feature,
                                                               QORListValQORBaseUnknown_var& inputs, int option) {
  return WithServices([&](QORIZviServicesForVisu& services) {
    return services.FindInputsToRemoveFromVisualization(feature, inputs, option);
  });
}

HRESULT QORZvrToolForVisu::CheckCurrentInLinearBody(const QORBaseUnknown_var& object, QORBaseUnknown_var& current,
                                                    const QORBaseUnknown_var& body,
                                                    QORListValQORBaseUnknown_var* objects,
                                                    const QORUnicodeString& view) {
  return WithServices([&](QORIZviServicesForVisu& services) {
    return services.CheckCurrentInLinearBody(object, current, body, objects, view);
  });
}

HRESULT QORZvrToolForVisu::GetVisuAbsorption(const QORBaseUnknown_var& object,
                                             std::unique_ptr<QORListValQORBaseUnknown_var>& absorbed) {
  return WithServices([&](QORIZviServicesForVisu& services) { return services.GetVisuAbsorption(object, absorbed); });
}

HRESULT QORZvrToolForVisu::SelectCurrentBodyChildren(const QORBaseUnknown_var& body, const QORBaseUnknown_var& object,
                                                     QORListValQORBaseUnknown_var* children, int option,
                                                     const QORUnicodeString& view, unsigned char& selected) {
  return WithServices([&](QORIZviServicesForVisu& services) {
    return services.SelectCurrentBodyChildren(body, object, children, option, view, selected);
  });
}

HRESULT QORZvrToolForVisu::FillPathElementWithNonRepresentedTool(const QORBaseUnknown_var& tool, QORPathElement& path) {
  if (!tool) return E_FAIL;
  if (!IsAHybridBody(tool.Get())) return S_OK;
  const QORISpecObject_var set = OrderedSetAboveLeaf(path);
  const QORISpecObject_var toolFeature = As<QORISpecObject>(tool);
  if (!set || !toolFeature) return S_OK;
  const std::vector<QORISpecObject_var> collected = NonRepresentedAncestors(toolFeature, set);
  for (auto element = collected.rbegin(); element != collected.rend(); ++element)
    path.AddChildElement(element->Get()->Identity());
  return S_OK;
}
