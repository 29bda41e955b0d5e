// Building the records of the B-rep mode container from the part: its tools, features, sketches and component records.

#include <cstdio>
#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainerOfDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Modeler/Bodies/QORIBodyRequest.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/GeometricalElements/QORIWFSPlane.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrBRepModeContData.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrHostErrorGuard.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

/// The kinds of tool the walk of the part's tree records, in the order they are asked for.
constexpr const char* kToolKinds[] = {"QORIWFSTool", "QORIMechanicalTool", "QORIPrtBooleanOperation"};

QORBaseUnknown_var Object(const QORISpecObject_var& feature) { return feature; }

// Gives -1 for a missing feature, a key that the indexes refuse. Callers also treat 0 as no usable
// number.
int NumberOf(const QORISpecObject_var& feature) {
  return feature ? static_cast<int>(QORMfBRepServices::GetDiezele(Object(feature))) : -1;
}

int StampOf(const QORISpecObject_var& feature) { return feature ? static_cast<int>(feature->GetUpdateStamp()) : -1; }

bool IsSketch(const QORBaseUnknown_var& object) { return !!As<QORISketch>(object); }

// True also means that the descendants interface is there, which FillBodyFields then uses
// directly.
bool HasChildren(const QORISpecObject_var& feature) {
  const auto descendants = As<QORIDescendants>(feature);
  return descendants && descendants->GetNumberOfChildren() > 0;
}

/// The direct children of the three tool kinds, each once.
QORListValQORISpecObject_var ToolChildren(const QORISpecObject_var& node) {
  QORListValQORISpecObject_var children;
  const auto descendants = As<QORIDescendants>(node);
  if (!descendants) return children;
  // Children come grouped by kind, not in tree order, and Locate answers 0 for a child not yet
  // listed. A child that answers two of the kinds therefore appears once, at the place of the
  // first.
  for (const char* kind : kToolKinds)
    for (const QORISpecObject_var& child : descendants->GetDirectChildren(kind))
      if (children.Locate(child) == 0) children.Append(child);
  return children;
}

/// The first result of the body in the view of that role, when it is not a sketch; -1 otherwise.
int FirstResult(const QORIBodyRequest_var& request, const QORUnicodeString& role) {
  QORListValQORBaseUnknown_var results;
  if (!request || FAILED(request->GetResultsInView(role, results)) || results.Size() == 0) return -1;
  // Only the first result counts: when it is a sketch the answer is -1, even if other results
  // follow.
  const QORBaseUnknown_var& first = results[1];
  if (!first || IsSketch(first)) return -1;
  return NumberOf(As<QORISpecObject>(first));
}

/// The number read with "%d" from a 2D element's report key; false when it reads none.
bool ReadName(const QORI2DGeomReport_var& report, int& name) {
  QORUnicodeString key;
  // A host error gives no name; any other error goes on to the caller.
  if (FAILED(QORZvrGuardHostErrors(E_FAIL, [&] { return report->GetReportKey(key); }))) return false;
  // Text after the number is ignored, so a key of 12 followed by letters reads 12, while a key
  // that starts with a letter gives no name.
  return std::sscanf(key.ConvertToChar().c_str(), "%d", &name) == 1;
}

/// The public components of the part that are geometrical elements, every level down: its own children
/// and the public components of its sets. The set services list the components of sets only, and a part is
/// none.
HRESULT PublicComponentsOfPart(const QORISpecObject_var& part, QORListValQORBaseUnknown_var& components) {
  const auto descendants = As<QORIDescendants>(part);
  if (!descendants) return E_FAIL;
  const auto isGeometrical = [](const QORBaseUnknown_var& object) { return !!As<QORI3DGeometricalElement>(object); };
  for (const QORISpecObject_var& child : descendants->GetDirectChildren("QORISpecObject")) {
    const QORBaseUnknown_var object = Object(child);
    if (QORZvrSetServices::IsASet(object) != S_OK) {
      if (isGeometrical(object)) components.Append(object);
      continue;
    }
    // A private set is dropped with all it contains, while a public one is listed itself, if
    // geometrical, ahead of its components.
    if (QORZvrSetServices::IsAPrivateSet(object) == S_OK) continue;
    if (isGeometrical(object)) components.Append(object);
    const HRESULT listed =
        QORZvrSetServices::GetPublicComponents(object, components, &QORI3DGeometricalElement::IID(), 1);
    if (FAILED(listed)) return listed;
  }
  return S_OK;
}

// Fields not passed here, such as shape, resultOut and axis, keep the record's initial values
// until the caller sets them.
QORZvrBRepModeContFeature_var NewFeatureRecord(int feature, int tool, std::uint8_t shape, int stamp) {
  auto record = QORMake<QORZvrBRepModeContFeature>();
  record->featureNumber = feature;
  record->associatedTool = tool;
  record->isAShape = shape;
  record->updateStamp = stamp;
  return record;
}

}  // namespace

// Builds the records in two passes over the part, tools first and then features, the second only
// when the first succeeds. Every way out returns S_OK, so a document without a part shows only in
// the content: a head with a version but no infos, and no records.
HRESULT QORZvrBRepModeContData::BuildFromPart(int) {
  Clear();
  // Clear must have run before this, because SetVersionOnce refuses a head whose version is
  // already set.
  head_->SetVersionOnce(2);
  const auto linkable = As<QORILinkableObject>(Identity());
  const QORHandle<QORDocument> document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  const auto ofDocument = As<QORIContainerOfDocument>(document);
  QORIContainer_var specification;
  if (!ofDocument || FAILED(ofDocument->GetSpecContainer(specification))) return S_OK;
  const auto partContainer = As<QORIPrtContainer>(specification);
  const QORISpecObject_var part = partContainer ? partContainer->GetPart() : QORISpecObject_var();
  const auto partInterface = As<QORIPrtPart>(part);
  if (!partInterface) return S_OK;

  const int partNumber = NumberOf(part);
  auto partRecord = QORMake<QORZvrBRepModeContTool>();
  partRecord->toolNumber = partNumber;
  partRecord->updateStamp = StampOf(part);
  // The part is the first tool record, ahead of those that BuildTools appends.
  tools_.Append(partRecord);
  IndexTool(partRecord.Get(), partNumber);

  const bool sheetMetal = QORKivaInternalServices::SheetMetal(Object(part)) != 0;
  // The order is fixed: part number, sheet metal flag, main tool number, with -1 for a missing
  // main tool. A part 1 without sheet metal whose main tool is 12 gives 1, 0, 12.
  // IsToolWithoutResult reads the first entry to set the part apart from its tools.
  QORRawCollint infos;
  infos.Append(partNumber);
  infos.Append(sheetMetal ? 1 : 0);
  infos.Append(NumberOf(As<QORISpecObject>(partInterface->GetMainTool())));
  head_->SetInfos(&infos);

  if (FAILED(BuildTools(part, -1, sheetMetal))) return S_OK;
  BuildFeatures(part);
  return S_OK;
}

// Walks the tools depth first and appends a record only after those of its children. For a body 10
// that holds a tool 11, the list gets 11 and then 10, and 11 starts with 10 as its father. Tools
// right under the part start with the -1 that BuildFromPart passes.
HRESULT QORZvrBRepModeContData::BuildTools(const QORISpecObject_var& node, int enclosing, bool sheetMetal) {
  for (const QORISpecObject_var& child : ToolChildren(node)) {
    const int number = NumberOf(child);
    auto record = QORMake<QORZvrBRepModeContTool>();
    record->toolNumber = number;
    record->fatherBody = enclosing;
    // A tool without children, or numbered 0, is still recorded but keeps its basic fields: no
    // body data is looked up and nothing below it is walked.
    if (HasChildren(child) && number != 0) {
      if (QORZvrSetServices::IsASolidSet(Object(child)) == S_OK) FillBodyFields(*record, child, sheetMetal);
      const HRESULT walked = BuildTools(child, number, sheetMetal);
      if (FAILED(walked)) return walked;
    }
    record->updateStamp = StampOf(child);
    tools_.Append(record);
    IndexTool(record.Get(), number);
  }
  return S_OK;
}

// Called for solid sets that have children. The tool result-out and the father keep their earlier
// values when none is found, while the main result and the last child are written each time, with
// -1 for none.
void QORZvrBRepModeContData::FillBodyFields(QORZvrBRepModeContTool& record, const QORISpecObject_var& body,
                                            bool sheetMetal) {
  const auto request = As<QORIBodyRequest>(body);
  // The default role, which older parts name with an empty text, is the main 3D view here.
  record.mainResult = FirstResult(request, MfDefault3DView);
  // Outside sheet metal parts the unfolded result is not asked for and stays as the record was
  // made.
  if (sheetMetal) record.unfoldedResult = FirstResult(request, QORUnicodeString(L"Unfolded"));
  if (const auto tool = As<QORIMechanicalTool>(body))
    if (const QORISpecObject_var shape = tool->GetLastShapeFeature())
      if (const QORISpecObject_var resultOut = QORMfBRepServices::GetResultOut(shape))
        record.toolResultOut = NumberOf(resultOut);
  // The last child that is not a sketch (the first child when all are), or its result-out.
  const auto descendants = As<QORIDescendants>(body);
  const int count = descendants->GetNumberOfChildren();
  QORISpecObject_var last = descendants->GetChildAtPosition(1);
  // Positions run from 1 to count and are searched from the end. With a shape at 1 and a sketch at
  // 2, position 2 is passed over and the shape is taken; with sketches only, the loop runs out and
  // the child at 1 stays.
  for (int position = count; position >= 1; --position) {
    const QORISpecObject_var child = descendants->GetChildAtPosition(position);
    if (child && !IsSketch(Object(child))) {
      last = child;
      break;
    }
  }
  if (last && QORMfProceduralServices::HasResultInOutBehavior(last))
    if (const QORISpecObject_var resultOut = QORMfProceduralServices::GetFeatResultOut(last, 0)) last = resultOut;
  record.lastChild = last ? NumberOf(last) : -1;
  QORISpecObject_var father;
  // Replaces the enclosing tool's number, set by BuildTools, by that of the nearest solid set that
  // qualifies; when there is none, the enclosing number stays.
  if (SUCCEEDED(FindFatherBody(body, father))) record.fatherBody = NumberOf(father);
}

// The search starts at the tool's father, so a tool is never its own father body, and climbs past
// ancestors that are no solid set or whose visible status is not 0. An object that is no
// mechanical tool fails at once; on E_FAIL father is null.
HRESULT QORZvrBRepModeContData::FindFatherBody(const QORISpecObject_var& tool, QORISpecObject_var& father) {
  father = nullptr;
  if (!As<QORIMechanicalTool>(tool)) return E_FAIL;
  for (QORISpecObject_var up = tool->GetFather(); up; up = up->GetFather()) {
    if (QORZvrSetServices::IsASolidSet(Object(up)) != S_OK) continue;
    const auto visible = As<QORISpecVisible>(up);
    int status = -1;
    if (visible && SUCCEEDED(visible->GetVisibleStatus(nullptr, status)) && status == 0) {
      father = up;
      return S_OK;
    }
  }
  return E_FAIL;
}

HRESULT QORZvrBRepModeContData::BuildFeatures(const QORISpecObject_var& part) {
  QORListValQORBaseUnknown_var components;
  if (FAILED(PublicComponentsOfPart(part, components))) return E_FAIL;
  // The first component that fails ends the pass, and the records added before it stay. A
  // component that is no QORISpecObject arrives as null and is passed over.
  for (const QORBaseUnknown_var& component : components)
    if (FAILED(BuildComponentRecords(As<QORISpecObject>(component)))) return E_FAIL;
  return S_OK;
}

// Chooses the form of the records from the component's direct set: no set leads to the rule for
// outside components, S_FALSE from IsASolidSet to at most one record, and S_OK to a group of four.
// Any other status gives no record and no error, and so does a component numbered below 1.
HRESULT QORZvrBRepModeContData::BuildComponentRecords(const QORISpecObject_var& component) {
  if (!component || NumberOf(component) < 1) return S_OK;
  QORBaseUnknown_var set;
  QORZvrSetServices::GetDirectSet(Object(component), set);
  if (!set) return AddOutsideSetRecord(component);
  const HRESULT solid = QORZvrSetServices::IsASolidSet(set);
  const int setNumber = NumberOf(As<QORISpecObject>(set));
  if (solid == S_FALSE) return AddShapeOfSetRecord(component, setNumber);
  return solid == S_OK ? AddFourRecordGroup(component, setNumber) : S_OK;
}

// Sketch data is built before the record is added, so a failure leaves neither a list entry nor an
// index entry.
HRESULT QORZvrBRepModeContData::AddSingleRecord(const QORISpecObject_var& component, int tool, std::uint8_t shape) {
  const int number = NumberOf(component);
  const auto record = NewFeatureRecord(number, tool, shape, StampOf(component));
  if (IsSketch(Object(component)) && FAILED(BuildSketchInfos(*record, component))) return E_FAIL;
  AddFeature(record.Get(), number);
  return S_OK;
}

HRESULT QORZvrBRepModeContData::AddOutsideSetRecord(const QORISpecObject_var& component) {
  // Outside any set only the axis systems and planes right under the part are recorded.
  if (QORZvrSetServices::IsAggregatedUnderMechanicalPart(Object(component)) != S_OK) return S_OK;
  if (!As<QORIMf3DAxisSystem>(component) && !As<QORIWFSPlane>(component)) return S_OK;
  // Tool -1 says that no set holds the component, and the 0 leaves the record unmarked as a shape.
  return AddSingleRecord(component, -1, 0);
}

// A component without the 3D behavior, or whose IsAShape answer is negative, gets no record, and
// this is no error.
HRESULT QORZvrBRepModeContData::AddShapeOfSetRecord(const QORISpecObject_var& component, int setNumber) {
  const auto behavior = As<QORIMf3DBehavior>(component);
  if (!behavior || behavior->IsAShape() < 0) return S_OK;
  return AddSingleRecord(component, setNumber, 1);
}

// Records the component's master rather than the component itself. With master 20, result-out 21
// and body 5, the list gets 21 pointing to shape 20, a separator numbered -1, then 20 in tool 5
// pointing to result-out 21, and a second separator. Without a result-out the first record is
// numbered -1 as well, so the group still has four records.
HRESULT QORZvrBRepModeContData::AddFourRecordGroup(const QORISpecObject_var& component, int bodyNumber) {
  const QORISpecObject_var master = QORMfBRepServices::GetMasterFeature(component);
  const QORISpecObject_var resultOut = QORMfBRepServices::GetResultOut(component);
  const int masterNumber = master ? NumberOf(master) : -1;
  if (masterNumber <= 0) return S_OK;
  const int resultOutNumber = resultOut ? NumberOf(resultOut) : -1;
  // Four records: the result-out, a separator, the shape, a separator. Streams rebuild the pairing of shape
  // and result-out from this order.
  const auto out = NewFeatureRecord(resultOutNumber, -1, 0, resultOut ? StampOf(resultOut) : -1);
  out->shape = masterNumber;
  const auto firstSeparator = NewFeatureRecord(-1, -1, 0, -1);
  firstSeparator->shape = -1;
  const auto shape = NewFeatureRecord(masterNumber, bodyNumber, 1, StampOf(master));
  shape->resultOut = resultOutNumber;
  if (IsSketch(Object(component)) && FAILED(BuildSketchInfos(*shape, component))) return E_FAIL;
  const auto secondSeparator = NewFeatureRecord(-1, bodyNumber, 1, -1);
  secondSeparator->resultOut = -1;
  // Nothing is added until all four records are ready, so a failed sketch cannot leave part of a
  // group behind. If two components share a master, both groups enter the list, but the index
  // keeps the record entered first under that number.
  AddFeature(out.Get(), resultOutNumber);
  AddFeature(firstSeparator.Get(), -1);
  AddFeature(shape.Get(), masterNumber);
  AddFeature(secondSeparator.Get(), -1);
  return S_OK;
}

// Attaches to a sketch's record its axis system and the named 2D elements below it, each with its
// number and stamp.
HRESULT QORZvrBRepModeContData::BuildSketchInfos(QORZvrBRepModeContFeature& record, const QORISpecObject_var& sketch) {
  const auto sketchInterface = As<QORISketch>(sketch);
  const QORI2DAxis_var axis = sketchInterface ? sketchInterface->GetAxisSystem() : QORI2DAxis_var();
  const auto axisFeature = As<QORISpecObject>(axis);
  const int axisStamp = axisFeature ? StampOf(axisFeature) : 0;
  // A missing axis gives 0 here, not the -1 used elsewhere, because the tests below take 0 as
  // absent.
  const int axisNumber = axisFeature ? NumberOf(axisFeature) : 0;
  auto subElements = std::make_unique<QORZvrBRepModeContSubElements>();
  int lastStamp = 0, lastNumber = 0;
  const auto descendants = As<QORIDescendants>(sketch);
  if (descendants)
    for (const QORISpecObject_var& element : descendants->GetAllChildren("QORI2DGeomReport")) {
      int name = 0;
      const bool named = ReadName(As<QORI2DGeomReport>(element), name);
      lastStamp = StampOf(element);
      lastNumber = NumberOf(element);
      // An element is kept only with a readable name and a nonzero stamp and number. Without an
      // axis system every element is passed over.
      if (!named || lastStamp == 0 || lastNumber == 0 || axisStamp == 0 || axisNumber == 0) continue;
      auto subElement = QORMake<QORZvrBRepModeContSubElement>();
      subElement->name = name;
      subElement->diezele = lastNumber;
      subElement->stamp = lastStamp;
      subElements->Append(subElement);
    }
  // A sketch from which nothing was kept is no error; it gets no axis record and record.axis stays
  // as it was.
  if (subElements->Size() == 0) return S_OK;
  if (axisStamp == 0 || axisNumber == 0 || lastStamp == 0 || lastNumber == 0) return E_FAIL;
  auto axisRecord = QORMake<QORZvrBRepModeContAxis>();
  axisRecord->axisStamp = axisStamp;
  axisRecord->axisNumber = axisNumber;
  // The list moves into the axis record, which owns it from here on; the local pointer is null
  // afterwards.
  axisRecord->subElements = std::move(subElements);
  record.axis = axisRecord;
  return S_OK;
}
