// The geometrical element base: its registration, its implementation value and results, its B-rep
// features and family.

#include "Kivaform/MF0GEOM/QORMfGeometricalElement.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

// Answers what a geometrical element holds by querying the objects associated with its scope: the
// implementation value lists those that answer an interface, and the body and geometry results are
// the first entry of that list. B-rep features come instead from an impact analysis of the
// element, filtered by interface name, and are appended to the family built by the mechanical
// feature. The HRESULT forms of the body and B-rep queries wrap the throwing forms and turn a
// QORThrown into E_FAIL. Geometrical type, characteristic points and directions have neutral
// defaults here.
QOR_REGISTER(QORMfGeometricalElement)
    .Kind(2)
    .Base("QORMfGeom")
    .Extends("GeometricalElement")
    .Answers<QORISpecObject, QORISpecUpdate, LifeCycleObject, QORIMechanicalFeature, QORIZviMechanicalFeature,
             QORIMfGeom, QORIGeometricalElement, QORIMfScopeAccess, QORIZviUseGeometricalElement>();

namespace {

constexpr const char* kBRepInterface = "QORIMfBRep";

/// The first object of the feature's implementation value for that type; empty when there is none.
template <class T>
QORHandle<T> FirstValue(QORISpecObject& feature) {
  const std::unique_ptr<QORListValQORBaseUnknown_var> values = feature.GetImplementationValue(T::InterfaceName());
  // Null and empty lists both mean "nothing found" and give an empty handle; positions count from
  // 1, so [1] is the first entry.
  if (!values || values->Size() < 1) return {};
  return QORMfKernelCast<T>((*values)[1]);
}

}  // namespace

QORMfGeometricalElement::QORMfGeometricalElement() = default;
QORMfGeometricalElement::~QORMfGeometricalElement() = default;

QORISpecObject_var QORMfGeometricalElement::Spec() {
  return QORISpecObject_var(static_cast<QORISpecObject*>(static_cast<QORMfMechanicalFeature*>(this)));
}

// Gives null without a scope or associated objects, but an empty list when objects exist and none
// answers the type. Objects that don't answer are skipped, so with three objects of which the
// second is silent, the third lands at position 2.
std::unique_ptr<QORListValQORBaseUnknown_var> QORMfGeometricalElement::GetImplementationValue(const char* typeName) {
  const auto element = As<QORIGeometricalElement>(static_cast<QORMfMechanicalFeature*>(this));
  QORBrpScope* scope = element ? element->GetScope() : nullptr;
  if (!scope) return nullptr;
  const int count = scope->GetNbAssociatedObjects();
  if (count < 1) return nullptr;
  auto values = std::make_unique<QORListValQORBaseUnknown_var>();
  for (int position = 1; position <= count; ++position)
    if (const QORBaseUnknown_var answer = QORQueryAnswerer(scope->GetAssociatedObject(position).Get(), typeName))
      values->Append(answer);
  return values;
}

int QORMfGeometricalElement::SetImplementationValue(QORListValQORBaseUnknown_var*) {
  MarkForRebuild();
  return 0;
}

QORBody_var QORMfGeometricalElement::GetBodyResult() { return FirstValue<QORBody>(*Spec()); }

QORGeometry_var QORMfGeometricalElement::GetGeometryResult() { return FirstValue<QORGeometry>(*Spec()); }

HRESULT QORMfGeometricalElement::GetBodyResult(QORBody_var& body) {
  // Cleared first, so a failure leaves the caller an empty handle. S_OK doesn't promise a body: an
  // element that has none also ends there.
  body = QORBody_var();
  try {
    body = GetBodyResult();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
  return S_OK;
}

QORListValQORISpecObject_var QORMfGeometricalElement::GetBRepFeatures(const char* interfaceName) {
  QORListValQORISpecObject_var features;
  const char* wanted = interfaceName ? interfaceName : kBRepInterface;
  QORListValQORBaseUnknown_var impacted;
  QORMfBRepServices::BRepAnalyseImpact(As<QORISpecAttrAccess>(Identity()), impacted);
  for (const QORBaseUnknown_var& object : impacted) {
    const auto feature = As<QORISpecObject>(object);
    // An impacted object is kept when it is a spec object and also answers the wanted interface;
    // the others are dropped silently.
    if (feature && QORQueryAnswerer(feature.Get(), wanted)) features.Append(feature);
  }
  return features;
}

HRESULT QORMfGeometricalElement::GetBRepFeatures(QORListValQORIZviUseMfBRep_var& features) {
  features.RemoveAll();
  HRESULT result = S_OK;
  QORListValQORISpecObject_var found;
  try {
    found = GetBRepFeatures(QORIZviUseMfBRep::InterfaceName());
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    result = E_FAIL;
  }
  // Runs after a failure too: found is then still empty, so the caller gets E_FAIL with nothing
  // converted.
  QORZvrZNDConversionsServices::ConvertListForZND(found, features, 1);
  return result;
}

void QORMfGeometricalElement::GetFamily(QORListValQORISpecObject_var& family) {
  QORMfMechanicalFeature::GetFamily(family);
  // Asked through the interface; an object that doesn't answer it keeps the base family alone.
  if (const auto element = As<QORIGeometricalElement>(static_cast<QORMfMechanicalFeature*>(this)))
    family.Append(element->GetBRepFeatures(kBRepInterface));
}

int QORMfGeometricalElement::GetGeometricalType() { return 0; }

int QORMfGeometricalElement::RestoreDelegatedInterfaces() {
  return QORMfBRepServices::RestoreDelegatedInterfaces(Spec());
}

void QORMfGeometricalElement::GetCharacteristicPoints(QORMathPoint&, QORMathPoint&, QORMathPoint&) {}

// Reports E_NOTIMPL, whereas the void form above leaves its points untouched without telling the
// caller.
HRESULT QORMfGeometricalElement::GetGeomCharacteristicPoints(QORMathPoint&, QORMathPoint&, QORMathPoint&) {
  return E_NOTIMPL;
}

void QORMfGeometricalElement::GetCharacteristicDirections(QORMathDirection&, QORMathDirection&, QORMathDirection&) {}

HRESULT QORMfGeometricalElement::GetGeomCharacteristicDirections(QORMathDirection&, QORMathDirection&,
                                                                 QORMathDirection&) {
  return E_NOTIMPL;
}
