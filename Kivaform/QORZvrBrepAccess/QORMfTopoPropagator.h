#pragma once
// The propagation of departure edges of a body into chains, by continuity or along fillets.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Runtime/QORList.h"

/// The types of propagation: 0 "ExtractC0", 1 "ExtractC1", 2 "ExtractC2", 10 "FilletManual",
/// 11 "FilletTangency".
using QORMfTopoPropagatorType = int;

class QORMfTopoPropagator {
 public:
  QORMfTopoPropagator(int version, QORMfTopoPropagatorType type, QORBody* body);
  ~QORMfTopoPropagator();
  QORMfTopoPropagator(const QORMfTopoPropagator&) = delete;
  QORMfTopoPropagator& operator=(const QORMfTopoPropagator&) = delete;

  /// Replaces the departure edges, and their orientations when given (one per edge).
  HRESULT SetDepartEdges(const QORListPtrQORCell& edges, const QORRawCollint* orientations);
  /// Computes the chains.
  HRESULT Run();
  /// Copies the results of the last run into the given outputs.
  HRESULT GetResult(QORListPtrQORCell& edges, QORRawCollint& counts, QORRawCollint* orientations,
                    QORListPtrQORDomain* domains);

 private:
  int version_;
  QORMfTopoPropagatorType type_;
  QORBody* body_;
};
