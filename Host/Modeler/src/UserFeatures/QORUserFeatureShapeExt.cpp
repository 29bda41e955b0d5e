// A user feature in its body's chain of shapes: the bodies in and out and their attributes in the current context.

#include "Host/Modeler/UserFeatures/QORUserFeatureShapeExt.h"

#include <unordered_set>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/UserFeatures/QORUserFeatureInstanceExt.h"
#include "Host/Runtime/QORListMembership.h"

// Lets a user feature instance act as a shape feature of its body, but only when its
// MaUdfShapeFeature attribute holds a nonzero integer. Two attributes of the instance carry the
// data: the in plug points at the shape before it, the out plug at the member that gives the
// result. Setting the input writes the in plug; the link change then comes back through
// InputLinkChanged, which passes the input to the members that start the instance's own chain.
// Queries for bodies, plugs and neighbouring shapes read these plugs afresh, as the class code
// here keeps no copy of them.
QOR_REGISTER(QORUserFeatureShapeExt)
    .Kind(2)
    .Extends(MfUserFeatureInstance)
    .AnswersWhen<QORIShapeFeatureBody>(&QORUserFeatureShapeExt::IsASolidUserFeature)
    .AnswersWhen<QORIShapeInOutPlugs>(&QORUserFeatureShapeExt::IsASolidUserFeature)
    .AnswersWhen<QORIShapeInOutAccess>(&QORUserFeatureShapeExt::IsASolidUserFeature)
    .AnswersWhen<QORIMf3DBehavior>(&QORUserFeatureShapeExt::IsASolidUserFeature)
    .AnswersWhen<QORIInputLinkListener>(&QORUserFeatureShapeExt::IsASolidUserFeature);

namespace {

// Gives an empty list rather than null when there is no attribute, so callers can iterate without
// a test.
std::unique_ptr<QORListValQORISpecAttribute_var> ListOf(const QORISpecAttribute_var& attribute) {
  auto attributes = std::make_unique<QORListValQORISpecAttribute_var>();
  if (attribute) attributes->Append(attribute);
  return attributes;
}

// Compares identities, since two handles may reach one object through different interfaces. Two
// null features are not the same: a missing source must not match a missing candidate.
bool IsSame(const QORISpecObject_var& feature, const QORISpecObject_var& other) {
  return feature && other && feature->Identity() == other->Identity();
}

/// The feature that holds the attribute a plug links to, or the feature the plug designates directly.
QORISpecObject_var PlugSourceOf(const QORISpecAttribute_var& plug) {
  if (!plug || !plug->IsValuated()) return {};
  // The linked attribute comes first because its owner is the feature sought. Without a link, the
  // object that the plug holds is itself the feature.
  if (const QORISpecAttribute_var linked = plug->GetConnectedAttribute()) return linked->GetOwner();
  return As<QORISpecObject>(plug->GetObject());
}

/// Links `plug` to the attribute, or designates the feature when there is no attribute to link to.
void ConnectPlug(const QORISpecAttribute_var& plug, const QORISpecAttribute_var& attribute,
                 const QORISpecObject_var& feature) {
  // With neither attribute nor feature the plug is unset, so passing null is how a caller clears
  // the input. A missing plug is passed over silently.
  if (!plug) return;
  if (attribute)
    plug->SetAttribute(attribute.Get());
  else if (feature)
    plug->SetObject(feature.Get());
  else
    plug->Unset();
}

/// What a feature gives out, as the plug of the shape after it links to it: its out attribute when it
/// reports one, else nothing (the feature itself is then taken in).
QORISpecAttribute_var OutputOf(const QORISpecObject_var& feature) {
  QORISpecAttribute_var out;
  // The returned status is not looked at: `out` starts null, and null already means that the
  // feature reports no attribute.
  if (const auto inOut = As<QORIShapeInOutAccess>(feature)) inOut->GetAttributeOutOnCurrentContext(out);
  return out;
}

}  // namespace

// The condition behind the five AnswersWhen registrations. A missing attribute, one without a
// value and the value 0 all give 0, and the instance then does not answer those interfaces through
// this extension.
int QORUserFeatureShapeExt::IsASolidUserFeature(QORBaseUnknown* object, const QORIID&) {
  const auto access = As<QORISpecAttrAccess>(QORBaseUnknown_var(object));
  const QORISpecAttrKey_var shape = AttributeKeyOf(access, MaUdfShapeFeature);
  return shape && access->TestAttributeValue(shape) && access->GetInteger(shape) != 0 ? 1 : 0;
}

QORISpecObject_var QORUserFeatureShapeExt::Instance() const { return As<QORISpecObject>(Identity()); }
QORISpecAttribute_var QORUserFeatureShapeExt::InPlug() const { return Instance()->GetAttribute(MaUdfShapeIn); }
QORISpecAttribute_var QORUserFeatureShapeExt::OutPlug() const { return Instance()->GetAttribute(MaUdfShapeOut); }

// Gives the member designated by the out plug, or null while the plug is missing or has no value.
// GetBodyOUT and GetFeatureOutOnCurrentContext both rest on it.
QORISpecObject_var QORUserFeatureShapeExt::GetResultOUT() {
  const QORISpecAttribute_var out = OutPlug();
  return out && out->IsValuated() ? As<QORISpecObject>(out->GetObject()) : QORISpecObject_var();
}

// Lists the out plug itself, valuated or not, and not the attribute it may link to.
std::unique_ptr<QORListValQORISpecAttribute_var> QORUserFeatureShapeExt::GetBodyOUTAttributes() {
  return ListOf(OutPlug());
}

// Reads the values of the result member, whereas GetShape reads those kept on the instance itself.
// Returns null, not an empty list, when there is no result, so callers must test the pointer.
std::unique_ptr<QORListValQORBaseUnknown_var> QORUserFeatureShapeExt::GetBodyOUT(const char* type) {
  const QORISpecObject_var result = GetResultOUT();
  return result ? result->GetImplementationValue(type) : nullptr;
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORUserFeatureShapeExt::GetShape(const char* type) {
  return Instance()->GetImplementationValue(type);
}

// A null value leaves the stored values as they are. The result is 0 in this case too, so it does
// not tell whether something was set.
int QORUserFeatureShapeExt::SetShape(const QORBaseUnknown_var& value) {
  if (!value) return 0;
  QORListValQORBaseUnknown_var values{value};
  return SetShape(&values);
}

int QORUserFeatureShapeExt::SetShape(QORListValQORBaseUnknown_var* values) {
  Instance()->SetImplementationValue(values);
  return 0;
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORUserFeatureShapeExt::GetBodyIN(const char* type) {
  const QORISpecAttribute_var in = InPlug();
  // The input must have a value before its object is read; otherwise the method returns null, as
  // GetBodyOUT does without a result.
  const QORISpecObject_var input = in && in->IsValuated() ? As<QORISpecObject>(in->GetObject()) : QORISpecObject_var();
  return input ? input->GetImplementationValue(type) : nullptr;
}

// Finds the members at the head of the inner chain. If A takes in the shape before the instance, B
// takes in A, and C has no input yet, the result is A and C; B is left out because its source A is
// in the member list. A member still linked to an earlier outside input counts as well, which lets
// a new input replace the old one.
QORListValQORISpecObject_var QORUserFeatureShapeExt::MembersTakingIn() const {
  const QORISpecObject_var instance = Instance();
  const QORListValQORISpecObject_var members = QORUserFeatureInstanceExt::ListMembers(instance);
  QORListValQORISpecObject_var taking;
  for (const QORISpecObject_var& member : members) {
    if (!As<QORIShapeFeatureBody>(member)) continue;
    // A member that takes in another member's result builds on it, not on the shape before the instance.
    const QORISpecObject_var source = PlugSourceOf(member->GetAttribute(MaResultIN));
    if (!source || !members.Locate(source)) taking.Append(member);
  }
  return taking;
}

// Passes on what the in plug points at. When the plug has no value, both `linked` and `input` are
// null and the members are handed a null feature, so that they learn of the cleared input too.
void QORUserFeatureShapeExt::HandInputOn() {
  const QORISpecAttribute_var in = InPlug();
  const QORISpecAttribute_var linked = in && in->IsValuated() ? in->GetConnectedAttribute() : QORISpecAttribute_var();
  const QORISpecObject_var input =
      in && in->IsValuated() && !linked ? As<QORISpecObject>(in->GetObject()) : QORISpecObject_var();
  for (const QORISpecObject_var& member : MembersTakingIn()) {
    // A member's input links to the shape before the instance, never to the instance's own plug: the
    // instance holds its members, so a member that took in from it would wait for itself.
    const auto shape = As<QORIShapeFeatureBody>(member);
    // The handle's type selects the overload: an attribute keeps the link at attribute level,
    // while a feature leaves the member to find the output to link to.
    if (linked)
      shape->SetBodyIN(linked);
    else
      shape->SetBodyIN(input);
  }
}

// The in plug tells the instance of its new link (InputLinkChanged), which hands it on.
int QORUserFeatureShapeExt::SetBodyIN(const QORISpecObject_var& feature) {
  // Prefers the feature's out attribute, so that the link follows whatever that feature gives out.
  // A null feature has no out attribute either, so the plug is unset.
  ConnectPlug(InPlug(), OutputOf(feature), feature);
  return 0;
}

int QORUserFeatureShapeExt::SetBodyIN(const QORISpecAttribute_var& attribute) {
  ConnectPlug(InPlug(), attribute, QORISpecObject_var());
  return 0;
}

// Both arguments are ignored: whatever the insertion place, the input already in the plug is
// handed to the members again.
HRESULT QORUserFeatureShapeExt::UpdateAfterInsertion(const QORISpecObject_var&, const QORISpecObject_var&) {
  HandInputOn();
  return S_OK;
}

HRESULT QORUserFeatureShapeExt::InputLinkChanged(QORISpecAttribute* input) {
  // Links other than the in plug's are ignored. Handing on sets the inputs of members, not this
  // plug, so the check also keeps this method from answering its own changes.
  if (input && QORISpecAttribute_var(input) == InPlug()) HandInputOn();
  return S_OK;
}

std::unique_ptr<QORListValQORISpecAttribute_var> QORUserFeatureShapeExt::GetBodyINAttributes() {
  return ListOf(InPlug());
}

// Walks the father's children from the instance outwards and returns the nearest shape that
// `joins` accepts, passing over children that are not shapes or are not connected. With the
// instance at position 3 of 5, step 1 tries 4 then 5, and step -1 tries 2 then 1. A step of 0
// would stay in place. `joins` is a plain function pointer, so its lambdas cannot capture and
// receive the extension as an argument.
QORIShapeFeatureBody_var QORUserFeatureShapeExt::Neighbour(int step, bool (*joins)(QORUserFeatureShapeExt&,
                                                                                   const QORISpecObject_var&)) {
  const QORISpecObject_var instance = Instance();
  const QORISpecObject_var father = instance->GetFather();
  const auto children = As<QORIDescendants>(father);
  if (!children) return {};
  const int count = children->GetNumberOfChildren();
  const int own = children->GetPosition(instance);
  // Positions count from 1; 0 means that the father does not list the instance, and there is then
  // no place to start from.
  if (own == 0) return {};
  for (int position = own + step; position >= 1 && position <= count; position += step) {
    const QORISpecObject_var candidate = children->GetChildAtPosition(position);
    if (As<QORIShapeFeatureBody>(candidate) && joins(*this, candidate)) return As<QORIShapeFeatureBody>(candidate);
  }
  return {};
}

QORIShapeFeatureBody_var QORUserFeatureShapeExt::GetNextShape() {
  return Neighbour(1, [](QORUserFeatureShapeExt& self, const QORISpecObject_var& candidate) {
    // A shape that takes in the instance's "ResultOUT", as the plain input of a shape feature links to a
    // feature that has one, builds on the member it gives out just as one plugged to the out plug does.
    const QORISpecAttribute_var outputs[] = {self.OutPlug(), self.Instance()->GetAttribute(MaResultOUT)};
    const auto plugs = As<QORIShapeInOutPlugs>(candidate);
    QORListValQORISpecAttribute_var in;
    if (!plugs || FAILED(plugs->GetInPlugs(in))) return false;
    for (const QORISpecAttribute_var& plug : in)
      if (const QORISpecAttribute_var linked = plug->GetConnectedAttribute())
        for (const QORISpecAttribute_var& output : outputs)
          if (output && linked == output) return true;
    return false;
  });
}

QORIShapeFeatureBody_var QORUserFeatureShapeExt::GetPreviousShape() {
  // The source must also stand before the instance under the same father; a source elsewhere gives
  // null.
  return Neighbour(-1, [](QORUserFeatureShapeExt& self, const QORISpecObject_var& candidate) {
    return IsSame(PlugSourceOf(self.InPlug()), candidate);
  });
}

namespace {
/// The chain of shapes from `start` one way, the nearest first; a shape met again ends it.
template <class Step>
QORListValQORISpecObject_var Chain(QORIShapeFeatureBody_var shape, Step step) {
  QORListValQORISpecObject_var chain;
  // The start is marked as seen at once, so a chain that leads back to it ends there and does not
  // list it. From A, with steps B, C, then B again, the result is B, C.
  std::unordered_set<QORBaseUnknown*> seen{shape ? shape->Identity() : nullptr};
  for (shape = shape ? step(shape) : shape; shape && seen.insert(shape->Identity()).second; shape = step(shape))
    chain.Append(As<QORISpecObject>(shape));
  return chain;
}
}  // namespace

// Runs from the nearest shape to the farthest, the reverse of building order. Each shape met is
// asked for its own previous shape, so shapes of other kinds follow their own rules.
QORListValQORISpecObject_var QORUserFeatureShapeExt::ListPreviousShapeFeatures() {
  return Chain(QORIShapeFeatureBody_var(this), [](const QORIShapeFeatureBody_var& s) { return s->GetPreviousShape(); });
}

QORListValQORISpecObject_var QORUserFeatureShapeExt::ListNextShapeFeatures() {
  return Chain(QORIShapeFeatureBody_var(this), [](const QORIShapeFeatureBody_var& s) { return s->GetNextShape(); });
}

// Adds to the list as the caller passed it, without emptying it first; the other plug lists below
// are filled the same way.
HRESULT QORUserFeatureShapeExt::GetInPlugs(QORListValQORISpecAttribute_var& in) {
  AppendWhenThere(in, InPlug());
  return S_OK;
}

HRESULT QORUserFeatureShapeExt::GetOutPlugs(QORListValQORISpecAttribute_var& out) {
  AppendWhenThere(out, OutPlug());
  return S_OK;
}

HRESULT QORUserFeatureShapeExt::GetInOutPlugs(QORListValQORISpecAttribute_var& in,
                                              QORListValQORISpecAttribute_var& out) {
  AppendWhenThere(in, InPlug());
  AppendWhenThere(out, OutPlug());
  return S_OK;
}

// Describes the connection from this instance to `other`: this one's out plug and the other's in
// attributes. `in` stays as passed when `other` gives no in-out access.
HRESULT QORUserFeatureShapeExt::GetInOutPlugsWith(const QORISpecObject_var& other, QORListValQORISpecAttribute_var& in,
                                                  QORListValQORISpecAttribute_var& out) {
  AppendWhenThere(out, OutPlug());
  if (const auto inOut = As<QORIShapeInOutAccess>(other)) inOut->GetAttributesInOnCurrentContext(in);
  return S_OK;
}

HRESULT QORUserFeatureShapeExt::GetFeatureInOnCurrentContext(QORISpecObject_var& feature) {
  const QORISpecAttribute_var in = InPlug();
  // Without a valuated plug, `feature` keeps the value the caller passed and the status is still
  // S_OK. GetFeatureOutOnCurrentContext differs: it overwrites with null.
  if (in && in->IsValuated()) feature = As<QORISpecObject>(in->GetObject());
  return S_OK;
}

HRESULT QORUserFeatureShapeExt::GetFeatureOutOnCurrentContext(QORISpecObject_var& feature) {
  feature = GetResultOUT();
  return S_OK;
}

HRESULT QORUserFeatureShapeExt::GetBodyInOnCurrentContext(QORHandle<QORBody>& body) {
  const auto bodies = GetBodyIN("QORBody");
  // Lists count from 1, so this is the first body. With no body the handle is left as passed,
  // still with S_OK, so callers should start from a null handle.
  if (bodies && !bodies->IsEmpty()) body = As<QORBody>((*bodies)[1]);
  return S_OK;
}

HRESULT QORUserFeatureShapeExt::GetBodyOutOnCurrentContext(QORHandle<QORBody>& body) {
  const auto bodies = GetBodyOUT("QORBody");
  if (bodies && !bodies->IsEmpty()) body = As<QORBody>((*bodies)[1]);
  return S_OK;
}

HRESULT QORUserFeatureShapeExt::GetAttributeInOnCurrentContext(QORISpecAttribute_var& attribute) {
  attribute = InPlug();
  return S_OK;
}

// OutputOf calls this when another shape is plugged after the instance, so the attribute given
// here is the one the next shape links to.
HRESULT QORUserFeatureShapeExt::GetAttributeOutOnCurrentContext(QORISpecAttribute_var& attribute) {
  attribute = OutPlug();
  return S_OK;
}

HRESULT QORUserFeatureShapeExt::GetAttributesInOnCurrentContext(QORListValQORISpecAttribute_var& attributes) {
  AppendWhenThere(attributes, InPlug());
  return S_OK;
}

HRESULT QORUserFeatureShapeExt::GetAttributesOutOnCurrentContext(QORListValQORISpecAttribute_var& attributes) {
  AppendWhenThere(attributes, OutPlug());
  return S_OK;
}
