// The children manager of a body: inserting, removing and placing its shape features, and connecting
// the last shape and the output plugs along the chain.

#include "Kivaform/MF0ROOT/QORMfToolDescendants.h"

#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"

QOR_REGISTER(QORMfToolDescendants)
    .Kind(2)
    .Base("QORMfRootDescendants")
    .Extends("MechanicalTool")
    .Answers<QORIDescendants, QORINewDescendants, QORIMfTool>();

namespace {

/// The mode of `IAmModified` that asks for the body to be shown again.
constexpr int ShowAgain = 1;
constexpr const char* kFeatureList = "_FtrList";

bool IsShapeFeature(const QORISpecObject_var& child) { return static_cast<bool>(As<QORIShapeFeatureBody>(child)); }

QORISpecObject_var PreviousShape(const QORISpecObject_var& child) {
  const auto shape = As<QORIShapeFeatureBody>(child);
  return shape ? As<QORISpecObject>(shape->GetPreviousShape()) : QORISpecObject_var();
}
QORISpecObject_var NextShape(const QORISpecObject_var& child) {
  const auto shape = As<QORIShapeFeatureBody>(child);
  return shape ? As<QORISpecObject>(shape->GetNextShape()) : QORISpecObject_var();
}

}  // namespace

QORISpecObject_var QORMfToolDescendants::Body() { return As<QORISpecObject>(Identity()); }

/// Whether an insertion left the child among this body's children: a refused one wires nothing.
bool QORMfToolDescendants::IsStoredHere(HRESULT inserted, const QORISpecObject_var& child) {
  if (inserted != S_OK || !child) return false;
  const auto father = child->GetFather();
  return father && father->Identity() == Identity();
}

// Insertions on the default family go through the family by name, so that the plugs follow.

HRESULT QORMfToolDescendants::Append(const QORISpecObject_var& child) {
  return Append(child, QORUnicodeString(kFeatureList));
}
HRESULT QORMfToolDescendants::Prepend(const QORISpecObject_var& child) {
  return Prepend(child, QORUnicodeString(kFeatureList));
}
HRESULT QORMfToolDescendants::AddChild(const QORISpecObject_var& child, int position) {
  return AddChild(child, position, QORUnicodeString(kFeatureList));
}

HRESULT QORMfToolDescendants::Append(const QORISpecObject_var& child, const QORUnicodeString& family) {
  const HRESULT inserted = QORMfRootDescendants::Append(child, family);
  if (!IsStoredHere(inserted, child)) return inserted;
  ConnectOutputPlugs(child);
  if (IsShapeFeature(child) && !PreviousShape(child)) ConnectInputPlugs(child);
  return inserted;
}

HRESULT QORMfToolDescendants::Prepend(const QORISpecObject_var& child, const QORUnicodeString& family) {
  const HRESULT inserted = QORMfRootDescendants::Prepend(child, family);
  if (IsStoredHere(inserted, child) && IsShapeFeature(child)) ConnectInputPlugs(child);
  return inserted;
}

HRESULT QORMfToolDescendants::AddChild(const QORISpecObject_var& child, int position, const QORUnicodeString& family) {
  const HRESULT inserted = QORMfRootDescendants::AddChild(child, position, family);
  if (!IsStoredHere(inserted, child) || !IsShapeFeature(child)) return inserted;
  if (!NextShape(child)) ConnectOutputPlugs(child);
  if (!PreviousShape(child)) ConnectInputPlugs(child);
  return inserted;
}

/// The neighbours of a shape feature that leaves take over the ends of the chain it held.
HRESULT QORMfToolDescendants::RemoveChild(const QORISpecObject_var& child) {
  const bool shape = IsShapeFeature(child);
  const auto previous = shape ? PreviousShape(child) : QORISpecObject_var();
  const auto next = shape ? NextShape(child) : QORISpecObject_var();
  const HRESULT removed = QORMfRootDescendants::RemoveChild(child);
  if (shape && !next && previous) ConnectOutputPlugs(previous);
  if (shape && !previous && next) ConnectInputPlugs(next);
  return removed;
}

HRESULT QORMfToolDescendants::SetPosition(const QORISpecObject_var& child, int position) {
  const HRESULT moved = QORMfRootDescendants::SetPosition(child, position);
  ConnectLastShape();
  return moved;
}

void QORMfToolDescendants::ConnectLastShape() {
  const auto body = Body();
  if (!body || !body->GetAttribute(MaResultOUT)) return;
  const auto tool = As<QORIMechanicalTool>(body);
  const auto last = tool ? tool->GetLastShapeFeature() : QORISpecObject_var();
  const auto plugs = As<QORIMfTool>(body);
  if (last && plugs) plugs->ConnectOutputPlugs(last);
}

void QORMfToolDescendants::ConnectOutputPlugs(const QORISpecObject_var& child) {
  if (!child || !IsShapeFeature(child)) return;
  QORListValQORISpecAttribute_var plugs;
  if (const auto inOut = As<QORIShapeInOutPlugs>(child)) inOut->GetOutPlugs(plugs);
  if (plugs.IsEmpty()) return TakeAsResult(child);
  const auto body = Body();
  ReferToPlug(body->GetAttribute(MaResultOUT), plugs[1]);
  for (int position = 2; position <= plugs.Size(); ++position)
    ReferToPlug(OutputNamedAs(plugs[position]), plugs[position]);
}

void QORMfToolDescendants::ConnectInputPlugs(const QORISpecObject_var& child) {
  if (!child || !IsShapeFeature(child)) return;
  const auto inOut = As<QORIShapeInOutPlugs>(child);
  if (!inOut) return;
  QORListValQORISpecAttribute_var plugs;
  inOut->GetInPlugs(plugs);
  const auto body = Body();
  for (const auto& plug : plugs) {
    const auto input = body->GetAttribute(plug->GetName().c_str());
    if (!input) continue;
    plug->SetAttribute(input.Get(), 0);
    TellModified();
  }
}

/// A shape feature without output plugs is the body's result itself.
void QORMfToolDescendants::TakeAsResult(const QORISpecObject_var& child) {
  if (const auto result = Body()->GetAttribute(MaResultOUT)) result->SetObject(child.Get(), 0);
  TellModified();
}

void QORMfToolDescendants::ReferToPlug(const QORISpecAttribute_var& bodyAttribute, const QORISpecAttribute_var& plug) {
  if (!bodyAttribute) return;
  bodyAttribute->SetAttribute(plug.Get(), 0);
  TellModified();
}

/// The body's output of the plug's name, made when the body has none yet.
QORISpecAttribute_var QORMfToolDescendants::OutputNamedAs(const QORISpecAttribute_var& plug) {
  const auto body = Body();
  const auto name = plug->GetName();
  if (const auto existing = body->GetAttribute(name.c_str())) return existing;
  body->AddAttribute(name.c_str(), QORAttr::Specobject, QORAttr::Out);
  return body->GetAttribute(name.c_str());
}

void QORMfToolDescendants::TellModified() {
  if (const auto notifier = As<QORIZVNotifier>(Identity())) notifier->IAmModified(ShowAgain);
}
