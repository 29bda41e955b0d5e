#pragma once
// Takes the part of a body that lies inside a box and makes a new body of it, with the naming nodes of
// the cells it took; and three services on kernel journals that bring a journal back to what the naming
// follows, for copies of extracted or rescaled bodies.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Math/QORMathBox.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Runtime/QORList.h"

class QORBrpScope;
class QORSoftwareConfiguration;

/// What a run goes as far as.
namespace QORZvrExtractionMode {
/// Builds the new body.
inline constexpr int Body = 0;
/// Stops after the cells and requires exactly one.
inline constexpr int SingleCell = 2;
}  // namespace QORZvrExtractionMode

/// One extraction of one body. While the box is empty every cell of the body's dimension is taken.
class QORZvrSubBodyExtraction {
 public:
  explicit QORZvrSubBodyExtraction(QORBody_var body);
  virtual ~QORZvrSubBodyExtraction();
  QORZvrSubBodyExtraction(const QORZvrSubBodyExtraction&) = delete;
  QORZvrSubBodyExtraction& operator=(const QORZvrSubBodyExtraction&) = delete;

  HRESULT SetBodyReference(QORBody_var body);
  /// The scope whose nodes are reported (not owned); none reports no node.
  HRESULT SetScope(QORBrpScope* scope);
  HRESULT SetBoundingBox(const QORMathBox& box);

  /// One extraction of `body` inside `box`: the new body (mode 0) and the nodes of the extracted cells.
  static HRESULT ServiceSubBodyExtraction(QORBody_var body, QORBrpScope* scope, const QORMathBox& box,
                                          QORBody_var& extracted, QORListPtrQORBrpObject& nodes,
                                          QORSoftwareConfiguration* configuration, int mode);
  HRESULT RunSubBodyExtraction(QORBody_var& extracted, QORListPtrQORBrpObject& nodes,
                               QORSoftwareConfiguration* configuration, int mode);

  /// The nodes of `scope` associated with the topologies that the journal's creations start from.
  static HRESULT GetExtractedNodesFromJournal(QORBrpScope* scope, QORRZLJournalList* journal,
                                              QORListPtrQORBrpObject& nodes);
  /// Turns into creations from nothing the creations whose first objects the body's naming cannot
  /// follow. `mode` 0 looks at cells, 1 at domains, 10 at every topology.
  static HRESULT ModifyJournalByTransformingCreationFromSomethingIntoCreationFromNone(QORRZLJournalList* journal,
                                                                                      const QORBody_var& body,
                                                                                      int mode);
  /// Retypes to 0 the orders that speak of cells neither body follows; with `mode` set, also the orders
  /// without first objects and those that come down in dimension from too few cells.
  static HRESULT ModifyJournalToAvoidNonFollowedCells(const QORBody_var& body, const QORBody_var& secondBody,
                                                      QORRZLJournalList* journal, int mode);

 protected:
  HRESULT ComputeExtractedCells(QORListPtrQORCell& cells, QORRawCollint& orientations, QORListPtrQORBrpObject& nodes);
  HRESULT CreateSkeletonNewBody(QORBody_var& body);

 private:
  /// The common dimension of the body's domains, or a failure.
  HRESULT ExtractedDimension(short& dimension) const;
  bool IsInBox(const QORCell* cell) const;
  int OrientationOf(const QORCell* cell, short dimension) const;
  void AppendNodesOf(QORCell* cell, QORListPtrQORBrpObject& nodes) const;
  HRESULT AppendBoundaryNodes(const QORListPtrQORCell& followed, const QORListPtrQORCell& extracted, short dimension,
                              QORListPtrQORBrpObject& nodes) const;
  HRESULT BuildBody(const QORListPtrQORCell& cells, const QORRawCollint& orientations, class QORTopData* topData,
                    QORBody_var& extracted);

  QORBody_var body_;
  QORBrpScope* scope_ = nullptr;
  QORMathBox box_;
};
