// Duplicates of bodies and geometry in a target factory, moved or not, with the images of chosen cells and
// the journals that tell the naming where each new cell (and domain) comes from.

#include <memory>

#include "Host/Kernel/QORBodyDatumiser.h"
#include "Host/Kernel/QORCloneManager.h"
#include "Host/Kernel/QORPGMTopJournalTools.h"
#include "Host/Kernel/QORRZLCoordSystemBodyAttr.h"
#include "Host/Kernel/QORRZLJournalItem.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORRZLTransaction.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Kernel/QORTransfoManager.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

constexpr QORTrail kDuplicateBody{"QORMfTopoServices::DuplicateBody erreur, sortie NULL_var"};
constexpr QORTrail kDuplicateAxisSystem{"QORMfTopoServices::DuplicateBodyAxisSystem erreur, sortie null"};
constexpr QORTrail kDuplicateGeometry{"QORMfTopoServices::DuplicateGeometry erreur, sortie null"};
constexpr const char* kCompletionName = "QORMfTopoServices::DuplicateBody";

/// The modes that choose a route of their own; every other mode is handled as the default.
enum DupliMode : int { Default = 0, Datum = 1, Fine = 2, Coarse = 3, DatumUnmoved = 4 };
/// The kernel transaction kind inside which completions wait for the end of the batch.
constexpr int kBatchTransaction = 0x100;
/// The kernel's completion flag of a body built here.
constexpr int kCompleted = 1;

/// The duplication kinds of the kernel's managers for a mode; 0 for a manager the mode refuses.
struct ManagerLevels {
  int transformation;
  int clone;
};

ManagerLevels BodyLevels(int mode) {
  switch (mode) {
    case Fine:
      return {90, 1};
    case Coarse:
      return {50, 0};
    default:
      return {10, 1};
  }
}

ManagerLevels GeometryLevels(int mode) {
  switch (mode) {
    case Datum:
      return {90, 100};
    case Coarse:
      return {50, 1};
    default:
      return {10, 1};
  }
}

bool IsMove(const QORMathTransformation* transformation) { return transformation && !transformation->IsIdentity(); }

/// Whether a journal of domains must go with the journal of cells: both graphs follow domains. False with
/// `missing` set when a graph or its settings cannot be found.
bool WantsDomainJournal(const QORBody_var& body, QORGeoFactory* target, bool& missing) {
  const QORBrpGraph* source = QORZvlGNServices::GetGraph(body);
  const QORBrpGraph* destination = QORZvlGNServices::GetGraph(QORBaseUnknown_var(target));
  missing = !source || !destination;
  return !missing && source->GetSettings().followDomains && destination->GetSettings().followDomains;
}

/// The route of a mode: the datumiser, or a manager (null transformation for the identity). 0, or the
/// breadcrumb of a refusal.
int UsesDatumiser(const QORBody_var& body, const QORMathTransformation* transformation, QORGeoFactory* target, int mode,
                  bool& datumiser) {
  if (mode == DatumUnmoved && IsMove(transformation)) return 2003;
  const QORGeoFactory* own = body->GetFactory();
  datumiser = mode == Datum || mode == DatumUnmoved || (own && target && own != target);
  return 0;
}

/// Copies the datumiser's orders into the caller's journal as creations: creations and modifications only.
void CopyDatumiserJournal(const QORRZLJournalList& from, QORRZLJournalList& into) {
  for (const QORRZLJournalItem* item : from.GetItems()) {
    if (item->GetType() != QORRZLCreation && item->GetType() != QORRZLModification) continue;
    into.Report(QORRZLCreation, item->GetFirstObjs(), item->GetLastObjs());
  }
}

QORBody_var DuplicateByDatumiser(const QORBody_var& body, QORListPtrQORCell* inputCells,
                                 const QORMathTransformation* transformation, QORGeoFactory* target,
                                 QORListPtrQORCell* outputCells, QORRZLJournalList* journal, int mode,
                                 QORSoftwareConfiguration* configuration) {
  const bool withImages = inputCells && outputCells;
  QORListPtrQORCell objects;
  if (withImages) objects = *inputCells;
  const QORMfScopedTopData topData(configuration);
  const std::unique_ptr<QORBodyDatumiser> datumiser =
      QORPGMCreateBodyDatumiser(target, body.Get(), topData.Get(), objects);
  if (!datumiser) return kDuplicateBody.Leave(2007), QORBody_var();
  if (mode != DatumUnmoved) datumiser->SetTransformation(transformation);
  datumiser->Run();
  QORBody_var duplicate = datumiser->GetResult();
  if (journal && topData.Journal()) CopyDatumiserJournal(*topData.Journal(), *journal);
  if (!withImages) return duplicate;
  const QORListPtrQORCell images = datumiser->GetImages();
  if (images.Size() != inputCells->Size()) return kDuplicateBody.Leave(2020), QORBody_var();
  for (QORCell* image : images) outputCells->Append(image);
  return duplicate;
}

std::unique_ptr<QORCloneManager> MakeManager(const QORMathTransformation* transformation, QORGeoFactory* target,
                                             const ManagerLevels& levels) {
  if (IsMove(transformation))
    return std::make_unique<QORTransfoManager>(*transformation, target, levels.transformation);
  if (levels.clone == 0) return nullptr;
  return std::make_unique<QORCloneManager>(target, levels.clone);
}

/// The cells a clone manager of level 1 follows with the body: the given ones, else those the graph follows.
void AddFollowedCells(QORCloneManager& manager, const QORBody_var& body, const QORListPtrQORCell* inputCells) {
  if (inputCells) {
    for (QORCell* cell : *inputCells) manager.Add(cell);
    return;
  }
  QORListValQORBaseUnknown_var cells;
  QORZvlGNServices::GetBodyGNCells(body, cells);
  for (const auto& cell : cells)
    if (auto* geometry = dynamic_cast<QORGeometry*>(cell.Get())) manager.Add(geometry);
}

QORBody_var DuplicateByManager(const QORBody_var& body, QORListPtrQORCell* inputCells,
                               const QORMathTransformation* transformation, QORGeoFactory* target,
                               QORListPtrQORCell* outputCells, QORRZLJournalList* journal, int mode) {
  const std::unique_ptr<QORCloneManager> manager = MakeManager(transformation, target, BodyLevels(mode));
  if (!manager) return kDuplicateBody.Leave(2012), QORBody_var();
  manager->Add(body.Get());
  if (!IsMove(transformation) && manager->GetLevel() == 1) AddFollowedCells(*manager, body, inputCells);
  manager->Run();
  QORBody_var duplicate(dynamic_cast<QORBody*>(manager->ReadImage(body.Get()).Get()));
  // The manager reports every cell of the body it copied, those the source follows in reports among them.
  if (journal) manager->WriteJournal(journal, QORRZLCreation);
  if (inputCells && outputCells)
    for (QORCell* cell : *inputCells) outputCells->Append(CellOf(manager->ReadImage(cell)));
  return duplicate;
}

bool InBatchTransaction() {
  return QORRZLTransaction::IsInUse() && (QORRZLTransaction::GetKindsInUse() & kBatchTransaction) != 0 &&
         QORRZLTransaction::Find(kBatchTransaction) != nullptr;
}

/// Adds the journal of the domains, with its deletions made inactive, to the caller's journal. 0, or the
/// breadcrumb of a failure.
int AddDomainJournal(const QORBody_var& body, const QORBody_var& duplicate, QORRZLJournalList& journal,
                     QORSoftwareConfiguration* configuration) {
  QORListPtrQORBody inputs;
  inputs.Append(body.Get());
  std::unique_ptr<QORRZLJournalList> held;
  const int code =
      QORPGMTopJournalTools::ComputeJournalOfDomains(inputs, duplicate.Get(), &journal, held, configuration);
  if (code != 0 || !held) return 2055;
  for (QORRZLJournalItem* item : held->GetItems())
    if (item->GetType() == QORRZLDeletion) item->SetActiveMode(0);
  journal.InsertJournal(std::move(held));
  journal.Tass();
  return 0;
}

QORBody_var DuplicateBodyInFrame(const QORBody_var& body, QORListPtrQORCell* inputCells,
                                 const QORMathTransformation* transformation, const QORGeoFactory_var& factory,
                                 QORListPtrQORCell* outputCells, QORRZLJournalList* journal, int mode,
                                 QORSoftwareConfiguration* configuration, int domainJournal) {
  QORGeoFactory* target = factory ? factory.Get() : body->GetFactory();
  if (!target) return kDuplicateBody.Leave(2004), QORBody_var();
  bool withDomains = false;
  if (journal && domainJournal == 1) {
    bool missing = false;
    withDomains = WantsDomainJournal(body, target, missing);
    if (missing) return kDuplicateBody.Leave(2051), QORBody_var();
  }
  if (QORMfTopoServices::IsAxisSystem(body))
    return QORMfTopoServices::DuplicateBodyAxisSystem(body, inputCells, transformation, factory, outputCells, journal,
                                                      mode, configuration);
  bool datumiser = false;
  if (const int refusal = UsesDatumiser(body, transformation, target, mode, datumiser))
    return kDuplicateBody.Leave(refusal), QORBody_var();
  QORBody_var duplicate =
      datumiser
          ? DuplicateByDatumiser(body, inputCells, transformation, target, outputCells, journal, mode, configuration)
          : DuplicateByManager(body, inputCells, transformation, target, outputCells, journal, mode);
  if (!duplicate) return {};
  if (!InBatchTransaction()) duplicate->Completed(kCompleted, kCompletionName, nullptr);
  if (withDomains)
    if (const int failure = AddDomainJournal(body, duplicate, *journal, configuration))
      return kDuplicateBody.Leave(failure), QORBody_var();
  return duplicate;
}

// ---- Axis systems ---------------------------------------------------------------------------------------

/// The axis system a body stands for and the side of its planes, read from its axis edges.
struct AxisFrame {
  QORMathAxis axis;
  double size = 0;
};

/// The three planes of an axis-system body in their order; false when one is missing.
bool GetPlanes(const QORBody_var& body, QORFace* (&planes)[3]) {
  QORRZLCoordSystemBodyAttr* attribute = nullptr;
  if (!QORZvlTopoServices::GetAxisSystemAttribute(body, attribute) || !attribute) return false;
  for (int position = 1; position <= 3; ++position)
    if (!(planes[position - 1] = attribute->GetPlane(position))) return false;
  return true;
}

QORCell_var Intersection(QORFace* first, QORFace* second) {
  return QORZvlTopoServices::GetCellIntersection(QORBaseUnknown_var(first), QORBaseUnknown_var(second));
}

/// The vector from the origin along an axis edge to its other end.
bool AxisVector(const QORBody_var& body, const QORCell_var& edge, const QORMathPoint& origin, QORMathVector& vector) {
  auto* axis = dynamic_cast<QOREdge*>(edge.Get());
  if (!axis) return false;
  for (QORVertex* vertex : body->GetEdgeVertices(axis)) {
    const QORMathVector along = vertex->GetMathPoint() - origin;
    if (along.Norm() > 0) return vector = along, true;
  }
  return false;
}

bool ReadAxisFrame(const QORBody_var& body, AxisFrame& frame) {
  QORFace* planes[3] = {};
  QORMathPoint origin;
  if (!GetPlanes(body, planes) || !QORMfTopoServices::GetAxisSystemOrigin(body, origin)) return false;
  // The first axis lies where the third and the first plane meet, the second the first and the second, the
  // third the second and the third.
  QORMathVector first, second, third;
  if (!AxisVector(body, Intersection(planes[2], planes[0]), origin, first) ||
      !AxisVector(body, Intersection(planes[0], planes[1]), origin, second) ||
      !AxisVector(body, Intersection(planes[1], planes[2]), origin, third))
    return false;
  frame.size = first.Norm();
  frame.axis =
      QORMathAxis(origin, first * (1 / first.Norm()), second * (1 / second.Norm()), third * (1 / third.Norm()));
  return true;
}

/// The edges of an axis-system body other than its three axis edges, in stable order.
QORListPtrQORCell OtherEdges(const QORBody_var& body, QORFace* const (&planes)[3]) {
  const QORCell_var axes[3] = {Intersection(planes[0], planes[1]), Intersection(planes[0], planes[2]),
                               Intersection(planes[1], planes[2])};
  QORListPtrQORCell edges;
  for (QORCell* edge : body->GetAllCells(QORCellDimension::Edge))
    if (edge != axes[0].Get() && edge != axes[1].Get() && edge != axes[2].Get()) edges.Append(edge);
  return edges;
}

void ReportCreation(QORRZLJournalList& journal, QORGeometry* from, QORGeometry* to) {
  QORListPtrQORGeometry firsts, lasts;
  firsts.Append(from);
  lasts.Append(to);
  journal.Report(QORRZLCreation, firsts, lasts);
}

/// The journal from the source system to its duplicate: plane to plane in order, then the other edges
/// position by position. 0, or the breadcrumb of a failure.
int JournalAxisSystem(const QORBody_var& source, QORFace* const (&from)[3], const QORBody_var& duplicate,
                      QORFace* const (&to)[3], QORRZLJournalList& journal) {
  const QORListPtrQORCell fromEdges = OtherEdges(source, from);
  const QORListPtrQORCell toEdges = OtherEdges(duplicate, to);
  for (int index = 0; index < 3; ++index) ReportCreation(journal, from[index], to[index]);
  if (fromEdges.Size() != toEdges.Size()) return 4014;
  for (int position = 1; position <= fromEdges.Size(); ++position)
    ReportCreation(journal, fromEdges[position], toEdges[position]);
  return 0;
}

/// The image of each input: the new plane at the place of the source plane it is, else an empty entry.
void AxisSystemImages(const QORListPtrQORCell& inputs, QORFace* const (&from)[3], QORFace* const (&to)[3],
                      QORListPtrQORCell& outputs) {
  for (QORCell* input : inputs) {
    QORCell* image = nullptr;
    for (int index = 0; index < 3 && !image; ++index)
      if (input && input == from[index]) image = to[index];
    outputs.Append(image);
  }
}

QORGeometry_var RunGeometryManager(QORCloneManager& manager, QORGeometry* geometry) {
  manager.Add(geometry);
  manager.Run();
  return manager.ReadImage(geometry);
}

}  // namespace

QORBody_var QORMfTopoServices::DuplicateBody(const QORBody_var& body, QORListPtrQORCell* inputCells,
                                             const QORMathTransformation* transformation,
                                             const QORGeoFactory_var& factory, QORListPtrQORCell* outputCells,
                                             QORRZLJournalList* journal, int mode,
                                             QORSoftwareConfiguration* configuration, int domainJournal) {
  if (!body) return kDuplicateBody.Leave(2001), QORBody_var();
  if (outputCells && outputCells->Size() != 0) return kDuplicateBody.Leave(2002), QORBody_var();
  try {
    return DuplicateBodyInFrame(body, inputCells, transformation, factory, outputCells, journal, mode, configuration,
                                domainJournal);
  } catch (const QORThrown&) {
    // The managers, the datumiser and the top data went with the frame; the error goes on to the caller.
    QORSysBftier(12345, "QORMfTopoServices::DuplicateBody ayayay", 0);
    throw;
  }
}

QORBody_var QORMfTopoServices::DuplicateBodyAxisSystem(const QORBody_var& body, QORListPtrQORCell* inputCells,
                                                       const QORMathTransformation* transformation,
                                                       const QORGeoFactory_var& factory, QORListPtrQORCell* outputCells,
                                                       QORRZLJournalList* journal, int mode,
                                                       QORSoftwareConfiguration*) {
  if (!body) return kDuplicateAxisSystem.Leave(4001), QORBody_var();
  if (mode == Coarse) return kDuplicateAxisSystem.Leave(4002), QORBody_var();
  AxisFrame frame;
  QORFace* from[3] = {};
  if (!IsAxisSystem(body) || !GetPlanes(body, from) || !ReadAxisFrame(body, frame))
    return kDuplicateAxisSystem.Leave(4003), QORBody_var();
  QORGeoFactory* target = factory ? factory.Get() : body->GetFactory();
  if (!target) return kDuplicateAxisSystem.Leave(4004), QORBody_var();
  QORMathAxis axis = frame.axis;
  if (IsMove(transformation))
    axis = QORMathAxis(*transformation * axis.GetOrigin(), *transformation * axis.GetFirstDirection(),
                       *transformation * axis.GetSecondDirection(), *transformation * axis.GetThirdDirection());
  const QORBody_var duplicate = QORPGMCreateAxisSystemBody(target, axis, frame.size);
  QORFace* to[3] = {};
  if (!duplicate || !IsAxisSystem(duplicate) || !GetPlanes(duplicate, to))
    return kDuplicateAxisSystem.Leave(4010), QORBody_var();
  if (journal)
    if (const int failure = JournalAxisSystem(body, from, duplicate, to, *journal))
      return kDuplicateAxisSystem.Leave(failure), QORBody_var();
  if (inputCells && outputCells) AxisSystemImages(*inputCells, from, to, *outputCells);
  return duplicate;
}

QORGeometry_var QORMfTopoServices::DuplicateGeometryWithThrow(const QORBaseUnknown_var& geometry,
                                                              const QORMathTransformation& transformation,
                                                              QORGeoFactory* factory, int mode,
                                                              QORSoftwareConfiguration*) {
  auto* object = dynamic_cast<QORGeometry*>(geometry.Get());
  if (!object) return kDuplicateGeometry.Leave(4030), QORGeometry_var();
  QORGeoFactory* target = factory ? factory : object->GetFactory();
  if (!target) return kDuplicateGeometry.Leave(4031), QORGeometry_var();
  const ManagerLevels levels = GeometryLevels(mode);
  const std::unique_ptr<QORCloneManager> manager =
      IsMove(&transformation) ? std::make_unique<QORTransfoManager>(transformation, target, levels.transformation)
                              : std::make_unique<QORCloneManager>(target, levels.clone);
  return RunGeometryManager(*manager, object);
}

QORGeometry_var QORMfTopoServices::DuplicateGeometry(const QORBaseUnknown_var& geometry,
                                                     const QORMathTransformation& transformation,
                                                     QORGeoFactory* factory, int mode,
                                                     QORSoftwareConfiguration* configuration) {
  try {
    return DuplicateGeometryWithThrow(geometry, transformation, factory, mode, configuration);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return {};
  }
}
