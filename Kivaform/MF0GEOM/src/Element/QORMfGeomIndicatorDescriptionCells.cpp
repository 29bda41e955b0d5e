// The body and the cell an indicator stands on: the cell of a selected sub-element, the body of a B-rep
// feature or of a shape, and the anchor cell of a whole body, with the orientation corrections of semantic
// edges.

#include <cmath>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/Configuration/QORKivoVersionning.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/MF0GEOM/QORMfGeomIndicatorDescription.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessForReplace.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessSemantic.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"

namespace {

using Anchor = QORMfGeomIndicatorDescription::Anchor;

/// The modeler level from which a B-rep feature's indicator stands on the result of its support's shape.
constexpr int kResultLevel = 5;

/// The two digits of the arrow-direction switch, read once: the tens for selections, the units for bodies.
int SelectionCorrection() {
  static const int digit = (QORMfBRepFLAGS::SEMANTIC_EDGE_ARROW_DIRECTION() / 10) % 10;
  return digit;
}
int BodyCorrection() {
  static const int digit = QORMfBRepFLAGS::SEMANTIC_EDGE_ARROW_DIRECTION() % 10;
  return digit;
}

short OrientationOf(int value) { return value > 0 ? 1 : value < 0 ? -1 : 2; }

/// The orientation the cell has among cells and their orientations; 0 when it is not among them.
int FoundOrientation(const QORCell* cell, const QORListValQORBaseUnknown_var& cells,
                     const QORRawCollint& orientations) {
  for (int index = 1; index <= cells.Size() && index <= orientations.Size(); ++index)
    if (cells[index].Get() == static_cast<const QORBaseUnknown*>(cell)) return orientations[index];
  return 0;
}

/// A semantic edge selected the other way than its definition turns it round, when the switch asks it.
void CorrectSelectedEdge(const QORIBRepAccess_var& access, Anchor& anchor) {
  const auto replace = As<QORIBRepAccessForReplace>(access);
  const std::int32_t context = replace ? replace->GetFirstFlag() : 0;
  if (context == 0) return;
  int found = 0;
  if (const auto semantic = As<QORIBRepAccessSemantic>(access)) {
    int status = 0;
    std::uint32_t mode = MfFeaturizeC1Intersection;
    int version = MfIE_Current;
    QORListValQORISpecObject_var operands;
    QORListValQORBaseUnknown_var cells;
    QORRawCollint orientations;
    if (SUCCEEDED(semantic->IsBranchEdge(status, anchor.support, mode, version, 0, &operands, &cells, &orientations)) &&
        status)
      found = FoundOrientation(anchor.cell, cells, orientations);
  }
  if (context == -1 && found == 0) found = -1;
  if (SelectionCorrection() != 0 && found == -1 && anchor.orientation == 1) {
    anchor.orientation = -1;
    QORSysBftier(-1, "QORMfGeomIndicatorDescription::GetBodyAndCell  ====> CellEdge redressement orientation", 0);
  }
}

void FromAccess(const QORIBRepAccess_var& access, Anchor& anchor, bool directionWanted) {
  QORListValQORCell_var cells;
  QORRawCollint orientations;
  QORMfBRepServices::GetCells(access, access->GetFeature(), cells, orientations, MfDefaultBRepType);
  if (cells.Size() > 0) {
    anchor.cell = cells[1].Get();
    anchor.orientation = OrientationOf(orientations.Size() > 0 ? orientations[1] : 0);
    if (auto* edge = dynamic_cast<QOREdge*>(anchor.cell)) {
      anchor.distance = edge->GetLength() / 2;
      if (directionWanted) CorrectSelectedEdge(access, anchor);
    }
  }
  anchor.body = access->GetBody();
}

/// The body of a B-rep feature's own resolution: its internal scope's, or else its other body.
QORBody_var OwnBodyOf(const QORIMfBRep_var& brep) {
  if (QORBody_var body = brep->GetBody()) return body;
  try {
    return brep->CalcBody(1);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return {};
  }
}

/// A body made of the cells of the feature's first access in the result, or null.
QORBody_var TemporaryBodyIn(const QORIMfBRep_var& brep, const QORISpecObject_var& result) {
  try {
    const QORListValQORBaseUnknown_var accesses = brep->GetBRep(QORBaseUnknown_var(result));
    if (accesses.Size() == 0) return {};
    const auto access = As<QORIBRepAccess>(accesses[1]);
    return access ? access->CreateInternalBody() : QORBody_var();
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return {};
  }
}

void FromBRepFeature(const QORIMfBRep_var& brep, Anchor& anchor, bool directionWanted) {
  if (directionWanted && As<QORIMfPrivIntersectionEdge>(brep)) {
    anchor.support = brep->GetSupport();
    QORListValQORIZviMechanicalFeature_var operands;
    if (const auto edge = As<QORIMfIntersectionEdge>(brep))
      if (SUCCEEDED(edge->GetFirstOperands(operands)) && operands.Size() > 0)
        anchor.firstOperand = As<QORISpecObject>(operands[1]);
  }
  QORSoftwareConfiguration_var configuration;
  int toStore = 0;
  QORMfAlgoConfigServices::GetConfiguration(As<QORISpecObject>(brep), configuration, toStore);
  const int level = QORKivoVersionning::GetKivoVersionningLevel(configuration.Get());
  if (level >= kResultLevel) {
    const QORISpecObject_var support = brep->GetSupport();
    const auto shape = As<QORIShapeFeatureBody>(support);
    const QORISpecObject_var result = shape ? shape->GetResultOUT() : QORISpecObject_var();
    if (result && !(result == support)) {
      if (QORBody_var temporary = TemporaryBodyIn(brep, result)) {
        anchor.body = temporary;
        anchor.temporaryBody = 1;
        return;
      }
    }
  }
  anchor.body = OwnBodyOf(brep);
}

QORBody_var FirstBodyOf(const QORISpecObject_var& feature) {
  const auto values = feature ? feature->GetImplementationValue(QORBody::InterfaceName()) : nullptr;
  if (!values) return {};
  for (const auto& value : *values)
    if (auto body = As<QORBody>(value)) return body;
  return {};
}

void FromShapeOrElement(const QORBaseUnknown_var& element, Anchor& anchor) {
  const auto properties = As<QORIShapeFeatureProperties>(element);
  const auto behaviour = As<QORIMf3DBehavior>(element);
  if (properties && behaviour && SUCCEEDED(behaviour->IsASolid())) {
    const auto shape = As<QORIShapeFeatureBody>(element);
    if (shape) anchor.body = FirstBodyOf(shape->GetResultOUT());
  }
  if (!anchor.body) anchor.body = FirstBodyOf(As<QORISpecObject>(element));
}

}  // namespace

void QORMfGeomIndicatorDescription::GetBodyAndCell(Anchor& anchor, bool directionWanted) {
  const QORBaseUnknown_var element(Identity());
  if (const auto access = As<QORIBRepAccess>(element))
    FromAccess(access, anchor, directionWanted);
  else if (const auto brep = As<QORIMfBRep>(element))
    FromBRepFeature(brep, anchor, directionWanted);
  else
    FromShapeOrElement(element, anchor);
}

namespace {

/// The edge an intersection edge that owns its initial edge anchors on, when the switch asks for it.
QORCell* InitialEdgeOf(const QORBaseUnknown_var& element) {
  const auto intersection = As<QORIMfPrivIntersectionEdge>(element);
  if (!intersection || QORMfBRepFLAGS::SEMANTIC_EDGE_ARROW_POSITION_ON_INIT() == 0) return nullptr;
  try {
    int type = 0;
    if (FAILED(intersection->GetIntersectionEdgeType(type)) || !QORMfIntersectEdgeServices::IsThisOwningInit(type, 1))
      return nullptr;
    QORIMfBRep_var brep;
    intersection->GetIntersectionEdgeInit(brep);
    if (!brep) return nullptr;
    try {
      const QORListValQORBaseUnknown_var accesses = brep->GetBRep(QORBaseUnknown_var());
      const auto access = accesses.Size() > 0 ? As<QORIBRepAccess>(accesses[1]) : QORIBRepAccess_var();
      if (access) return access->GetCell().Get();
    } catch (const QORThrown& thrown) {
      if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
      thrown.Flush();
    }
    const QORBody_var body = brep->GetBody();
    const QORListPtrQORCell edges = body ? body->GetAllCells(1) : QORListPtrQORCell();
    return edges.Size() > 0 ? edges[1] : nullptr;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return nullptr;
  }
}

/// The initial edge when the wire holds it, else the edge at the middle of the wire's length, with the
/// distance from that edge's start.
void AnchorInWire(const QORDomain& wire, QORCell* initial, Anchor& anchor) {
  const QORListPtrQORCell edges = wire.GetCells(1);
  double total = 0;
  for (QORCell* cell : edges) {
    const auto* edge = dynamic_cast<const QOREdge*>(cell);
    if (cell == initial) {
      anchor.cell = cell;
      anchor.orientation = OrientationOf(wire.GetCellOrientation(cell));
      anchor.distance = edge->GetLength() / 2;
      return;
    }
    total += edge->GetLength();
  }
  const double half = total / 2;
  double running = 0;
  for (QORCell* cell : edges) {
    const double length = dynamic_cast<const QOREdge*>(cell)->GetLength();
    running += length;
    if (running <= half) continue;
    anchor.cell = cell;
    anchor.orientation = OrientationOf(wire.GetCellOrientation(cell));
    anchor.distance = anchor.orientation == -1 ? running - half : length - running + half;
    return;
  }
}

/// An intersection edge kept the other way round than its cells: its scale factor is negative.
void CorrectByScaleFactor(const QORBaseUnknown_var& element, Anchor& anchor) {
  constexpr int kReadFactor = 1;
  const auto intersection = As<QORIMfPrivIntersectionEdge>(element);
  int factor = 0;
  if (!intersection || FAILED(intersection->ManagePropertyOneSCFactor(kReadFactor, factor)) || factor >= 0) return;
  anchor.orientation = static_cast<short>(-anchor.orientation);
  QORSysBftier(factor,
               "QORMfGeomIndicatorDescription::GetAnchorCell  ====> CellEdge redressement orientation SCFactor negatif",
               0);
}

/// A semantic edge whose definition turns the anchor edge round, when the switch asks for it.
void CorrectAnchorEdge(Anchor& anchor) {
  if (BodyCorrection() == 0) return;
  QORListValQORISpecObject_var operands;
  if (anchor.firstOperand) operands.Append(anchor.firstOperand);
  QORISpecObject_var support = anchor.support;
  std::uint32_t mode = MfFeaturizeC1Intersection;
  QORListValQORBaseUnknown_var cells;
  QORRawCollint orientations;
  int found = 0;
  if (FAILED(QORMfIntersectEdgeServices::GetIntersectionEdgeInformation(QORIBRepAccess_var(), operands, support, mode,
                                                                        MfIE_Current, cells, orientations, found)) ||
      !found)
    return;
  if (FoundOrientation(anchor.cell, cells, orientations) == -1 && anchor.orientation == 1) {
    anchor.orientation = -1;
    QORSysBftier(-1, "QORMfGeomIndicatorDescription::GetAnchorCell  ====> CellEdge redressement orientation", 0);
  }
}

}  // namespace

void QORMfGeomIndicatorDescription::GetAnchorCell(Anchor& anchor, bool directionWanted) {
  if (anchor.body->GetHighDimension() == 0) return;
  const QORDomain* domain = anchor.body->GetDomain(1);
  if (!domain) return;
  switch (domain->GetHighDimension()) {
    case 0:
    case 2: {
      const QORListPtrQORCell cells = domain->GetCells(domain->GetHighDimension());
      if (cells.Size() == 0) return;
      anchor.cell = cells[1];
      anchor.orientation = OrientationOf(domain->GetCellOrientation(cells[1]));
      break;
    }
    case 3: {
      // The first face of the volume's boundary, turned as the volume turns it.
      const QORListPtrQORCell faces = domain->GetCells(2);
      if (faces.Size() == 0) return;
      anchor.cell = faces[1];
      anchor.orientation = OrientationOf(domain->GetCellOrientation(faces[1]));
      break;
    }
    case 1:
      AnchorInWire(*domain, InitialEdgeOf(QORBaseUnknown_var(Identity())), anchor);
      break;
    default:
      return;
  }
  if (!directionWanted || !anchor.cell || anchor.cell->GetDimension() != 1) return;
  CorrectByScaleFactor(QORBaseUnknown_var(Identity()), anchor);
  CorrectAnchorEdge(anchor);
}
