// The making of movable contents from features, merged where they may travel together, the unmovable
// ones, and their checks before a move.

#include "Kivaform/QORZvrServices/QORZviMovableContentServices.h"

#include "Kivaform/QORZvrServices/QORZvrDestinationManager.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"

namespace {

/// True when the content accepts the feature where it goes; the feature is then in its list.
bool Accepts(QORZviMovableContent& content, const QORBaseUnknown_var& feature, bool checkDestination) {
  if (checkDestination) {
    QORListValQORBaseUnknown_var candidates;
    content.GetMovableList(candidates);
    candidates.Append(feature);
    QORZviDestination destination;
    content.GetDestination(destination);
    QORZvrDestinationManager manager;
    if (manager.CanBeAggregated(candidates, destination) != S_OK) return false;
  }
  return content.AddToMovableList({feature}) != E_FAIL;
}

}  // namespace

HRESULT QORZviMovableContentServices::CreateMovableContent(const QORBaseUnknown_var& feature,
                                                           const QORZviDestination* destination,
                                                           QORZviMovableContent_var& content) {
  content = {};
  if (!feature) return E_FAIL;
  const auto spec = As<QORISpecObject>(feature);
  const QORISpecObject_var father = spec ? spec->GetFather() : QORISpecObject_var();
  std::unique_ptr<QORZviMovableContent> parent;
  if (father)
    parent = std::make_unique<QORZviMovableContent>(QORListValQORBaseUnknown_var{father}, nullptr, nullptr, nullptr);
  content = QORMake<QORZviMovableContent>(QORListValQORBaseUnknown_var{feature}, parent.get(), nullptr, destination);
  return content ? S_OK : E_FAIL;
}

HRESULT QORZviMovableContentServices::CreateMerged(const QORListValQORBaseUnknown_var& features,
                                                   const QORZviDestination* destination, bool checkDestination,
                                                   QORListValQORZviMovableContent_var& contents) {
  contents.RemoveAll();
  if (features.IsEmpty()) return E_FAIL;
  QORZviMovableContent_var first;
  if (FAILED(CreateMovableContent(features[1], destination, first))) return E_FAIL;
  contents.Append(first);
  for (int index = 2; index <= features.Size(); ++index) {
    const QORBaseUnknown_var& feature = features[index];
    if (!feature) continue;
    bool accepted = false;
    for (auto& content : contents) {
      accepted = Accepts(*content, feature, checkDestination);
      if (accepted) break;
    }
    if (accepted) continue;
    QORZviMovableContent_var own;
    if (SUCCEEDED(CreateMovableContent(feature, destination, own))) contents.Append(own);
  }
  return contents.IsEmpty() ? E_FAIL : S_OK;
}

HRESULT QORZviMovableContentServices::CreateMovableContents(const QORListValQORBaseUnknown_var& features,
                                                            const QORZviDestination* destination,
                                                            QORListValQORZviMovableContent_var& contents) {
  return CreateMerged(features, destination, true, contents);
}

HRESULT QORZviMovableContentServices::CreateMovableContents(const QORListValQORISpecObject_var& features,
                                                            const QORZviDestination* destination,
                                                            QORListValQORZviMovableContent_var& contents) {
  QORListValQORBaseUnknown_var objects;
  for (const auto& feature : features) objects.Append(feature);
  return CreateMerged(objects, destination, false, contents);
}

HRESULT QORZviMovableContentServices::ResetMovableContents(QORListValQORZviMovableContent_var& contents) {
  bool released = false;
  for (const auto& content : contents) released = released || content;
  contents.RemoveAll();
  return released ? S_OK : E_FAIL;
}

bool QORZviMovableContentServices::IsUnmovable(const QORBaseUnknown_var& object) {
  return QORZvrSetServices::IsAPrivateSet(object) == S_OK || QORZvrTypeServices::IsAnAnnotation(object) == S_OK ||
         QORZvrTypeServices::IsAKnowledgeElement(object) == S_OK ||
         QORZvrTypeServices::IsAFunctionalElement(object) == S_OK;
}

HRESULT QORZviMovableContentServices::ValidateDirectParents(const QORListValQORZviMovableContent_var& contents) {
  HRESULT result = E_FAIL;
  for (const auto& content : contents) {
    if (!content) continue;
    result = S_OK;
    const QORZviMovableContent* parent = nullptr;
    content->GetDirectParent(parent);
    QORListValQORBaseUnknown_var parentFeatures;
    if (parent) parent->GetMovableList(parentFeatures);
    if (parentFeatures.IsEmpty()) continue;
    for (QORBaseUnknown_var object = parentFeatures[1]; object; object = QORZvrSetServices::GetFederator(object))
      if (IsUnmovable(object)) return E_FAIL;
  }
  return result;
}

HRESULT QORZviMovableContentServices::ValidateMovableLists(const QORListValQORZviMovableContent_var& contents) {
  HRESULT result = E_FAIL;
  for (const auto& content : contents) {
    if (!content) continue;
    QORListValQORBaseUnknown_var features;
    content->GetMovableList(features);
    for (const auto& feature : features)
      if (IsUnmovable(feature)) return E_FAIL;
    result = S_OK;
  }
  return result;
}

HRESULT QORZviMovableContentServices::ValidateMovableContents(const QORListValQORZviMovableContent_var& contents) {
  const HRESULT parents = ValidateDirectParents(contents);
  return parents == S_OK ? ValidateMovableLists(contents) : parents;
}
