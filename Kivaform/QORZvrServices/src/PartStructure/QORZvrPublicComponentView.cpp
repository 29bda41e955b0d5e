// The children of a feature in the tree of bodies and operations: direct, first and all, without consumed
// bodies, with operand bodies and public parameters.

#include "Kivaform/QORZvrServices/QORZvrPublicComponentView.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Knowledge/QORIParmPublisher.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Kivaform/QORZvrServices/QORZvrPublicAggregatedView.h"

namespace {
/// How a father shows a component: on its own, not at all (nor what lies below it), or only through what
/// lies below it.
enum class ChildState { Shown = 0, Hidden = 1, Through = 2 };

/// The state in which the father shows a component; Hidden when the father cannot tell.
ChildState StateOf(const QORISpecChildPrivacy_var& visibility, const QORBaseUnknown_var& child) {
  int state = static_cast<int>(ChildState::Hidden);
  if (FAILED(visibility->GetChildPrivacy(child.Get(), state))) return ChildState::Hidden;
  return state == 0 ? ChildState::Shown : state == 1 ? ChildState::Hidden : ChildState::Through;
}

/// 0 when a boolean operation consumes the body, which is then shown under that operation; a body that
/// does not say counts as consumed.
int VisuStatusOf(const QORBaseUnknown_var& body) {
  const auto visu = As<QORIMechanicalVisu>(body);
  return visu ? visu->GetVisuStatus() : 0;
}

/// The boolean operation that consumes a body, or null.
QORISpecObject_var ConsumingOperationOf(const QORBaseUnknown_var& body) {
  const auto tool = As<QORIMechanicalTool>(body);
  const QORISpecObject_var operation = tool ? tool->GetBooleanOperation() : QORISpecObject_var();
  return As<QORIPrtBooleanOperation>(operation) ? operation : QORISpecObject_var();
}

/// A boolean operation shows its operand body first. Answers the body when it was appended.
QORBaseUnknown_var AppendOperandBody(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& children) {
  const auto operation = As<QORIPrtBooleanOperation>(object);
  const QORBaseUnknown_var body = operation ? operation->GetBody() : QORBaseUnknown_var();
  if (!body || VisuStatusOf(body) != 0) return {};
  children.Append(body);
  return body;
}

/// Under the part, a body that a boolean operation consumes is shown under the operation instead.
void RemoveConsumedBodies(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& children) {
  if (!As<QORIPrtPart>(object)) return;
  const QORListValQORBaseUnknown_var gathered = children;
  for (const QORBaseUnknown_var& child : gathered)
    if (ConsumingOperationOf(child) && VisuStatusOf(child) == 0) children.RemoveValue(child);
}

void AppendAllComponents(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& children) {
  const auto visibility = As<QORISpecChildPrivacy>(feature);
  for (const QORISpecObject_var& component : feature->ListComponents("QORBaseUnknown")) {
    const QORBaseUnknown_var child = component;
    if (!visibility) {
      children.Append(child);
      continue;
    }
    const ChildState state = StateOf(visibility, child);
    if (state == ChildState::Shown) children.Append(child);
    if (state != ChildState::Hidden) QORZvrPublicComponentView::GetAllChildren(child, children);
  }
}

void AppendFirstComponents(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& children) {
  const auto visibility = As<QORISpecChildPrivacy>(feature);
  for (const QORISpecObject_var& component : feature->ListComponents("QORBaseUnknown")) {
    const QORBaseUnknown_var child = component;
    const ChildState state = visibility ? StateOf(visibility, child) : ChildState::Shown;
    if (state == ChildState::Shown)
      children.Append(child);
    else if (state == ChildState::Through)
      QORZvrPublicComponentView::GetFirstDirectChildren(child, children);
  }
}
}  // namespace

HRESULT QORZvrPublicComponentView::GetAllChildren(const QORBaseUnknown_var& object,
                                                  QORListValQORBaseUnknown_var& children) {
  if (const QORBaseUnknown_var body = AppendOperandBody(object, children)) GetAllChildren(body, children);
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return E_INVALIDARG;
  AppendAllComponents(feature, children);
  RemoveConsumedBodies(object, children);
  return S_OK;
}

HRESULT QORZvrPublicComponentView::GetDirectChildren(const QORBaseUnknown_var& object,
                                                     QORListValQORBaseUnknown_var& children) {
  AppendOperandBody(object, children);
  const HRESULT status = QORZvrPublicAggregatedView::GetDirectChildren(object, children);
  RemoveConsumedBodies(object, children);
  return status;
}

HRESULT QORZvrPublicComponentView::GetFirstDirectChildren(const QORBaseUnknown_var& object,
                                                          QORListValQORBaseUnknown_var& children) {
  AppendOperandBody(object, children);
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return E_INVALIDARG;
  AppendFirstComponents(feature, children);
  AddPublicParameters(feature, children);
  RemoveConsumedBodies(object, children);
  return S_OK;
}

HRESULT QORZvrPublicComponentView::AddPublicParameters(const QORISpecObject_var& feature,
                                                       QORListValQORBaseUnknown_var& children) {
  const auto publisher = As<QORIParmPublisher>(feature);
  const auto factory = publisher ? As<QORIKnqParmFactory>(feature->GetFeatContainer()) : QORIKnqParmFactory_var();
  if (!factory) return S_OK;
  QORListValQORBaseUnknown_var collected;
  publisher->VisitChildren(factory->CreateCollector(QORIKnqParm::InterfaceName(), collected), 0);
  collected.RemoveDuplicates();
  const QORBaseUnknown_var self = feature;
  const auto visibility = As<QORISpecChildPrivacy>(feature);
  for (const QORBaseUnknown_var& parameter : collected) {
    if (children.Locate(parameter) || QORKnq_GetFather(parameter.Get()) != self) continue;
    if (visibility && StateOf(visibility, parameter) != ChildState::Shown) continue;
    children.Append(parameter);
  }
  return S_OK;
}
