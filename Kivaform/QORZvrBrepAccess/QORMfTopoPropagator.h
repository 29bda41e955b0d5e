#pragma once
// The propagation of departure edges of a body into chains, by continuity or along fillets. The edge grouping
// makes one propagator per request, sets its departure edges, runs it once and reads its result.

#include <memory>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Runtime/QORList.h"

class QORGeoFactory;
class QORTopData;
class QORRZLJournalList;

/// The types of propagation: 0 "ExtractC0", 1 "ExtractC1", 2 "ExtractC2", 10 "FilletManual",
/// 11 "FilletTangency".
using QORMfTopoPropagatorType = int;

/// Runs the kernel's propagation from each departure edge and gathers the chains one after the other, with
/// the size of each chain and, when departure orientations are given, the orientation of each chain edge.
/// A departure edge already reached by an earlier chain starts no chain of its own.
class QORMfTopoPropagator {
 public:
  /// The types, by the names the propagator switch gives them: continuity extractions, fillet propagations.
  enum Type : QORMfTopoPropagatorType {
    ExtractC0 = 0,
    ExtractC1 = 1,
    ExtractC2 = 2,
    FilletManual = 10,
    FilletTangency = 11
  };

  QORMfTopoPropagator(int version, QORMfTopoPropagatorType type, QORBody* body);
  ~QORMfTopoPropagator();
  QORMfTopoPropagator(const QORMfTopoPropagator&) = delete;
  QORMfTopoPropagator& operator=(const QORMfTopoPropagator&) = delete;

  /// Replaces the departure edges, and their orientations when given (one per edge).
  HRESULT SetDepartEdges(const QORListPtrQORCell& edges, const QORRawCollint* orientations);
  /// Computes the chains. A run blanks out the departure edges that an earlier chain reached: set them again
  /// before running again.
  HRESULT Run();
  /// Copies the results of the last run into the given outputs.
  HRESULT GetResult(QORListPtrQORCell& edges, QORRawCollint& counts, QORRawCollint* orientations,
                    QORListPtrQORDomain* domains);

 private:
  /// Propagation by continuity: types 0 to 2.
  HRESULT RunAsExtract();
  /// Propagation of fillet edges: types 10 and 11.
  HRESULT RunAsFillet();
  /// The support face of a departure edge for the extract run, and its shell, chosen among the faces the
  /// edge borders; `single` tells that the edge borders one face only.
  HRESULT ChooseSupportFace(QOREdge* edge, QORFace*& face, QORDomain*& shell, bool& single);
  /// The candidate support faces of an edge that borders the given faces.
  HRESULT CandidateFaces(QOREdge* edge, const QORListPtrQORFace& bordered, QORListPtrQORFace& candidates);
  /// Makes each result list, or empties it.
  HRESULT PrepareResults();
  /// Blanks out the departure edges after position `position` that a chain already holds.
  void BlankReachedDepartures(int position);

  int version_;
  QORMfTopoPropagatorType type_;
  QORBody* body_;
  std::unique_ptr<QORListPtrQORCell> departEdges_;
  std::unique_ptr<QORRawCollint> departOrientations_;
  std::unique_ptr<QORListPtrQORCell> resultEdges_;
  std::unique_ptr<QORRawCollint> chainSizes_;
  std::unique_ptr<QORRawCollint> resultOrientations_;
  std::unique_ptr<QORListPtrQORDomain> resultDomains_;
  // For the duration of one run.
  QORGeoFactory* factory_ = nullptr;
  QORSoftwareConfiguration_var configuration_;
  std::unique_ptr<QORRZLJournalList> journal_;
  std::unique_ptr<QORTopData> topData_;
};
