// The solid feature base: its registration, preconditions and build (the positioning move).

#include "Kivaform/MF0GEOM/QORMfSolidGeom.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportInputError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfApplyMove.h"

// Repositions a solid when its feature is built, and decides which interfaces the solid answers.
// Build takes a move from the positioning set held in PositionedAxis, or no move when only
// AxisMarker is set, and combines it with the inverse of the stored PositioningMatrix before
// ApplyMove carries it out. The two preconditions registered here share one slave test, so a solid
// answers either mechanical properties or slave geometry, never both.
QOR_REGISTER(QORMfSolidGeom)
    .Kind(2)
    .Base("QORMf3DGeometricalElement")
    .Extends("Solid")
    .Answers<QORISpecObject, QORISpecUpdate, LifeCycleObject, QORIMechanicalFeature, QORIZviMechanicalFeature,
             QORIMfGeom, QORIGeometricalElement, QORIMfScopeAccess, QORIZviUseGeometricalElement,
             QORI3DGeometricalElement, QORIAncestry, QORIMfActivityRestore, QORIShapeFeatureProperties,
             QORIShapeFeaturePropertiesPro>()
    .AnswersWhen<QORIMechanicalProperties>(QORMfSolidGeomMfPropertiesPreCond)
    .AnswersWhen<QORISlaveGeometry>(QORMfSolidGeomSlaveGeometryPreCond);

namespace {

constexpr const char* kSource = "Kivaform/MF0GEOM/src/QORMfSolidGeom";
constexpr int kNoAxisSystemLine = 862;
constexpr int kSingularMatrixLine = 926;
constexpr const char* kPositionedAxis = "PositionedAxis";
constexpr const char* kAxisMarker = "AxisMarker";
constexpr const char* kPositioningMatrix = "PositioningMatrix";
constexpr int kMatrixValues = 12;

// An object that does not answer QORISpecObject counts as state 0, because IsFeatureSlave returns
// 0 for an empty feature.
unsigned char SlaveState(QORBaseUnknown* object) { return QORMfSolidGeom::IsFeatureSlave(As<QORISpecObject>(object)); }

}  // namespace

// State 0 answers 1 here and 0 in the slave-geometry precondition; state 1 does the reverse.
// GetScope depends on this: it asks IsInactive only of a solid that answers
// QORIMechanicalProperties.
extern "C" int QORMfSolidGeomMfPropertiesPreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (iid != QORIMechanicalProperties::IID()) return 0;
  return SlaveState(object) != 1 ? 1 : 0;
}

extern "C" int QORMfSolidGeomSlaveGeometryPreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (iid != QORISlaveGeometry::IID()) return 0;
  return SlaveState(object) != 0 ? 1 : 0;
}

QORMfSolidGeom::QORMfSolidGeom() = default;
QORMfSolidGeom::~QORMfSolidGeom() = default;

HRESULT QORMfSolidGeom::Build() {
  const auto access = As<QORISpecAttrAccess>(Identity());
  const QORISpecAttrKey_var positionedAxis = access->GetAttrKey(kPositionedAxis);
  if (!positionedAxis) return 0;
  const QORISpecObject_var positioned =
      access->GetListSize(positionedAxis) >= 1 ? access->GetSpecObject(positionedAxis, 1) : QORISpecObject_var();
  const auto positioningSet = As<QORIDescendants>(positioned);
  // Clears the error of an earlier build before PositioningSetMove can record a new one.
  if (const auto updateError = As<QORIUpdateError>(Identity())) updateError->UnsetUpdateError();

  QORMathTransformation move;
  if (positioningSet) {
    move = PositioningSetMove(positioned);
  } else {
    const QORISpecAttrKey_var marker = access->GetAttrKey(kAxisMarker);
    if (!marker || !access->TestAttributeValue(marker)) return 0;
    // Clearing the marker makes the undoing of the stored positioning happen once: the next build
    // without a positioning set returns at the test above.
    access->UnsetAttributeValue(marker);
  }
  // The right-hand factor applies first, so the stored positioning is undone before the new one is
  // applied. With a stored shift of 10 along x and a new move of 25, the solid shifts by 15.
  ApplyMove(move * InversePositioningMatrix());
  return 0;
}

QORMathTransformation QORMfSolidGeom::PositioningSetMove(const QORISpecObject_var& positioned) {
  const auto positioningSet = As<QORIDescendants>(positioned);
  const QORListValQORISpecObject_var axisSystems = positioningSet->GetAllChildren(QORIMf3DAxisSystem::InterfaceName());
  const QORIMf3DAxisSystem_var first =
      axisSystems.Size() >= 1 ? As<QORIMf3DAxisSystem>(axisSystems[1]) : QORIMf3DAxisSystem_var();
  // The last active axis system is the selected one; when all are inactive the scan ends on the first.
  QORIMf3DAxisSystem_var selected;
  // With three axis systems and the third inactive, the scan stops on the second, and the move
  // carries the first onto it. When the scan stops on the first, both frames are the same and the
  // move is the identity.
  for (int position = axisSystems.Size(); position >= 1; --position) {
    selected = As<QORIMf3DAxisSystem>(axisSystems[position]);
    const auto properties = As<QORIMechanicalProperties>(axisSystems[position]);
    if (!properties || properties->IsInactive() == 0) break;
  }
  if (!first || !selected) {
    const auto error = QORMake<QORMfErrUpdate>();
    error->SetDiagnostic(L"No Axis System found in the Positioning Set");
    if (const auto updateError = As<QORIUpdateError>(Identity())) updateError->SetUpdateError(error.Get());
    error->Throw(kSource, kNoAxisSystemLine, 0);
  }
  QORMathAxis firstAxis;
  QORMathAxis selectedAxis;
  first->GetMathAxis(firstAxis);
  selected->GetMathAxis(selectedAxis);
  const QORMathTransformation toFirst = QORMathAxis::Transformation(QORMathOIJK, firstAxis);
  const QORMathTransformation toSelected = QORMathAxis::Transformation(QORMathOIJK, selectedAxis);
  return toSelected * toFirst.Inverse();
}

QORMathTransformation QORMfSolidGeom::InversePositioningMatrix() {
  const auto access = As<QORISpecAttrAccess>(Identity());
  const QORISpecAttrKey_var key = access->GetAttrKey(kPositioningMatrix);
  if (!key) return {};
  const QORRawColldouble values = access->GetListOfDoubles(key);
  // A list too short to make a matrix reads as no positioning.
  if (values.Size() < kMatrixValues) return {};
  double coefficients[kMatrixValues];
  // The list counts from 1 and the array from 0; values after the twelfth are ignored.
  for (int index = 0; index < kMatrixValues; ++index) coefficients[index] = values[index + 1];
  const QORMathTransformation matrix(coefficients);
  QORMathTransformation inverse;
  if (!matrix.Inverse(inverse))
    QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, kSource, kSingularMatrixLine,
                                      QORUnicodeString(L"Non inversible matrix "));
  return inverse;
}

void QORMfSolidGeom::ApplyMove(const QORMathTransformation& move) {
  QORBrpScope* scope = GetScope();
  try {
    QORMfApplyMove(QORBaseUnknown_var(Identity()), move);
  } catch (const QORThrown& thrown) {
    // A solid that has no nodes yet cannot be followed: the naming library's refusal says nothing.
    const bool unnamed = !scope || scope->GetNbNodes(0) == 0;
    // Only an input error on a solid without a scope, or with an empty one, is dropped, and Build
    // then still returns 0. On a solid that has nodes the same error goes on to the caller.
    if (dynamic_cast<QORReportInputError*>(thrown.Get()) && unnamed) {
      thrown.Flush();
      return;
    }
    thrown.Rethrow();
  }
}
