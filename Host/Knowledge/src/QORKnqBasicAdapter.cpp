// The knowledge publisher of a feature: its children and the parameters it publishes.

#include "Host/Knowledge/QORKnqBasicAdapter.h"

#include "Host/Documents/QORIContainer.h"

#include "Host/Knowledge/QORKnqPublishedParms.h"
#include "Host/Knowledge/QORKnqStoppingVisitor.h"
#include "Host/Runtime/QORAnswerer.h"

QOR_REGISTER(QORKnqBasicAdapter).Kind(2).Extends("QORSpecObject").Answers<QORIParmPublisher>();

QOR_REGISTER(QORKnqStoppingVisitor).Answers<QORIVisitor>();

// The first negative answer is returned unchanged; later visits get E_FAIL without reaching the
// wrapped visitor. S_FALSE is not negative, so it lets the walk go on.
HRESULT QORKnqStoppingVisitor::Visit(const QORBaseUnknown_var& object) {
  if (stopped_) return E_FAIL;
  const HRESULT answer = visitor_->Visit(object);
  if (answer < 0) stopped_ = true;
  return answer;
}

// The visitor must not be null, as it is dereferenced at once; VisitChildren tests it first.
QORHandle<QORKnqStoppingVisitor> QORKnqStoppingVisitor::Over(const QORIVisitor_var& visitor) {
  QORHandle<QORKnqStoppingVisitor> watch(dynamic_cast<QORKnqStoppingVisitor*>(visitor->Identity()));
  return watch ? watch : QORMake<QORKnqStoppingVisitor>(visitor);
}

// With a null key, PublishedFeatures falls back to the feature's components, and Append and
// RemoveChild ignore anything that is not a parameter.
QORISpecAttrKey_var QORKnqBasicAdapter::CompAttrKey() { return {}; }

QORListValQORISpecObject_var QORKnqBasicAdapter::PublishedFeatures() {
  const auto feature = As<QORISpecObject>(Identity());
  if (!feature) return {};
  const QORISpecAttrKey_var key = CompAttrKey();
  if (!key) return feature->ListComponents(QORISpecObject::InterfaceName());
  QORListValQORISpecObject_var features;
  const auto access = As<QORISpecAttrAccess>(Identity());
  // List positions count from 1, and empty links are dropped: a list of size 3 whose second link
  // is empty gives two features.
  for (int index = 1; index <= access->GetListSize(key); ++index)
    if (QORISpecObject_var child = access->GetSpecObject(key, index)) features.Append(child);
  return features;
}

void QORKnqBasicAdapter::Append(const QORBaseUnknown_var& child) {
  if (const auto parameter = As<QORIKnqParm>(child)) {
    QORKnqPublishedParms::Publish(Identity(), parameter);
    return;
  }
  const QORISpecAttrKey_var key = CompAttrKey();
  if (!key || !As<QORISpecObject>(child)) return;
  const auto access = As<QORISpecAttrAccess>(Identity());
  // Looking the child up first keeps it from being listed twice.
  if (!access->LocateSpecObject(key, child.Get())) access->SetSpecObject(key, child.Get(), 0);
}

void QORKnqBasicAdapter::RemoveChild(const QORBaseUnknown_var& child) {
  if (const auto parameter = As<QORIKnqParm>(child)) {
    QORKnqPublishedParms::Withdraw(Identity(), parameter);
    return;
  }
  const QORISpecAttrKey_var key = CompAttrKey();
  if (!key || !child) return;
  const auto access = As<QORISpecAttrAccess>(Identity());
  // Position 0 means the child is not in the list, and then nothing is unset.
  if (const int position = access->LocateSpecObject(key, child.Get())) access->UnsetAttributeValue(key, position);
}

void QORKnqBasicAdapter::GetDirectChildren(const char* interfaceName, QORListValQORISpecObject_var& children) {
  for (const QORISpecObject_var& child : PublishedFeatures())
    if (Answers(child, interfaceName)) children.Append(child);
}

// Goes depth first, each child before its own descendants. A child that does not answer the
// interface is left out but still descended into, so a match below it is found.
void QORKnqBasicAdapter::GetAllChildren(const char* interfaceName, QORListValQORISpecObject_var& children) {
  for (const QORISpecObject_var& child : PublishedFeatures()) {
    if (Answers(child, interfaceName)) children.Append(child);
    if (const auto publisher = As<QORIParmPublisher>(child)) publisher->GetAllChildren(interfaceName, children);
  }
}

QORBaseUnknown_var QORKnqBasicAdapter::GetContainer() {
  const auto feature = As<QORISpecObject>(Identity());
  if (!feature) return {};
  return feature->GetFeatContainer();
}

// Features come first, each followed by its own subtree when recursive is set, and this feature's
// published parameters come last.
void QORKnqBasicAdapter::VisitChildren(const QORIVisitor_var& visitor, int recursive) {
  if (!visitor) return;
  const auto watch = QORKnqStoppingVisitor::Over(visitor);
  const auto shared = As<QORIVisitor>(watch);
  for (const QORISpecObject_var& child : PublishedFeatures()) {
    if (shared->Visit(child) < 0) return;
    // The shared watch is handed down rather than the original visitor, so that Over recognises it
    // below and the whole walk has a single stopped state.
    if (recursive)
      if (const auto publisher = As<QORIParmPublisher>(child)) publisher->VisitChildren(shared, 1);
    // The nested VisitChildren returns nothing, so the watch is the only way to learn that a visit
    // deeper down ended the walk.
    if (watch->Stopped()) return;
  }
  for (const QORBaseUnknown_var& parameter : QORKnqPublishedParms::List(Identity()))
    if (shared->Visit(parameter) < 0) return;
}

// Looks only at this feature's published parameters, not at its child features, and the visitor's
// answers do not stop the loop.
void QORKnqBasicAdapter::FindInstances(const QORIInstancesVisitor_var& visitor) {
  if (!visitor) return;
  for (const QORBaseUnknown_var& parameter : QORKnqPublishedParms::List(Identity()))
    if (const auto instance = As<QORIInstance>(parameter)) visitor->Visit(instance);
}
