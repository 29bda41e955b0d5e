// The extraction of the part of a body inside a box into a new body: the extracted cells and dimension,
// the skeleton of the new body, its build, and the naming nodes of its cells and boundary.

#include "Kivaform/QORZvrServices/QORZvrSubBodyExtraction.h"

#include <memory>
#include <ostream>
#include <unordered_set>

#include "Host/Kernel/QORPGMTopTools.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORRZLOutput.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopCreateDomainsOperator.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORFatalError.h"
#include "Kivaform/Diagnostics/QORMfErrServices.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/MF0GEOM/QORMfJournalToolsBox.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"

namespace {

// The path and lines that the errors and failed checks of this file report.
constexpr const char* kSource = "Kivaform/QORZvrServices/src/Duplication/QORZvrSubBodyExtraction.cpp";
// Fixed values handed to the error and check calls; they do not follow the position of the code in
// this file.
constexpr int kSolidVolumeLine = 240;
constexpr int kCellsCheckLine = 386;
constexpr int kNodesCheckLine = 388;
constexpr int kOutOfBoxLine = 392;
constexpr int kJournalNodesCheckLine = 772;
constexpr int kErrorLevel = 2;
/// The value of an expected-count switch that expects nothing.
constexpr int kNoExpectation = 0;

// A trail carries the name of its method, and the number given to Fail or Leave marks the place
// within it. Numbers recur between trails, 9001 for instance, so one means something only together
// with its trail.
constexpr QORTrail kCellsTrail{"QORZvrSubBodyExtraction::ComputeExtractedCells"};
constexpr QORTrail kSkeletonTrail{"QORZvrSubBodyExtraction::CreateSkeletonNewBody"};
constexpr QORTrail kRunTrail{"QORZvrSubBodyExtraction::RunSubBodyExtraction"};
constexpr QORTrail kServiceTrail{"QORZvrSubBodyExtraction::ServiceSubBodyExtraction"};
constexpr QORTrail kJournalNodesTrail{"QORZvrSubBodyExtraction::GetExtractedNodesFromJournal"};
constexpr QORTrail kNonFollowedTrail{"QORZvrSubBodyExtraction::ModifyJournalToAvoidNonFollowedCells"};
constexpr QORTrail kFromNoneTrail{
    "QORZvrSubBodyExtraction::ModifyJournalByTransformingCreationFromSomethingIntoCreationFromNone"};

/// The journal modes of the creation-from-none rewrite.
namespace FromNoneMode {
constexpr int Cells = 0;
constexpr int Domains = 1;
constexpr int Topologies = 10;
}  // namespace FromNoneMode

/// The order type that marks an order as void.
constexpr int kVoidOrder = 0;

// Stricter than FAILED: only 0 and 1, that is S_OK and S_FALSE, pass, and a positive code such as
// 2 counts as a failure.
bool IsFailure(HRESULT code) { return code < 0 || code > 1; }

/// The code of a failure a step gave, E_FAIL when it gave none.
HRESULT FailureOf(HRESULT code) { return IsFailure(code) ? code : E_FAIL; }

/// Records the kernel error and answers its code.
HRESULT ReturnError(void (*make)(QORError_var&), int line) {
  QORError_var error;
  make(error);
  // FailureOf turns an answer of S_OK or S_FALSE into E_FAIL, so recording an error is not
  // mistaken for success.
  return FailureOf(QORError::GetReturn(kErrorLevel, error.Get(), "Kivaform", kSource, line));
}

/// The check of a count against the expectation an automated test set through a switch.
void CheckExpectedCount(int expected, int count, int line) {
  // A negative switch turns the check off. From 0 on the match must be exact: with 3 found, both 0
  // and 5 expected end in the fatal error.
  if (expected >= kNoExpectation && expected != count) QORSysFatalError("AssertionFailed:0", kSource, line);
}

void WriteBox(std::ostream& out, const QORMathBox& box) {
  double limits[6] = {0, 0, 0, 0, 0, 0};
  // A box that cannot give its limits is written as empty instead of as six zeros.
  if (!box.GetLimits(limits[0], limits[1], limits[2], limits[3], limits[4], limits[5])) {
    out << "empty";
    return;
  }
  out << "x [" << limits[0] << ", " << limits[1] << "] y [" << limits[2] << ", " << limits[3] << "] z [" << limits[4]
      << ", " << limits[5] << "]";
}

// These three tests answer false for null, so journal objects can be passed in without a check of
// their own.
bool IsCell(const QORGeometry* object) { return object && object->IsATypeOf(QORGeometryType::Cell); }
bool IsDomain(const QORGeometry* object) { return object && object->IsATypeOf(QORGeometryType::Domain); }
bool IsTopology(const QORGeometry* object) { return object && object->IsATypeOf(QORGeometryType::Topology); }

/// The dimension of a cell, or the high dimension of a domain; -1 for anything else.
short TopologyDimensionOf(const QORGeometry* object) {
  // The casts rest on the type test in the same line. Null passes neither test and ends at -1.
  if (IsCell(object)) return static_cast<const QORCell*>(object)->GetDimension();
  if (IsDomain(object)) return static_cast<const QORDomain*>(object)->GetHighDimension();
  return -1;
}

/// The cells the naming follows on a body.
using FollowedTable = std::unordered_set<const QORGeometry*>;

// Turns the list into a set because the journal pass looks up a cell for many items. The table
// holds bare pointers, so it is of use only while the body keeps its cells.
FollowedTable FollowedCellsOf(const QORBody* body) {
  QORListPtrQORCell cells;
  QORMfJournalToolsBox::GetFollowedCells(body, cells);
  FollowedTable table;
  for (QORCell* cell : cells) table.insert(cell);
  return table;
}

}  // namespace

QORZvrSubBodyExtraction::QORZvrSubBodyExtraction(QORBody_var body) : body_(std::move(body)) {}

QORZvrSubBodyExtraction::~QORZvrSubBodyExtraction() = default;

HRESULT QORZvrSubBodyExtraction::SetBodyReference(QORBody_var body) {
  body_ = std::move(body);
  return S_OK;
}

// The scope is optional: without one the cells are still extracted, but no naming nodes are looked
// up.
HRESULT QORZvrSubBodyExtraction::SetScope(QORBrpScope* scope) {
  scope_ = scope;
  return S_OK;
}

HRESULT QORZvrSubBodyExtraction::SetBoundingBox(const QORMathBox& box) {
  box_ = box;
  return S_OK;
}

// Gives the one dimension the domains share: 2 and 2 give 2, while 2 and 1 fail. The body must
// have been checked by the caller. Null domains and negative dimensions are passed over; if
// nothing else is there, the answer is S_OK with -1, which later matches no cell.
HRESULT QORZvrSubBodyExtraction::ExtractedDimension(short& dimension) const {
  dimension = -1;
  for (QORDomain* domain : body_->GetDomains()) {
    const short own = domain ? domain->GetHighDimension() : -1;
    if (own < 0) continue;
    if (dimension >= 0 && own != dimension) return kCellsTrail.Fail(8013);
    dimension = own;
  }
  if (dimension != 3) return S_OK;
  // Solids are refused with a kernel error of their own unless the switch is at least 1.
  if (QORMfBRepFLAGS::DEBUG_ZVR_ALLOW_SOLIDE_VOLUME_IMPORT_RELIMITE() < 1) {
    const HRESULT code =
        ReturnError(&QORMfErrServices::CreateError_SolidVolumeNotAllowedWithBoundingBox, kSolidVolumeLine);
    return kCellsTrail.Fail(8015, code);
  }
  QORSysBftier(-1515,
               "QORZvrSubBodyExtraction::ComputeExtractedCells  DEBUG_ZVR_ALLOW_SOLIDE_VOLUME_IMPORT_RELIMITE actif "
               "for OXQ only",
               0);
  // An admitted solid is handled through its faces: from here on cells of dimension 2 are compared
  // with the box, not its volumes.
  dimension = 2;
  return S_OK;
}

bool QORZvrSubBodyExtraction::IsInBox(const QORCell* cell) const {
  // An empty box sets no limit, so every cell of the right dimension is taken.
  if (box_.IsEmpty()) return true;
  const QORMathBox cellBox = cell->GetBoundingBox();
  // Only bounding boxes are compared, so a cell whose box meets the limits is taken whole, even if
  // its own geometry passes beside them. Nothing is cut at the limits.
  return box_.IsIntersecting(cellBox, 0) || box_.IsContaining(cellBox, 0);
}

int QORZvrSubBodyExtraction::OrientationOf(const QORCell* cell, short dimension) const {
  if (dimension == 2) {
    int orientation = 0;
    // Fills the orientation of the face in its shell. Anything but -1 counts as 1, including the
    // starting 0 if the call leaves it alone.
    QORPGMTopTools::GetShell(body_.Get(), static_cast<const QORFace*>(cell), &orientation);
    return orientation == -1 ? -1 : 1;
  }
  if (dimension == 1) {
    // The sign comes from the first domain that holds the cell; a cell without domains counts as
    // 1, as do cells of the remaining dimensions.
    const auto domains = body_->GetCellDomains(cell);
    return !domains.IsEmpty() && domains[1].second == -1 ? -1 : 1;
  }
  return 1;
}

void QORZvrSubBodyExtraction::AppendNodesOf(QORCell* cell, QORListPtrQORBrpObject& nodes) const {
  if (scope_) scope_->FindNodesAssociatedToObject(QORBaseUnknown_var(cell), nodes);
}

// Adds the nodes of the followed cells that bound an extracted cell. These cells lie one dimension
// lower, so the main loop of ComputeExtractedCells does not take them.
HRESULT QORZvrSubBodyExtraction::AppendBoundaryNodes(const QORListPtrQORCell& followed,
                                                     const QORListPtrQORCell& extracted, short dimension,
                                                     QORListPtrQORBrpObject& nodes) const {
  for (QORCell* cell : followed) {
    if (!cell) return kCellsTrail.Fail(8031);
    // For extracted faces this keeps edges, for extracted edges it keeps vertices.
    if (cell->GetDimension() != dimension - 1) continue;
    for (QORCell* holder : extracted) {
      if (!holder) return kCellsTrail.Fail(8035);
      if (!(body_->GetBoundaryCells(holder).Locate(cell) > 0)) continue;
      AppendNodesOf(cell, nodes);
      // One holder is enough: an edge shared by two extracted faces adds its nodes once, not
      // twice.
      break;
    }
  }
  return S_OK;
}

HRESULT QORZvrSubBodyExtraction::ComputeExtractedCells(QORListPtrQORCell& cells, QORRawCollint& orientations,
                                                       QORListPtrQORBrpObject& nodes) {
  cells.RemoveAll();
  orientations.RemoveAll();
  // Without a scope nothing will be added, so the caller's list is left as it came in.
  if (scope_) nodes.RemoveAll();
  if (!body_) return kCellsTrail.Fail(8010);
  QORListPtrQORCell followed;
  QORMfJournalToolsBox::GetFollowedCells(body_.Get(), followed);
  auto& out = QORRZLOutput::GetOut();
  out << " _TheBoundingBox is:  ";
  WriteBox(out, box_);
  out << "\n";
  if (followed.IsEmpty()) return kCellsTrail.Fail(8011);
  short dimension = -1;
  // The dimension has to be known before the loop, which selects the cells by it.
  if (const HRESULT status = ExtractedDimension(dimension); FAILED(status)) return status;

  for (QORCell* cell : followed) {
    if (!cell) return kCellsTrail.Fail(8021);
    if (cell->GetDimension() != dimension || !IsInBox(cell)) continue;
    cells.Append(cell);
    // Appended in step with the cell, so that position n of both lists belongs together when
    // BuildBody hands them to the operator.
    orientations.Append(OrientationOf(cell, dimension));
    AppendNodesOf(cell, nodes);
  }
  // Waits for the loop to end, because it needs the complete list of extracted cells. Dimension 0
  // is left out, since there is no lower dimension to look for.
  if (scope_ && dimension >= 1 && !cells.IsEmpty())
    if (const HRESULT status = AppendBoundaryNodes(followed, cells, dimension, nodes); FAILED(status)) return status;

  // The counts are traced negated, so 4 cells appear as -4.
  QORSysBftier(-cells.Size(), "QORZvrSubBodyExtraction::ComputeExtractedCells  nbExtractedCells", 0);
  QORSysBftier(-nodes.Size(), "QORZvrSubBodyExtraction::ComputeExtractedCells  nbExtractedNodes", 0);
  // Both checks come before the test for no cells, so a test run that expects 0 passes here and
  // then gets the out-of-box error.
  CheckExpectedCount(QORMfBRepFLAGS::DEBUG_ZVR_EXTRACTED_CELLS_IMPORT_RELIMITE(), cells.Size(), kCellsCheckLine);
  CheckExpectedCount(QORMfBRepFLAGS::DEBUG_ZVR_EXTRACTED_NODES_IMPORT_RELIMITE(), nodes.Size(), kNodesCheckLine);
  if (cells.IsEmpty())
    return kCellsTrail.Fail(8041,
                            ReturnError(&QORMfErrServices::CreateError_GeometryIsOutOfBoundingBox, kOutOfBoxLine));
  return S_OK;
}

// Makes an empty body in the factory of the reference body, so the result lives beside its source.
// The output is null after any failure.
HRESULT QORZvrSubBodyExtraction::CreateSkeletonNewBody(QORBody_var& body) {
  body = nullptr;
  if (!body_) return kSkeletonTrail.Fail(8001);
  QORGeoFactory* factory = body_->GetFactory();
  if (!factory) return kSkeletonTrail.Fail(8002);
  body = factory->CreateBody();
  if (!body) return kSkeletonTrail.Fail(8003);
  return S_OK;
}

// Takes the cells and orientations found by ComputeExtractedCells and needs top data that is not
// null; RunSubBodyExtraction makes sure of it.
HRESULT QORZvrSubBodyExtraction::BuildBody(const QORListPtrQORCell& cells, const QORRawCollint& orientations,
                                           QORTopData* topData, QORBody_var& extracted) {
  QORBody_var skeleton;
  if (FAILED(CreateSkeletonNewBody(skeleton))) return kRunTrail.Fail(9012);
  // The domains are made in the factory of the new body; the operator gives the completed body.
  auto creation = QORPGMCreateTopCreateDomains(skeleton->GetFactory(), topData, cells, orientations);
  if (!creation) return kRunTrail.Fail(9013);
  creation->Run();
  // Read only after Run. No result is a failure with the same number as a missing operator.
  extracted = creation->GetResult();
  return extracted ? S_OK : kRunTrail.Fail(9013);
}

HRESULT QORZvrSubBodyExtraction::RunSubBodyExtraction(QORBody_var& extracted, QORListPtrQORBrpObject& nodes,
                                                      QORSoftwareConfiguration* configuration, int mode) {
  extracted = nullptr;
  if (!body_) return kRunTrail.Fail(9001);
  // A configuration made here is given back with the top data; the caller's stays the caller's.
  QORSoftwareConfiguration_var made;
  // Declared outside the try block, so that DeleteTopData can still reach them after a caught
  // error.
  std::unique_ptr<QORRZLJournalList> journal;
  std::unique_ptr<QORTopData> topData;
  // Carries the state through the steps: each one runs only while it is a success, and none
  // returns early, so the release at the end is always reached once the try block is entered.
  HRESULT result = S_OK;
  try {
    if (configuration) {
      if (FAILED(QORMfAlgoConfigServices::CreateTopData(configuration, journal, topData)))
        result = kRunTrail.Fail(9003);
    } else if (FAILED(QORMfAlgoConfigServices::CreateTopDataWithCurrentConfiguration(made, journal, topData))) {
      result = kRunTrail.Fail(9002);
    }
    // A success code without top data is turned into a failure here, before BuildBody would hand
    // the null pointer to the operator.
    if (SUCCEEDED(result) && !topData) result = kRunTrail.Fail(9004);
    QORListPtrQORCell cells;
    QORRawCollint orientations;
    if (SUCCEEDED(result)) {
      result = ComputeExtractedCells(cells, orientations, nodes);
      // Only marks the way out; the code that ComputeExtractedCells gave stays in result and
      // reaches the caller.
      if (FAILED(result)) kRunTrail.Leave(9011);
    }
    // This mode accepts exactly one cell, so 2 cells fail with 9018. It builds nothing: only the
    // Body mode does, and in other modes a success leaves the body null with the nodes filled.
    if (SUCCEEDED(result) && mode == QORZvrExtractionMode::SingleCell && cells.Size() != 1)
      result = kRunTrail.Fail(9018);
    if (SUCCEEDED(result) && mode == QORZvrExtractionMode::Body)
      result = BuildBody(cells, orientations, topData.get(), extracted);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    // Keeps the rule that a failure hands out no body.
    extracted = nullptr;
    result = kRunTrail.Fail(9099);
  }
  // Comes after the build, which still works with the top data, and serves the normal and the
  // caught path alike.
  QORMfAlgoConfigServices::DeleteTopData(made, journal, topData);
  return FAILED(result) ? FailureOf(result) : result;
}

HRESULT QORZvrSubBodyExtraction::ServiceSubBodyExtraction(QORBody_var body, QORBrpScope* scope, const QORMathBox& box,
                                                          QORBody_var& extracted, QORListPtrQORBrpObject& nodes,
                                                          QORSoftwareConfiguration* configuration, int mode) {
  // One call for the whole extraction, with an object that lives only as long as the call.
  // RunSubBodyExtraction already catches what its steps throw, so this handler is left with the
  // set-up and the release of the top data.
  try {
    QORZvrSubBodyExtraction extraction(std::move(body));
    if (scope) extraction.SetScope(scope);
    extraction.SetBoundingBox(box);
    const HRESULT result = extraction.RunSubBodyExtraction(extracted, nodes, configuration, mode);
    // Adds this level to the trail but returns the inner code unchanged.
    if (FAILED(result)) kServiceTrail.Leave(9104);
    return result;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kServiceTrail.Fail(9199);
  }
}

HRESULT QORZvrSubBodyExtraction::GetExtractedNodesFromJournal(QORBrpScope* scope, QORRZLJournalList* journal,
                                                              QORListPtrQORBrpObject& nodes) {
  // Emptied before the arguments are checked, so a call without a scope or journal also leaves no
  // old nodes behind.
  nodes.RemoveAll();
  if (!scope || !journal) return kJournalNodesTrail.Fail(9301);
  try {
    const int scopeNodes = scope->GetNbNodes(QORBrpScope::All);
    int extractedCount = 0;
    for (QORRZLJournalItem* item : journal->GetItems()) {
      if (!item) return kJournalNodesTrail.Fail(9302);
      if (item->GetType() != QORRZLCreation) continue;
      const auto firsts = item->GetFirstObjs();
      // A creation must name exactly one first object, whatever its kind; only afterwards are
      // objects that are no topology passed over.
      if (firsts.Size() != 1) return kJournalNodesTrail.Fail(9303);
      if (!IsTopology(firsts[1])) continue;
      // Counts created objects, not nodes, so it can differ from the size of the node list when
      // the scope finds none or several for one object.
      ++extractedCount;
      scope->FindNodesAssociatedToObject(QORBaseUnknown_var(firsts[1]), nodes);
    }
    // Traces the objects against all nodes of the scope: 7 objects with 10 scope nodes give -3.
    QORSysBftier(extractedCount - scopeNodes,
                 "QORZvrSubBodyExtraction::GetExtractedNodesFromJournal cells non extraites", 0);
    QORSysBftier(-extractedCount, "QORZvrSubBodyExtraction::GetExtractedNodesFromJournal  nbExtractedNodes", 0);
    // A journal that creates no topology is a failure, even though every item could be read.
    if (extractedCount == 0) return kJournalNodesTrail.Fail(9304);
    CheckExpectedCount(QORMfBRepFLAGS::DEBUG_ZVR_EXTRACTED_NODES_IMPORT_RELIMITE(), nodes.Size(),
                       kJournalNodesCheckLine);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kJournalNodesTrail.Fail(9399);
  }
}

// Takes the first objects away from creation items when one of them cannot be followed on the
// body. The mode decides which kinds of object are examined; everything else in the item is
// ignored.
HRESULT QORZvrSubBodyExtraction::ModifyJournalByTransformingCreationFromSomethingIntoCreationFromNone(
    QORRZLJournalList* journal, const QORBody_var& body, int mode) {
  if (!journal) return kFromNoneTrail.Fail(9001);
  if (!body) return kFromNoneTrail.Fail(9002);
  if (mode != FromNoneMode::Cells && mode != FromNoneMode::Domains && mode != FromNoneMode::Topologies)
    return kFromNoneTrail.Fail(9003);
  // The lowest dimension sets the limit for what counts as followable, so a body that answers -1
  // cannot be handled.
  const short lowest = body->GetLowDimension();
  if (lowest == -1) return kFromNoneTrail.Fail(9007);
  const auto bodyDomains = body->GetDomains();
  const auto examined = [mode](const QORGeometry* object) {
    return mode == FromNoneMode::Cells     ? IsCell(object)
           : mode == FromNoneMode::Domains ? IsDomain(object)
                                           : IsTopology(object);
  };
  const auto followable = [&](QORGeometry* object) {
    const short dimension = TopologyDimensionOf(object);
    // Cells pass down to one dimension below the lowest: with lowest 2, faces and edges pass and
    // vertices do not. A topology that is neither cell nor domain has -1 and passes only when
    // lowest is 0.
    if (!IsDomain(object)) return dimension + 1 >= lowest;
    // A domain must have exactly the lowest dimension and belong to the body itself.
    return dimension == lowest && bodyDomains.Locate(static_cast<QORDomain*>(object)) > 0;
  };
  for (QORRZLJournalItem* item : journal->GetItems()) {
    // A null item is passed over here, while the other two journal methods treat it as a failure.
    if (!item || item->GetType() != QORRZLCreation) continue;
    const auto firsts = item->GetFirstObjs();
    // Without first objects there is nothing to forget, and an item without last objects is left
    // whole.
    if (firsts.IsEmpty() || item->GetLastObjs().IsEmpty()) continue;
    for (QORGeometry* object : firsts) {
      if (!examined(object) || followable(object)) continue;
      // One object that cannot be followed drops all the first objects: with lowest 2, an edge
      // listed beside a vertex goes too. Nothing is left to examine, so the loop ends.
      item->ForgetObjects(firsts);
      break;
    }
  }
  return S_OK;
}

// Marks as void the items whose first objects include a cell the naming does not follow. A mode
// other than 0 adds two more tests, one for items without first objects and one on dimensions.
HRESULT QORZvrSubBodyExtraction::ModifyJournalToAvoidNonFollowedCells(const QORBody_var& body,
                                                                      const QORBody_var& secondBody,
                                                                      QORRZLJournalList* journal, int mode) {
  if (!body || !journal) return kNonFollowedTrail.Fail(9201);
  try {
    const FollowedTable followed = FollowedCellsOf(body.Get());
    // The second body is optional; without it the first table alone decides.
    const FollowedTable secondFollowed = secondBody ? FollowedCellsOf(secondBody.Get()) : FollowedTable();
    const auto unfollowed = [&](const QORGeometry* cell) {
      // A cell followed on either body is enough to keep its item.
      return !followed.count(cell) && (!secondBody || !secondFollowed.count(cell));
    };
    for (QORRZLJournalItem* item : journal->GetItems()) {
      if (!item) return kNonFollowedTrail.Fail(9211);
      const auto firsts = item->GetFirstObjs();
      // Without first objects the loop below has nothing to read, so this case is settled here,
      // and only when the mode is not 0.
      bool marked = mode && firsts.IsEmpty();
      for (int position = 1; !marked && position <= firsts.Size(); ++position) {
        QORGeometry* object = firsts[position];
        if (IsCell(object) && unfollowed(object)) marked = true;
        // The dimension test looks at the first position only and needs a cell there; the
        // remaining positions are checked just for being followed.
        if (marked || !mode || position != 1 || !IsCell(object)) continue;
        const auto lasts = item->GetLastObjs();
        // The test compares with a single last object, so any other number is a failure. Items
        // already marked void before this point stay void.
        if (lasts.Size() != 1) return kNonFollowedTrail.Fail(9221);
        const short first = TopologyDimensionOf(object);
        const short last = TopologyDimensionOf(lasts[1]);
        // A drop in dimension needs enough first objects: face to edge needs 2 - 1 + 1 = 2 and
        // face to vertex needs 3. An item with fewer is marked.
        if (IsCell(lasts[1]) && last < first && firsts.Size() < first - last + 1) marked = true;
      }
      // The item stays in the journal and only its type changes, so the list being walked keeps
      // its length.
      if (marked) item->ChangeType(kVoidOrder);
    }
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kNonFollowedTrail.Fail(9299);
  }
}
