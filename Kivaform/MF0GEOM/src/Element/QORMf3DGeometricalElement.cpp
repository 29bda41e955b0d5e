// The 3D geometrical element base: its registration, characteristic points and directions, positioning
// matrix and slave-geometry precondition.

#include "Kivaform/MF0GEOM/QORMf3DGeometricalElement.h"

#include <cstdlib>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Math/QORMathBox.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORAnswerer.h"

// Gives a 3D geometrical element its bounding points, axis directions and positioning, read from
// the feature's implementation value and attributes. The HRESULT variants wrap the plain ones and
// turn thrown errors into E_FAIL. The slave-geometry interface is answered conditionally, through
// a precondition that depends on an environment switch and on the features pointing at the object.
QOR_REGISTER(QORMf3DGeometricalElement)
    .Kind(2)
    .Base("QORMfGeometricalElement")
    .Extends("GeometricalElement3D")
    .Answers<QORISpecObject, QORISpecUpdate, QORIMechanicalFeature, QORIZviMechanicalFeature, QORIMfGeom,
             QORIGeometricalElement, QORIMfScopeAccess, QORIZviUseGeometricalElement, QORI3DGeometricalElement>()
    .AnswersWhen<QORISlaveGeometry>(QORMf3DGeometricalElementSlaveGeometryPreCond);

namespace {

constexpr const char* kPositioningMatrix = "PositioningMatrix";
// Nine values for the three matrix vectors and three for the translation.
constexpr int kMatrixValues = 12;

// The environment is read once, at the first call, and the answer holds for the life of the
// process. Only the presence of the variable counts, so setting it to 0 also turns the switch on.
bool SlaveGeometrySwitchSet() {
  static const bool set = std::getenv("QORISLAVEGEOMETRY_ACTIVATEDON_GEOMETRICALELEMENT3D") != nullptr;
  return set;
}

/// 1 when an output attribute of a 3D geometrical feature points at the object.
int HeldAsOutputOf3DFeature(QORBaseUnknown* object) {
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return 0;
  // Walks the links backwards, from the object to the attributes that refer to it. Only an output
  // attribute counts, and the first owner of a type under MfGeom3D settles the answer.
  for (const QORISpecAttribute_var& attribute : feature->InverseAttrLink("QORIMechanicalFeature", "", "")) {
    if (!attribute || attribute->GetQuality() != QORAttr::Out) continue;
    const QORISpecObject_var owner = attribute->GetOwner();
    if (owner && owner->IsSubTypeOf(MfGeom3D)) return 1;
  }
  return 0;
}

}  // namespace

// The switch is tested first, so with it off no links are walked and the interface is refused for
// every object.
extern "C" int QORMf3DGeometricalElementSlaveGeometryPreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (!SlaveGeometrySwitchSet()) return 0;
  if (iid != QORISlaveGeometry::IID()) return 0;
  return HeldAsOutputOf3DFeature(object);
}

QORMf3DGeometricalElement::QORMf3DGeometricalElement() = default;
QORMf3DGeometricalElement::~QORMf3DGeometricalElement() = default;

// Derives the points from the bounding box of the first geometry in the implementation value.
// Without any geometry the three arguments keep what the caller put in them.
void QORMf3DGeometricalElement::GetCharacteristicPoints(QORMathPoint& centre, QORMathPoint& low, QORMathPoint& high) {
  const auto feature = As<QORISpecObject>(GetImpl());
  // The list is owned here, so a throw of the geometry queries frees it on its way out.
  const std::unique_ptr<QORListValQORBaseUnknown_var> values =
      feature->GetImplementationValue(QORGeometry::InterfaceName());
  if (!values || values->Size() < 1) return;
  const auto geometry = QORMfKernelCast<QORGeometry>((*values)[1]);
  const QORMathBox box = geometry->GetBoundingBox();
  double limits[6] = {};
  // The limits come in pairs per axis, minimum then maximum. Limits 0, 4, 0, 2, -1, 1 give low (0,
  // 0, -1), high (4, 2, 1) and centre (2, 1, 0).
  box.GetLimits(limits[0], limits[1], limits[2], limits[3], limits[4], limits[5]);
  low = QORMathPoint(limits[0], limits[2], limits[4]);
  high = QORMathPoint(limits[1], limits[3], limits[5]);
  centre = QORMathPoint((limits[0] + limits[1]) * 0.5, (limits[2] + limits[3]) * 0.5, (limits[4] + limits[5]) * 0.5);
}

// S_OK means only that nothing was thrown: a feature without geometry also returns it, with the
// points unchanged. Callers should therefore initialise them.
HRESULT QORMf3DGeometricalElement::GetGeomCharacteristicPoints(QORMathPoint& centre, QORMathPoint& low,
                                                               QORMathPoint& high) {
  try {
    GetCharacteristicPoints(centre, low, high);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
  return S_OK;
}

// Always the axes of the reference frame; the positioning matrix is not applied.
void QORMf3DGeometricalElement::GetCharacteristicDirections(QORMathDirection& first, QORMathDirection& second,
                                                            QORMathDirection& third) {
  first = QORMathDirection(1, 0, 0);
  second = QORMathDirection(0, 1, 0);
  third = QORMathDirection(0, 0, 1);
}

HRESULT QORMf3DGeometricalElement::GetGeomCharacteristicDirections(QORMathDirection& first, QORMathDirection& second,
                                                                   QORMathDirection& third) {
  try {
    GetCharacteristicDirections(first, second, third);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
  return S_OK;
}

int QORMf3DGeometricalElement::IsSlave() const { return 0; }

QORISpecObject_var QORMf3DGeometricalElement::IsSlaveTo() const { return {}; }

QORMathTransformation QORMf3DGeometricalElement::GetPositioningMatrix() {
  return PositioningMatrixOf(ImplementationOf(this));
}

// Takes the feature as an argument so that code without an element at hand can use it, as the
// internal import check does. A missing attribute gives a default transformation, the same answer
// as for a short list.
QORMathTransformation QORMf3DGeometricalElement::PositioningMatrixOf(const QORBaseUnknown_var& feature) {
  const auto access = As<QORISpecAttrAccess>(feature);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kPositioningMatrix);
  if (!key) return {};
  const QORRawColldouble values = access->GetListOfDoubles(key);
  // A short list cannot make a matrix: it reads as no positioning.
  if (values.Size() < kMatrixValues) return {};
  // Indices start at 1: values 1 to 9 fill the three vectors in order and 10 to 12 the
  // translation. Values after the twelfth are ignored.
  const QORMathVector first(values[1], values[2], values[3]);
  const QORMathVector second(values[4], values[5], values[6]);
  const QORMathVector third(values[7], values[8], values[9]);
  const QORMathVector translation(values[10], values[11], values[12]);
  return {QORMath3x3Matrix(first, second, third), translation};
}
