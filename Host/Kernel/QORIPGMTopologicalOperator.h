#pragma once
// The topological operator that fills a body the caller made: the intersection of two shells, the edges
// along which the faces of one cross or touch the faces of the other. Its edges are new cells, joined end
// to end into wires, one domain each; the shells and their bodies are left as they are. New edges are
// reported into the top data's journal as creations.

#include <memory>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORTopData.h"

class QORIPGMTopologicalOperator {
 public:
  QORIPGMTopologicalOperator(QORGeoFactory* factory, QORTopData* topData, QORBody* target);
  QORIPGMTopologicalOperator(const QORIPGMTopologicalOperator&) = delete;
  QORIPGMTopologicalOperator& operator=(const QORIPGMTopologicalOperator&) = delete;

  /// Adds to the target the wires where the faces of the first shell meet those of the second, and answers
  /// the target, with `wireCount` the number of wires (none when the faces do not meet). A shell must be a
  /// domain of its body; the face lists, when not empty, keep only those faces of each shell. A missing
  /// shell or body throws the null-handle error; a failure of the kernel throws a kernel error.
  QORBody_var IntersectShells(QORDomain* firstShell, QORDomain* secondShell, const QORBody* firstBody,
                              const QORBody* secondBody, int& wireCount, const QORListPtrQORFace& firstFaces,
                              const QORListPtrQORFace& secondFaces);

 private:
  QORGeoFactory_var factory_;
  QORTopData* topData_;
  QORBody_var target_;
};

std::unique_ptr<QORIPGMTopologicalOperator> QORPGMCreateTopologicalOperator(QORGeoFactory* factory, QORTopData* topData,
                                                                            QORBody* target);
