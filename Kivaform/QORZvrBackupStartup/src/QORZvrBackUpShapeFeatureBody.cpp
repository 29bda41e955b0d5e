// The place of a back-up shape feature in the chain of shapes of its body: its body in, its result out, their
// attributes, polarity and bounding plane, and its extraction from the procedural view.

#include "Kivaform/QORZvrBackupStartup/QORZvrBackUpShapeFeatureBody.h"

#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Kivaform/QORZvrBackupStartup/QORZvrBackUp.h"

QOR_REGISTER(QORZvrBackUpShapeFeatureBody)
    .Kind(3)
    .Base("QORBaseUnknown")
    .Component("Kivaform")
    .Extends("FeatureBackUpGeoElem3D")
    .AnswersWhen<QORIPrtProceduralView>(QORZvrShapeFeatureBodyPreCond)
    .AnswersWhen<QORIShapeFeatureBody>(QORZvrShapeFeatureBodyPreCond)
    .AnswersWhen<QORIShapeFeatureProperties>(QORZvrShapeFeatureBodyPreCond);

namespace {

QORBaseUnknown_var Self(QORBaseUnknown* identity) { return QORBaseUnknown_var(identity); }

/// One attribute in a new list, null (no list) when there is none.
std::unique_ptr<QORListValQORISpecAttribute_var> ListOf(const QORISpecAttribute_var& attribute) {
  if (!attribute) return nullptr;
  auto attributes = std::make_unique<QORListValQORISpecAttribute_var>();
  attributes->Append(attribute);
  return attributes;
}

/// Links the in attribute of `access` to the attribute that `owner` holds under that key's name.
void LinkInTo(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& in, const QORISpecAttrAccess_var& owner,
              const QORISpecAttrKey_var& target) {
  access->SetLinkedAttribute(in, owner->GetAttribute(target).Get(), 0);
}

}  // namespace

QORISpecObject_var QORZvrBackUpShapeFeatureBody::GetResultOUT() {
  const QORBaseUnknown_var self = Self(Identity());
  const QORISpecAttrKey_var out = QORZvrBackUp::GetOutAttribute(self);
  if (!out) {
    unsigned char isShape = 0;
    return QORZvrBackUp::IsAnUDF(self, isShape, nullptr) == S_OK ? Feature() : QORISpecObject_var();
  }
  return Access()->GetSpecObject(out, 0);
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORZvrBackUpShapeFeatureBody::GetBodyIN(const char* type) {
  const auto access = Access();
  const QORISpecAttrKey_var in = QORZvrBackUp::GetInAttribute(Self(Identity()));
  if (!access || !in || !access->TestAttributeValue(in)) return nullptr;
  const QORISpecObject_var input = access->GetSpecObject(in, 0);
  return input ? input->GetImplementationValue(type) : nullptr;
}

std::unique_ptr<QORListValQORISpecAttribute_var> QORZvrBackUpShapeFeatureBody::GetBodyINAttributes() {
  const QORISpecAttrKey_var in = QORZvrBackUp::GetInAttribute(Self(Identity()));
  return in ? ListOf(As<QORISpecAttribute>(in)) : nullptr;
}

std::unique_ptr<QORListValQORISpecAttribute_var> QORZvrBackUpShapeFeatureBody::GetBodyOUTAttributes() {
  const auto feature = Feature();
  const QORISpecAttrKey_var out = QORZvrBackUp::GetOutAttribute(Self(Identity()));
  if (!feature || !out) return nullptr;
  return ListOf(feature->GetAttribute(out->GetName().CastToCharPtr()));
}

int QORZvrBackUpShapeFeatureBody::SetBodyIN(const QORISpecAttribute_var& attribute) {
  const auto access = Access();
  if (!access) return 0;
  const QORISpecAttrKey_var in = QORZvrBackUp::GetInAttribute(Self(Identity()));
  if (!attribute) {
    access->UnsetAttributeValue(in);
    return 0;
  }
  const auto owner = As<QORISpecAttrAccess>(attribute->GetOwner());
  if (!owner) return 0;
  LinkInTo(access, in, owner, owner->GetAttrKey(attribute->GetName().c_str()));
  return 0;
}

int QORZvrBackUpShapeFeatureBody::SetBodyIN(const QORISpecObject_var& feature) {
  const auto access = Access();
  if (!access) return 0;
  const QORISpecAttrKey_var in = QORZvrBackUp::GetInAttribute(Self(Identity()));
  if (!feature) {
    access->UnsetAttributeValue(in);
    return 0;
  }
  const auto inOut = As<QORIShapeInOutAccess>(feature);
  if (!inOut) {
    access->SetSpecObject(in, feature.Get(), 0);
    return 0;
  }
  // Whatever the feature reports as its out attribute, under any name; a null one raises the null-handle
  // error, as a feature that reports an out plug it does not have is broken.
  QORISpecAttribute_var out;
  if (FAILED(inOut->GetAttributeOutOnCurrentContext(out))) return 0;
  const auto owner = As<QORISpecAttrAccess>(feature);
  const QORISpecAttrKey_var target = owner->GetAttrKey(out->GetName().c_str());
  if (!target) return 0;
  LinkInTo(access, in, owner, target);
  return 0;
}

QORUnicodeString QORZvrBackUpShapeFeatureBody::GetPolarity() const {
  const auto access = As<QORISpecAttrAccess>(Self(Identity()));
  const QORISpecAttrKey_var polarity = AttributeKeyOf(access, "Polarity");
  return polarity ? access->GetString(polarity, 0) : QORUnicodeString("None");
}

QORMathPlane QORZvrBackUpShapeFeatureBody::GetBoundingPlane(QORUnicodeString&) const {
  return QORMathPlane(QORMathPoint(0, 0, 0), QORMathDirection(0, 0, 1));
}

void QORZvrBackUpShapeFeatureBody::ExtractFromProceduralView() {
  // The feature after this one takes in the one before it: unlike a solid, which leaves it without input.
  const QORIShapeFeatureBody_var previous = GetPreviousShape();
  const QORIShapeFeatureBody_var next = GetNextShape();
  if (!next) return;
  next->SetBodyIN(As<QORISpecObject>(previous));
  const auto feature = Feature();
  const QORISpecObject_var father = feature ? feature->GetFather() : QORISpecObject_var();
  if (const auto tool = As<QORIMfTool>(father)) tool->ConnectInputPlugs(As<QORISpecObject>(next));
}
