// The naming structure of an operand of a procedural report: the scope or geometry it comes from, the feature
// it belongs to and the elements its key names.

#include "Kivaform/QORZvrBrepReport/QORMfReportNamingHelper.h"

#include <vector>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Configuration/QORKivoVersionning.h"
#include "Host/Modeler/GenericFeatures/QORIZviLog.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORIGnAssociatedObject.h"
#include "Host/Naming/QORMfKeys.h"
#include "Host/Product/QORISketch.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfReportNamingStructure.h"

namespace {
constexpr const char* kSource = "Kivaform/QORZvrBrepReport/src/QORMfReportNamingHelper";
constexpr const char* kGeometryClass = "QORGeometry";
/// The journal order by which a cell keeps its name while its geometry is taken as it is.
constexpr int kFollowedGeometry = 23;
/// From this modeler level on, a feature's several faces of one label are all keyed.
constexpr int kFacesOfOneLabelLevel = 2;

/// What an operand gives its structure: the scope it comes from or, failing one, a geometry, and the objects
/// that its key names.
struct OperandSource {
  QORBrpScope* scope = nullptr;
  QORBaseUnknown_var geometry;
  std::vector<QORBaseUnknown_var> associated;
};

std::vector<QORBaseUnknown_var> ImplementationValuesOf(const QORBaseUnknown_var& operand, const char* className) {
  std::vector<QORBaseUnknown_var> objects;
  const auto feature = As<QORISpecObject>(operand);
  if (const auto values = feature ? feature->GetImplementationValue(className) : nullptr)
    for (const QORBaseUnknown_var& value : *values) objects.push_back(value);
  return objects;
}

/// The resolved elements of a B-rep feature that are of the kernel class `T`. A B-rep feature answers a class
/// name through the object model, which knows interfaces and no kernel classes: its elements are asked for
/// as plain objects and sorted here.
template <class T>
std::vector<QORBaseUnknown_var> ResolvedOf(const QORBaseUnknown_var& operand) {
  std::vector<QORBaseUnknown_var> objects;
  for (const QORBaseUnknown_var& value : ImplementationValuesOf(operand, "QORBaseUnknown"))
    if (dynamic_cast<T*>(value.Get())) objects.push_back(value);
  return objects;
}

void Associate(OperandSource& source, const std::vector<QORBaseUnknown_var>& objects) {
  source.associated.insert(source.associated.end(), objects.begin(), objects.end());
}

/// The support of an operand that is a B-rep feature; none for any other operand.
QORISpecObject_var SupportOf(const QORBaseUnknown_var& operand) {
  const auto brep = As<QORIMfBRep>(operand);
  return brep ? brep->GetSupport() : QORISpecObject_var();
}

/// The first mechanical tool among the object's mechanical fathers, from its own father up.
QORBaseUnknown_var ToolAbove(const QORBaseUnknown_var& object) {
  const auto feature = As<QORIMechanicalFeature>(object);
  for (auto father = feature ? feature->GetMechanicalFather() : QORIMechanicalFeature_var(); father;
       father = father->GetMechanicalFather())
    if (As<QORIMechanicalTool>(father)) return father;
  return {};
}

/// A face or edge that relimits its support: named in its support's scope when it lies in another body,
/// else in the fallback's.
OperandSource RelimitedSource(const QORBaseUnknown_var& operand, bool keyed, const QORBaseUnknown_var& fallback) {
  OperandSource source;
  const QORBaseUnknown_var support = SupportOf(operand);
  const QORBaseUnknown_var supportTool = support ? ToolAbove(support) : QORBaseUnknown_var();
  const QORBaseUnknown_var ownTool = ToolAbove(operand);
  if (supportTool && ownTool && supportTool != ownTool)
    source.scope = ScopeOf(support);
  else if (As<QORISpecObject>(fallback))
    source.scope = ScopeOf(fallback);
  else
    source.geometry = fallback;
  if (keyed) Associate(source, ResolvedOf<QORGeometry>(operand));
  return source;
}

/// A functional sub-element, named in its support's scope: each of its cells keeps its name through the
/// journal while its geometry is taken as it is.
OperandSource FunctionalSource(const QORBaseUnknown_var& operand, bool keyed, QORRZLJournalList* journal) {
  OperandSource source;
  source.scope = ScopeOf(SupportOf(operand));
  const std::vector<QORBaseUnknown_var> cells = ResolvedOf<QORCell>(operand);
  if (cells.empty()) QORMfRaiseNull(kSource, L"Geometrys");
  if (!journal) QORMfRaiseNull(kSource, L"Journal");
  for (const QORBaseUnknown_var& cell : cells) {
    const QORGeometry_var geometry = QORMfTopoServices::GetCellGeometry(cell);
    journal->Report(kFollowedGeometry, QORListPtrQORGeometry{dynamic_cast<QORGeometry*>(cell.Get())},
                    QORListPtrQORGeometry{geometry.Get()});
    if (keyed) source.associated.push_back(cell);
  }
  return source;
}

/// The faces a feature's key names: its only face or geometry, or, from the level of faces of one label on,
/// all its faces when they share one label.
std::vector<QORBaseUnknown_var> KeyedFacesOf(const QORBaseUnknown_var& operand, int level) {
  const std::vector<QORBaseUnknown_var> geometries = ImplementationValuesOf(operand, kGeometryClass);
  if (geometries.empty()) return {};
  const QORBody_var body = As<QORBody>(geometries.front());
  if (!body) return geometries.size() == 1 ? geometries : std::vector<QORBaseUnknown_var>{};
  const QORListPtrQORCell faces = body->GetAllCells(2);
  if (faces.Size() == 1) return {QORBaseUnknown_var(faces[1])};
  if (faces.Size() < 2 || level < kFacesOfOneLabelLevel) return {};
  QORListValQORBaseUnknown_var sameLabel;
  const int found =
      QORMfBRepServices::GetCellsOfSameLabel(QORCell_var(faces[1]), As<QORISpecObject>(operand), sameLabel);
  if (found != faces.Size()) return {};
  std::vector<QORBaseUnknown_var> keyed;
  for (QORCell* face : faces) keyed.push_back(QORBaseUnknown_var(face));
  return keyed;
}

OperandSource OperandSourceOf(MfReportNamingStructureType kind, const QORBaseUnknown_var& operand,
                              const QORUnicodeString& key, const QORBaseUnknown_var& fallback, QORBrpGraph* graph,
                              QORRZLJournalList* journal, int level) {
  const bool keyed = !(key == MfKeyNone);
  OperandSource source;
  switch (kind) {
    case MfNamingCell:
      source.geometry = operand;
      if (keyed) source.associated.push_back(operand);
      break;
    case MfNamingBRepWithPermanentBody:
      source.scope = ScopeOf(operand);
      if (keyed && !(key == MfKeyExtrudedFrom)) Associate(source, ResolvedOf<QORGeometry>(operand));
      break;
    case MfNamingRAccess:
      return RelimitedSource(operand, keyed, fallback);
    case MfNamingFAccess:
    case MfNamingCapFace:
      return FunctionalSource(operand, keyed, journal);
    case MfNamingFeature:
      source.scope = ScopeOf(operand);
      if (keyed) Associate(source, KeyedFacesOf(operand, level));
      break;
    case MfNamingLog: {
      const auto log = As<QORIGnAssociatedObject>(operand);
      if (graph && log) source.scope = graph->FindScope(log);
      break;
    }
    default:
      source.scope = ScopeOf(operand);
      break;
  }
  return source;
}

bool IsRelimited(const QORBaseUnknown_var& operand) {
  return As<QORIMfRsur>(operand) || As<QORIMfRedge>(operand) || As<QORIMfBorderRedge>(operand) ||
         As<QORIMfWireRedge>(operand);
}

bool IsFunctional(const QORBaseUnknown_var& operand) {
  return As<QORIMfFsur>(operand) || As<QORIMfFedge>(operand) || As<QORIMfFvertex>(operand) ||
         As<QORIMfBorderFvertex>(operand) || As<QORIMfWireFvertex>(operand);
}
}  // namespace

MfReportNamingStructureType QORMfReportNamingHelper::GetNamingStructureType(const QORBaseUnknown_var& operand,
                                                                            const QORUnicodeString& key) {
  if (CellOf(operand)) return MfNamingCell;
  if (!As<QORISpecObject>(operand)) return As<QORIZviLog>(operand) ? MfNamingLog : MfNamingNoStructure;
  if (As<QORI2DWFGeometry>(operand) || As<QORISketch>(operand)) return MfNamingWireframe;
  if (const auto brep = As<QORIMfBRep>(operand); brep && brep->GetBRepBuildType() == MfWithPermanentBody)
    return MfNamingBRepWithPermanentBody;
  if (As<QORIMfRsur>(operand) && (key == MfKeyTopGeometry || key == MfKeyBottomGeometry)) return MfNamingCapFace;
  if (IsRelimited(operand)) return MfNamingRAccess;
  if (IsFunctional(operand)) return MfNamingFAccess;
  if (As<QORIMechanicalTool>(operand)) return MfNamingMechanicalTool;
  if (As<QORIShapeFeatureBody>(operand)) return MfNamingShapeFeatureBody;
  return MfNamingFeature;
}

std::unique_ptr<QORMfReportNamingStructure> QORMfReportNamingHelper::CreateNamingStructure(
    QORSoftwareConfiguration* config, QORBrpGraph* graph, const QORBaseUnknown_var& operand,
    const QORUnicodeString& key, const QORBaseUnknown_var& fallback, const QORBaseUnknown_var& booleanFeature,
    QORRZLJournalList* journal, int& keyUsed) {
  keyUsed = 0;
  const bool keyed = !(key == MfKeyNone);
  const MfReportNamingStructureType kind = GetNamingStructureType(operand, key);
  if (kind == MfNamingNoStructure) return nullptr;
  const int level = config ? QORKivoVersionning::GetKivoVersionningLevel(config) : 0;
  const OperandSource source = OperandSourceOf(kind, operand, key, fallback, graph, journal, level);
  QORBrpScope* scope = source.scope;
  const QORBaseUnknown_var& geometry = source.geometry;
  const std::vector<QORBaseUnknown_var>& associated = source.associated;
  const QORBaseUnknown_var feature = booleanFeature ? booleanFeature : owner_;
  std::unique_ptr<QORMfReportNamingStructure> structure;
  if (scope) {
    const auto spec = As<QORISpecObject>(feature);
    if (scope->GetGraph() != graph && spec) {
      QORUnicodeString text(L"Scope Operand of feature ");
      text += spec->GetName();
      text += QORUnicodeString(L"not autorized");
      QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, kSource, __LINE__, text);
    }
    structure = std::make_unique<QORMfReportNamingStructure>(scope, feature);
  } else {
    structure = std::make_unique<QORMfReportNamingStructure>(0, geometry, feature);
  }
  for (const auto& object : associated) {
    try {
      structure->SetAssociatedObject(key, object);
    } catch (const QORThrown& thrown) {
      thrown.Flush();
    }
  }
  if (keyed && structure->HasAKeyAndUsesIt()) keyUsed = 1;
  return structure;
}
