// The evaluators of the modeler's knowledge functions.

#include <memory>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainerOfDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Knowledge/QORIList.h"
#include "Host/Knowledge/QORIValue.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORIMfGeometryAccess.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Services/QORZviPrivateServicesAccess.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Kivaform/KnowledgeIntegration/QORZvKBwareFunctions.h"
#include "Kivaform/KnowledgeIntegration/QORZvKnqCellAsInstance.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"

namespace {

// Divisors from the kernel's millimetres to metres: 1000 cubed for volumes and 1000 squared for
// areas. A volume of 2,500,000 becomes 0.0025, and an area of 50,000 becomes 0.05.
constexpr double kCubicMillimetresPerCubicMetre = 1.0e9;
constexpr double kSquareMillimetresPerSquareMetre = 1.0e6;
/// The B-rep type under which sub-elements are resolved and compared.
constexpr QORMfBRepType kDefaultType = MfDefaultBRepType;

/// The object a parameter's value holds; null for anything else.
QORBaseUnknown_var ParameterObject(const QORBaseUnknown_var& argument) {
  // Never raises on an argument of the wrong kind, unlike HeldObject below; callers have to test
  // for null.
  const auto parameter = As<QORIKnqParm>(argument);
  return parameter ? parameter->Value().AsObject() : QORBaseUnknown_var();
}

/// The object a parameter's value holds. An argument that is no parameter, or a parameter without value, is
/// an empty handle and raises as such.
QORBaseUnknown_var HeldObject(const QORBaseUnknown_var& argument) {
  const QORKnqValue value = As<QORIKnqParm>(argument)->Value();
  if (!value.IsSet()) QORThrowNullHandle(QORIValue::InterfaceName());
  return value.AsObject();
}

/// What a measure of one feature counts: a body counts through its last shape feature.
QORISpecObject_var Measured(const QORBaseUnknown_var& argument) {
  QORISpecObject_var feature = As<QORISpecObject>(ParameterObject(argument));
  if (const auto body = feature ? As<QORIMechanicalTool>(feature) : QORIMechanicalTool_var()) {
    QORISpecObject_var last;
    // The loop runs to the end just to leave the final component in last. If a body lists A, B and
    // C, C is measured.
    for (const QORISpecObject_var& child : feature->ListComponents(QORIShapeFeatureBody::InterfaceName())) last = child;
    // A body without shape features stays the measured object itself.
    if (last) feature = last;
  }
  return feature;
}

/// The sum over the arguments of one mass property, in the unit of the result.
double SumOf(QORListValQORBaseUnknown_var& arguments, double (QORDynMassProperties3D::*measure)() const,
             double divisor) {
  double sum = 0.0;
  for (const QORBaseUnknown_var& argument : arguments) {
    const QORISpecObject_var feature = Measured(argument);
    QORBody_var body;
    // An argument that yields no topological body adds nothing and does not stop the sum. With
    // volumes of 1e9 and 2e9 and one unusable argument between them, the result is 3.0.
    if (!feature || FAILED(QORKivaInternalServices::GetGlobalTopologicalBody(feature, body)) || !body) continue;
    // The member pointer lets one loop serve both volume and wet area. Arguments are not compared
    // with each other, so a feature passed twice counts twice.
    if (const auto properties = QORDynCreateMassProperties3D(body.Get())) sum += ((*properties).*measure)() / divisor;
  }
  return sum;
}

void Measure(QORListValQORBaseUnknown_var& arguments, const QORIKnqParm_var& result,
             double (QORDynMassProperties3D::*measure)() const, double divisor) {
  // Tested first, because without a result parameter the costly sum would have nowhere to go.
  if (!result) return;
  result->ValuateReal(SumOf(arguments, measure, divisor));
}

/// The cell that the first argument's cell instance holds, when it is of the class asked.
template <class Cell>
Cell* FirstCell(QORListValQORBaseUnknown_var& arguments) {
  // Argument positions start at 1. The caller must have made sure that the list is not empty.
  const auto parameter = As<QORIKnqParm>(arguments[1]);
  const QORBaseUnknown_var cell =
      parameter ? QORMfKnqServices::GetObjectFromParameter(parameter) : QORBaseUnknown_var();
  // The cast gives null for a missing cell as well as for one of another class, such as an edge
  // passed to the area function.
  return dynamic_cast<Cell*>(cell.Get());
}

void Put(const QORIKnqParm_var& result, double value) {
  // The value is written through the stored parameter's interface; a result that does not answer
  // it is left alone.
  if (const auto stored = As<QORIParmAsStored>(result)) stored->ValuateReal(value);
}

bool IsAccess(const QORBaseUnknown_var& entry) { return static_cast<bool>(As<QORIBRepAccess>(entry)); }

/// Appends to `list` the entries of `added` that it does not hold yet.
void AppendNew(QORListValQORBaseUnknown_var& list, const QORListValQORBaseUnknown_var& added) {
  // The list grows during the loop, so repeats inside the added entries are dropped too. Adding B,
  // C, C to A, B gives A, B, C.
  for (const QORBaseUnknown_var& entry : added)
    if (!list.Locate(entry)) list.Append(entry);
}

/// The distinct sub-elements of one dimension of the accesses of another.
QORListValQORBaseUnknown_var SubElements(const QORListValQORBaseUnknown_var& accesses, int of, int dimension) {
  // Entries that are no access, or have a dimension other than the one asked for, are passed over.
  // With 2 and 1 this collects the edges of faces; an edge found equal under two faces is entered
  // once.
  QORListValQORBaseUnknown_var found;
  for (const QORBaseUnknown_var& entry : accesses)
    if (const auto access = As<QORIBRepAccess>(entry); access && access->GetDimension() == of)
      AppendNew(found, access->GetBRepsOfDimension(dimension));
  return found;
}

/// Keeps the accesses of the dimension that resolve in the feature's result.
void KeepSolvable(QORListValQORBaseUnknown_var& list, int dimension, const QORISpecObject_var& feature) {
  // Positions are walked from the end because a removal shifts the entries behind it. Going down,
  // those have already been handled.
  for (int position = list.Size(); position >= 1; --position) {
    const auto access = As<QORIBRepAccess>(list[position]);
    // Entries that are no access stay for now. RemoveRepeats drops them when it runs; otherwise
    // they are passed over when the instances are made, as they give no cell.
    if (!access) continue;
    if (access->GetDimension() != dimension || !access->IsSolvable(feature, kDefaultType))
      list.RemovePosition(position);
  }
}

/// 1 when an entry below `position` stands for the same sub-element of the same feature.
bool RepeatsAnEarlierEntry(const QORListValQORBaseUnknown_var& list, int position) {
  // The entry at this position must be an access, since it is used below without a test.
  // RemoveRepeats ensures this by checking IsAccess first in the same condition.
  const auto access = As<QORIBRepAccess>(list[position]);
  for (int earlier = 1; earlier < position; ++earlier) {
    if (list[earlier] == list[position]) return true;
    const auto other = As<QORIBRepAccess>(list[earlier]);
    // Equal labels are not enough: two features can each have an entry with the same label, so the
    // master features must agree as well.
    if (other && access->IsSameBRepLabel(other, kDefaultType) &&
        other->GetMasterFeature() == access->GetMasterFeature())
      return true;
  }
  return false;
}

void RemoveRepeats(QORListValQORBaseUnknown_var& list) {
  // Working from the end with a look at earlier entries keeps the first occurrence and the order.
  // From A, B, A the entry at 3 is removed, and A, B remains.
  for (int position = list.Size(); position >= 1; --position)
    if (!IsAccess(list[position]) || RepeatsAnEarlierEntry(list, position)) list.RemovePosition(position);
}

/// The geometry access of a feature, or of the result of a body.
QORIMfGeometryAccess_var GeometryAccessOf(const QORBaseUnknown_var& object) {
  // The object's own access has priority. Only when it has none is it tried as a body, whose
  // result attribute then leads to the object with the geometry.
  if (const auto access = As<QORIMfGeometryAccess>(object)) return access;
  const auto body = As<QORIMechanicalTool>(object);
  const auto result = body ? body->GetResultOUT() : QORISpecAttribute_var();
  return result ? As<QORIMfGeometryAccess>(result->GetObject()) : QORIMfGeometryAccess_var();
}

}  // namespace

void QORZvKBwareFunctions::SmartVolume(QORListValQORBaseUnknown_var& arguments, const QORIKnqParm_var& result,
                                       const QORKnqEvalContext&) {
  Measure(arguments, result, &QORDynMassProperties3D::GetVolume, kCubicMillimetresPerCubicMetre);
}

void QORZvKBwareFunctions::SmartWetArea(QORListValQORBaseUnknown_var& arguments, const QORIKnqParm_var& result,
                                        const QORKnqEvalContext&) {
  Measure(arguments, result, &QORDynMassProperties3D::GetWetArea, kSquareMillimetresPerSquareMetre);
}

void QORZvKBwareFunctions::FaceArea(QORListValQORBaseUnknown_var& arguments, const QORIKnqParm_var& result,
                                    const QORKnqEvalContext&) {
  if (arguments.Size() == 0) return;
  // Once there is an argument, a value is always offered to the result: a cell that is no face, or
  // one without mass properties, gives 0. With no argument the result is left untouched.
  double area = 0.0;
  if (QORFace* face = FirstCell<QORFace>(arguments))
    if (const auto properties = QORDynCreateMassProperties3D(static_cast<QORCell*>(face)))
      area = properties->GetWetArea();
  Put(result, area / kSquareMillimetresPerSquareMetre);
}

void QORZvKBwareFunctions::EdgeLength(QORListValQORBaseUnknown_var& arguments, const QORIKnqParm_var& result,
                                      const QORKnqEvalContext&) {
  if (arguments.Size() == 0) return;
  double length = 0.0;
  if (QOREdge* edge = FirstCell<QOREdge>(arguments)) length = edge->GetLength();
  // The length goes to the result as the kernel gives it.
  Put(result, length);
}

void QORZvKBwareFunctions::ListParents(QORListValQORBaseUnknown_var& arguments, const QORIKnqParm_var& result,
                                       const QORKnqEvalContext&) {
  if (arguments.Size() == 0) return;
  const auto analyse = As<QORIStructureAnalyse>(HeldObject(arguments[1]));
  if (!analyse) return;
  QORListValQORBaseUnknown_var parents;
  // The filter is the widest interface, so this can bring back parents that knowledge users cannot
  // handle. The loop below keeps those that are instances.
  analyse->AnalyseDirectParents("QORBaseUnknown", parents);
  QORListValQORBaseUnknown_var kept;
  for (const QORBaseUnknown_var& parent : parents)
    if (As<QORIInstance>(parent)) kept.Append(parent);
  const auto list = result ? QORKnq_GetList(result.Get()) : QORIList_var();
  if (!list) return;
  // The list is emptied only when the new content is ready. The early returns above therefore
  // leave the old content, while a feature without suitable parents gives an empty list.
  list->Clear();
  for (int position = 1; position <= kept.Size(); ++position) list->SetItem(position, kept[position]);
}

void QORZvKBwareFunctions::GetSubElements(QORListValQORBaseUnknown_var& arguments, const QORIKnqParm_var& result,
                                          const QORKnqEvalContext&) {
  // The third argument is optional. With any other number of arguments the result keeps its
  // content.
  if (arguments.Size() < 2 || arguments.Size() > 3) return;
  const QORBaseUnknown_var object = ParameterObject(arguments[1]);
  const auto geometry = object ? GeometryAccessOf(object) : QORIMfGeometryAccess_var();
  if (!geometry) return;
  const auto dimensionParameter = As<QORIKnqParm>(arguments[2]);
  std::int64_t dimension = 0;
  // A dimension parameter without a value ends the call; it is not read as 0, which would mean
  // vertices.
  if (!dimensionParameter || !dimensionParameter->IsSet()) return;
  dimension = dimensionParameter->Value().AsInteger();
  bool duplicates = false;
  if (arguments.Size() == 3) {
    const auto given = As<QORIKnqParm>(arguments[3]);
    if (!given || !given->IsSet()) return;
    duplicates = given->Value().AsBoolean();
  }
  const auto linkable = As<QORILinkableObject>(object);
  const auto document = linkable ? As<QORIContainerOfDocument>(linkable->GetDocument()) : QORIContainerOfDocument_var();
  QORIContainer_var container;
  // The specification container of the object's document is needed to create the instances at the
  // end. It is checked here, before the geometry is decoded.
  if (!document || FAILED(document->GetSpecContainer(container)) || !container) return;

  QORListValQORBaseUnknown_var list;
  geometry->GetBReps(list, MfSelectInitReuseForDecode);
  // The geometry access is asked for its elements without a dimension, so edges and vertices are
  // also derived from the faces found. For dimension 2 or 3 the list is used as it came.
  if (dimension == 0 || dimension == 1) {
    const QORListValQORBaseUnknown_var edges = SubElements(list, 2, 1);
    if (dimension == 0) {
      // Vertices are reached in two steps, from faces to edges and from edges to vertices. The
      // edges collected just before are therefore the input here.
      const QORListValQORBaseUnknown_var vertices = SubElements(edges, 1, 0);
      // For dimension 0 the edges are appended as well, though they are not wanted in the result;
      // KeepSolvable removes them by their dimension.
      AppendNew(list, edges);
      AppendNew(list, vertices);
    } else {
      AppendNew(list, edges);
    }
  }
  // This has to follow the derivation, because it discards the faces that the edges and vertices
  // are drawn from. It also tests derived entries for being solvable in the feature.
  KeepSolvable(list, static_cast<int>(dimension), As<QORISpecObject>(object));
  // Runs after the filter, so the pairwise comparison is made only among entries that can still
  // reach the result.
  if (!duplicates) RemoveRepeats(list);

  const auto results = result ? QORKnq_GetList(result.Get()) : QORIList_var();
  if (!results) return;
  // From here on the old content is gone, so a failure to get the services leaves an empty list.
  results->Clear();
  QORIZviKnolServices_var services;
  if (FAILED(QORZviPrivateServicesAccess::GetKnolServices(services)) || !services) return;
  for (int position = 1; position <= list.Size(); ++position) {
    const auto access = As<QORIBRepAccess>(list[position]);
    const QORCell_var cell = access ? access->GetCell() : QORCell_var();
    const QORBody_var body = access ? access->GetBody() : QORBody_var();
    // The service needs the cell together with the body it lies in, so an entry lacking either is
    // passed over.
    if (!cell || !body) continue;
    QORIInstance_var instance;
    // An entry without instance leaves no hole: the next one takes its place.
    if (SUCCEEDED(services->CreateInstanceFromCell(instance, cell, body, container)) && instance)
      results->SetItem(results->Size() + 1, instance);
  }
}
