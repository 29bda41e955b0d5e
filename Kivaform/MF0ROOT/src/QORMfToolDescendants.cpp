#include "Kivaform/MF0ROOT/QORMfToolDescendants.h"

#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/QORIShapeFeatureBody.h"
#include "Host/Modeler/QORIShapeInOutPlugs.h"
#include "Host/Modeler/QORIZVNotifier.h"
#include "Host/Modeler/QORMfAttributeNames.h"

QOR_REGISTER(QORMfToolDescendants).Kind(2).Extends("MechanicalTool").Answers<QORIMfTool>();

namespace {

/// The mode of `IAmModified` that asks for the body to be shown again.
constexpr int ShowAgain = 1;

bool IsShapeFeature(const QORISpecObject_var& child) { return static_cast<bool>(As<QORIShapeFeatureBody>(child)); }

}  // namespace

QORISpecObject_var QORMfToolDescendants::Body() { return As<QORISpecObject>(Identity()); }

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
