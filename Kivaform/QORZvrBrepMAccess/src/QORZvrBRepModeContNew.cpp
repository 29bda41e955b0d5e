// The B-rep mode container's answers: part number, kind and stamp, the tools of features, the main body and sub-
// elements.

#include "Kivaform/QORZvrBrepMAccess/QORZvrBRepModeContNew.h"

#include <cstdio>
#include <set>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainerOfDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Documents/QORILoadMode.h"
#include "Host/Features/QORSpecLinkServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"

// Answers questions about tools, features, axes and sub-elements by their numbers, and sets and
// resolves external links to them. A question first calls OpenData, which yields nothing while the
// document's feature container is not loaded, then looks the number up in the data's index or
// scans its lists. Most number outputs are set to -1 before any test, so a refused question leaves
// a recognisable value. The part's own number, the first head integer, is turned away by the
// questions that concern tools. Lists are counted from 1 throughout.
QOR_REGISTER(QORZvrBRepModeContNew)
    .Kind(2)
    .Extends("QORBRepModeContainer")
    .Component("Kivaform")
    .Answers<QORIBRepModeCont, QORIDump>();

namespace {

constexpr const char* kFeatureContainer = "QORPrtCont";

/// The first sub-element of the feature's axis that the test accepts.
template <class Test>
const QORZvrBRepModeContSubElement* FindSubElement(const QORZvrBRepModeContAxis& axis, Test test) {
  // An axis without a list counts as one without a match, so callers test just the returned
  // pointer. That pointer belongs to the list and lives no longer than it.
  if (!axis.subElements) return nullptr;
  for (const QORZvrBRepModeContSubElement_var& subElement : *axis.subElements)
    if (test(*subElement)) return subElement.Get();
  return nullptr;
}

}  // namespace

// Gives an empty handle when the document offers no load mode, when the state query fails, or when
// the container is not loaded. Any other state passes, a light load included. Callers must test
// the handle before use.
QORIZvrBRepModeContData_var QORZvrBRepModeContNew::OpenData() {
  const QORHandle<QORDocument> document = DocumentOf(QORBaseUnknown_var(Identity()));
  const auto loadMode = As<QORILoadMode>(document);
  int state = QORNotLoaded;
  if (!loadMode || FAILED(loadMode->GetContainerLoadState(kFeatureContainer, state)) || state == QORNotLoaded)
    return {};
  return As<QORIZvrBRepModeContData>(Identity());
}

// Reads position 1 of the head integers, or -1 when there are none. With head integers 12, 0, 40
// the part number is 12. Without a head, the callers' comparison with this value also rejects tool
// -1.
int QORZvrBRepModeContNew::PartNumber(QORIZvrBRepModeContData& data) {
  const QORRawCollint* infos = data.GetHeadInfos();
  return infos && infos->Size() > 0 ? (*infos)[1] : -1;
}

// A record that is not a shape is replaced by the one its shape field names. Just one step is
// taken, and the result is null when either number is unknown, so callers must test it.
QORZvrBRepModeContFeature* QORZvrBRepModeContNew::ShapeRecord(QORIZvrBRepModeContData& data, int number) {
  QORZvrBRepModeContFeature* record = data.LocateFeature(number);
  if (record && !record->isAShape) record = data.LocateFeature(record->shape);
  return record;
}

// Takes the data directly, without OpenData's load-state test. S_OK comes back whether or not data
// was there to build.
HRESULT QORZvrBRepModeContNew::ComputeFromPart(int mode) {
  if (const auto data = As<QORIZvrBRepModeContData>(Identity())) data->BuildFromPart(mode);
  return S_OK;
}

// Selector 1 asks for the main result and 2 for the unfolded one. The stored value is passed on
// untested, so S_OK with -1 is possible when the record holds -1.
HRESULT QORZvrBRepModeContNew::GetToolResult(int tool, int selector, int& result) {
  result = -1;
  const QORIZvrBRepModeContData_var data = OpenData();
  if (!data || tool == PartNumber(*data)) return E_FAIL;
  const QORZvrBRepModeContTool* record = data->LocateTool(tool);
  if (!record || (selector != 1 && selector != 2)) return E_FAIL;
  result = selector == 1 ? record->mainResult : record->unfoldedResult;
  return S_OK;
}

// Climbs from father to father until one is below 1. If 7 has father 5, 5 has father 3 and 3 has
// father -1, the root of 7 is 3; a tool without a father is its own root.
HRESULT QORZvrBRepModeContNew::GetRootTool(int tool, int& root) {
  root = -1;
  const QORIZvrBRepModeContData_var data = OpenData();
  if (!data || tool == PartNumber(*data)) return E_FAIL;
  const QORZvrBRepModeContTool* record = data->LocateTool(tool);
  if (!record) return E_FAIL;
  // The starting tool is in the set from the outset, so a chain that returns to it is caught as
  // well as one that loops higher up.
  std::set<int> visited{tool};
  root = tool;
  while (record && record->fatherBody >= 1) {
    root = record->fatherBody;
    // A chain that comes back on itself has no root.
    if (!visited.insert(root).second) return E_FAIL;
    // A father without a record ends the loop too, and its number stays as the root with S_OK.
    record = data->LocateTool(root);
  }
  return S_OK;
}

// A father of -1 with S_OK has several meanings: the tool is unknown, its record holds no father,
// or its father is the part itself.
HRESULT QORZvrBRepModeContNew::GetFatherTool(int tool, int& father) {
  father = -1;
  const QORIZvrBRepModeContData_var data = OpenData();
  if (!data || tool == PartNumber(*data)) return E_FAIL;
  const QORZvrBRepModeContTool* record = data->LocateTool(tool);
  if (record && record->fatherBody != PartNumber(*data)) father = record->fatherBody;
  return S_OK;
}

// Goes through ShapeRecord, so a feature that is not a shape answers with the tool of the shape it
// refers to.
HRESULT QORZvrBRepModeContNew::GetFeatureTool(int feature, int& tool) {
  tool = -1;
  const QORIZvrBRepModeContData_var data = OpenData();
  if (!data) return E_FAIL;
  const QORZvrBRepModeContFeature* record = ShapeRecord(*data, feature);
  if (!record) return E_FAIL;
  tool = record->associatedTool;
  return S_OK;
}

// Mode 1 first takes the number as a feature and then as a tool's main result; mode 2 compares
// unfolded results alone. Other modes end in E_FAIL.
HRESULT QORZvrBRepModeContNew::FindTool(int number, int mode, int& tool) {
  tool = -1;
  const QORIZvrBRepModeContData_var data = OpenData();
  if (!data) return E_FAIL;
  if (mode == 1)
    if (const QORZvrBRepModeContFeature* record = ShapeRecord(*data, number)) {
      bool with = false;
      // The feature's tool is accepted only if it is at least 1 and is reported to have a result.
      // Otherwise the search falls through to the tool list rather than failing.
      if (record->associatedTool >= 1 && SUCCEEDED(data->IsToolWithResult(record->associatedTool, with)) && with) {
        tool = record->associatedTool;
        return S_OK;
      }
    }
  for (const QORZvrBRepModeContTool_var& record : *data->GetToolList()) {
    const int result = mode == 1 ? record->mainResult : mode == 2 ? record->unfoldedResult : -1;
    // The mode is tested again because an unsupported mode sets the compared value to -1, which
    // would match a number of -1. Mode 3 with number -1 would otherwise return the first tool.
    if ((mode == 1 || mode == 2) && result == number) {
      tool = record->toolNumber;
      return S_OK;
    }
  }
  return E_FAIL;
}

HRESULT QORZvrBRepModeContNew::GetToolStamp(int tool, int& stamp) {
  stamp = -1;
  const QORIZvrBRepModeContData_var data = OpenData();
  if (!data || tool == PartNumber(*data)) return E_FAIL;
  const QORZvrBRepModeContTool* record = data->LocateTool(tool);
  if (!record) return E_FAIL;
  stamp = record->updateStamp;
  return S_OK;
}

// Tries the number as a tool, a feature, an axis and a sub-element, in that order, so a number
// used at two levels gets the stamp of the earlier level. GetToolStamp refuses the part's number,
// which then goes on to the feature search.
HRESULT QORZvrBRepModeContNew::GetUpdateStamp(int number, int& stamp) {
  if (SUCCEEDED(GetToolStamp(number, stamp))) return S_OK;
  stamp = -1;
  const QORIZvrBRepModeContData_var data = OpenData();
  if (!data) return E_FAIL;
  if (const QORZvrBRepModeContFeature* record = data->LocateFeature(number)) {
    stamp = record->updateStamp;
    return S_OK;
  }
  bool found = false;
  for (const QORZvrBRepModeContFeature_var& record : *data->GetFeatureList()) {
    if (!record->axis) continue;
    // An axis match ends the search at once and overrides a sub-element stamp picked up from an
    // earlier feature. That is why a sub-element match does not return but lets the loop go on.
    if (record->axis->axisNumber == number) {
      stamp = record->axis->axisStamp;
      return S_OK;
    }
    // A later feature's sub-element of the same number replaces what an earlier one gave.
    if (const auto* subElement = FindSubElement(
            *record->axis, [&](const QORZvrBRepModeContSubElement& sub) { return sub.diezele == number; })) {
      stamp = subElement->stamp;
      found = true;
    }
  }
  return found ? S_OK : E_FAIL;
}

// Serves records that are not shapes; a shape gets E_FAIL. GetResultOutOfShape is the opposite
// direction and refuses the records this one accepts.
HRESULT QORZvrBRepModeContNew::GetShapeOfFeature(int feature, int& shape) {
  shape = -1;
  const QORIZvrBRepModeContData_var data = OpenData();
  if (!data) return E_FAIL;
  const QORZvrBRepModeContFeature* record = data->LocateFeature(feature);
  if (!record || record->isAShape) return E_FAIL;
  shape = record->shape;
  return S_OK;
}

HRESULT QORZvrBRepModeContNew::GetResultOutOfShape(int feature, int& resultOut) {
  resultOut = -1;
  const QORIZvrBRepModeContData_var data = OpenData();
  if (!data) return E_FAIL;
  const QORZvrBRepModeContFeature* record = data->LocateFeature(feature);
  if (!record || !record->isAShape) return E_FAIL;
  resultOut = record->resultOut;
  // A result-out below 1 is a failure, yet the output keeps the stored value: a stored 0 returns
  // E_FAIL with resultOut at 0. Callers should go by the status.
  return resultOut >= 1 ? S_OK : E_FAIL;
}

HRESULT QORZvrBRepModeContNew::GetToolResultOut(int tool, int selector, int& resultOut) {
  resultOut = -1;
  const QORIZvrBRepModeContData_var data = OpenData();
  if (!data || tool == PartNumber(*data)) return E_FAIL;
  const QORZvrBRepModeContTool* record = data->LocateTool(tool);
  if (selector != 1 || !record) return E_FAIL;
  resultOut = record->toolResultOut;
  // Here -1 is the one value that means no result-out, unlike GetToolLastChild, which returns a
  // stored -1 with S_OK.
  return resultOut != -1 ? S_OK : E_FAIL;
}

HRESULT QORZvrBRepModeContNew::GetToolLastChild(int tool, int selector, int& child) {
  child = -1;
  const QORIZvrBRepModeContData_var data = OpenData();
  if (!data || tool == PartNumber(*data)) return E_FAIL;
  const QORZvrBRepModeContTool* record = data->LocateTool(tool);
  if (selector != 1 || !record) return E_FAIL;
  child = record->lastChild;
  return S_OK;
}

HRESULT QORZvrBRepModeContNew::GetPartNumber(int& number) {
  number = -1;
  const QORIZvrBRepModeContData_var data = OpenData();
  if (!data) return E_FAIL;
  number = PartNumber(*data);
  return data->GetHeadInfos()->Size() > 0 ? S_OK : E_FAIL;
}

// Fails without head integers, but a head whose part number has no tool record gives S_OK with the
// stamp still at -1.
HRESULT QORZvrBRepModeContNew::GetPartStamp(int& stamp) {
  stamp = -1;
  const QORIZvrBRepModeContData_var data = OpenData();
  if (!data || data->GetHeadInfos()->Size() == 0) return E_FAIL;
  if (const QORZvrBRepModeContTool* record = data->LocateTool(PartNumber(*data))) stamp = record->updateStamp;
  return S_OK;
}

HRESULT QORZvrBRepModeContNew::GetPartKind(int& kind) {
  kind = -1;
  const QORIZvrBRepModeContData_var data = OpenData();
  if (!data) return E_FAIL;
  const QORRawCollint& infos = *data->GetHeadInfos();
  if (infos.Size() == 0) return E_FAIL;
  // The second head integer decides: 0 gives kind 2, 1 gives kind 1, and any other value, or a
  // head of one integer, gives kind 0.
  kind = 0;
  if (infos.Size() >= 2 && infos[2] == 0) kind = 2;
  if (infos.Size() >= 2 && infos[2] == 1) kind = 1;
  return S_OK;
}

HRESULT QORZvrBRepModeContNew::GetMainBody(int& number) {
  number = -1;
  const QORIZvrBRepModeContData_var data = OpenData();
  // The main body is the third head integer, so a shorter head must be refused before the access.
  // With 12, 0, 40 the answer is 40.
  if (!data || data->GetHeadInfos()->Size() < 3) return E_FAIL;
  number = (*data->GetHeadInfos())[3];
  return S_OK;
}

// Finds a sub-element by the number written in its name and returns its diezele with the axis
// number. Both outputs keep the caller's values on failure, as nothing is assigned before the
// match.
HRESULT QORZvrBRepModeContNew::GetSketchSubElement(int feature, const QORUnicodeString& name, int& subElement,
                                                   int& axis) {
  if (!QORMfBRepFLAGS::SketchSubElemInBRepMode()) return E_FAIL;
  const QORIZvrBRepModeContData_var data = OpenData();
  if (!data) return E_FAIL;
  const QORZvrBRepModeContFeature* record = data->LocateFeature(feature);
  if (!record || !record->axis) return E_FAIL;
  int wanted = 0;
  // The conversion takes a leading integer and ignores what follows it: "12abc" is searched as 12,
  // while "abc" or an empty name fails.
  if (std::sscanf(name.ConvertToChar().c_str(), "%d", &wanted) != 1) return E_FAIL;
  const auto* found =
      FindSubElement(*record->axis, [&](const QORZvrBRepModeContSubElement& sub) { return sub.name == wanted; });
  if (!found) return E_FAIL;
  subElement = found->diezele;
  axis = record->axis->axisNumber;
  return S_OK;
}

HRESULT QORZvrBRepModeContNew::GetSketchSubElementStamp(int feature, int subElement, int& stamp) {
  stamp = -1;
  const QORIZvrBRepModeContData_var data = OpenData();
  if (!data) return E_FAIL;
  const QORZvrBRepModeContFeature* record = data->LocateFeature(feature);
  if (!record || !record->axis) return E_FAIL;
  const auto* found =
      FindSubElement(*record->axis, [&](const QORZvrBRepModeContSubElement& sub) { return sub.diezele == subElement; });
  // A missing sub-element and one stamped 0 are treated alike, as having no stamp.
  const int own = found ? found->stamp : 0;
  if (record->axis->axisStamp == 0 || own == 0) return E_FAIL;
  // The sum changes when either the axis or the sub-element gets a higher stamp. An axis stamp of
  // 10 and a sub-element stamp of 4 give 14; a 0 on either side is refused above, so no
  // half-filled sum is returned.
  stamp = own + record->axis->axisStamp;
  return S_OK;
}

// Lists tool numbers in record order. The part's entry is dropped by position, not by value, so
// this relies on the part's tool record being first in the list whenever head integers are
// present.
HRESULT QORZvrBRepModeContNew::ListTools(QORRawCollint& tools) {
  tools.RemoveAll();
  const QORIZvrBRepModeContData_var data = OpenData();
  if (!data) return E_FAIL;
  for (const QORZvrBRepModeContTool_var& record : *data->GetToolList()) tools.Append(record->toolNumber);
  // The first record is the part's own.
  if (data->GetHeadInfos()->Size() > 0 && tools.Size() > 0) tools.RemovePosition(1);
  return S_OK;
}

HRESULT QORZvrBRepModeContNew::ListFeatures(QORRawCollint& features) {
  features.RemoveAll();
  const QORIZvrBRepModeContData_var data = OpenData();
  if (!data) return E_FAIL;
  for (const QORZvrBRepModeContFeature_var& record : *data->GetFeatureList()) features.Append(record->featureNumber);
  return S_OK;
}

HRESULT QORZvrBRepModeContNew::GetContainerInfos(QORRawCollint& infos) {
  infos.RemoveAll();
  const QORIZvrBRepModeContData_var data = OpenData();
  if (!data || !data->GetHead()) return E_FAIL;
  // The version goes in front, so each head integer sits one place later than in GetHeadInfos:
  // version 4 with 12, 0, 40 gives 4, 12, 0, 40, and the part number is at position 2.
  infos.Append(data->GetHeadVersion());
  infos.Append(*data->GetHeadInfos());
  return S_OK;
}

// Tries the index first, then compares the number with the tools' own, result and father numbers
// and with the features' own and tool numbers. Axis and sub-element numbers are not compared, so a
// number found only there is unknown to the link methods.
bool QORZvrBRepModeContNew::IsKnownNumber(QORIZvrBRepModeContData& data, int number) {
  if (data.LocateTool(number)) return true;
  for (const QORZvrBRepModeContTool_var& tool : *data.GetToolList())
    if (tool->toolNumber == number || tool->mainResult == number || tool->unfoldedResult == number ||
        tool->fatherBody == number)
      return true;
  for (const QORZvrBRepModeContFeature_var& feature : *data.GetFeatureList())
    if (feature->featureNumber == number || feature->associatedTool == number) return true;
  return false;
}

// Gives the document's spec container, or an empty handle when it cannot be had. The link methods
// compare it by identity with the container of a link.
QORBaseUnknown_var QORZvrBRepModeContNew::PartContainer() {
  const QORHandle<QORDocument> document = DocumentOf(QORBaseUnknown_var(Identity()));
  const auto ofDocument = As<QORIContainerOfDocument>(document);
  QORIContainer_var container;
  if (!ofDocument || FAILED(ofDocument->GetSpecContainer(container))) return {};
  return container;
}

HRESULT QORZvrBRepModeContNew::GetExternalLink(const QORISpecObject_var& spec, const QORISpecAttrKey_var& key,
                                               int index, QORBaseUnknown_var& container, int& number) {
  number = -1;
  const QORIZvrBRepModeContData_var data = OpenData();
  if (!data) return E_FAIL;
  std::int32_t linked = 0;
  const HRESULT status = QORSpecLinkServices::GetContainerAndIdFromExternalLink(spec, key, index, container, linked);
  if (FAILED(status)) return status;
  // Container and number are already filled when the checks below run, so they can hold the link's
  // target even though E_FAIL is returned. That happens for a number the data does not know or a
  // container other than this part's.
  number = linked;
  if (!IsKnownNumber(*data, number)) return E_FAIL;
  const QORBaseUnknown_var part = PartContainer();
  if (!part || !container || container->Identity() != part->Identity()) return E_FAIL;
  return S_OK;
}

HRESULT QORZvrBRepModeContNew::SetExternalLink(const QORISpecObject_var& spec, const QORISpecAttrKey_var& key,
                                               int index, const QORBaseUnknown_var& container, int number) {
  const QORIZvrBRepModeContData_var data = OpenData();
  // Number and container are both checked before the link is written, so a refused call does not
  // reach the link service and leaves the spec's attribute as it was.
  if (!data || !IsKnownNumber(*data, number)) return E_FAIL;
  const QORBaseUnknown_var part = PartContainer();
  if (!part || !container || container->Identity() != part->Identity()) return E_FAIL;
  return QORSpecLinkServices::SetExternalLinkFromContainerAndId(spec, key, index, container, number);
}
