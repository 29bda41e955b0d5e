#pragma once
// The debug dump of an intersection edge on the library's trace: its B-rep feature part (identity, state,
// version, body, father and support), its resolved cells and orientations, its properties and bodies, then
// its intersection definition and the dumps of its initial edges.
//
// An extension of the late type "FeatureIntersectionEdge"; it holds nothing and reaches the edge through
// its own interfaces.

#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfIntersectionEdge;

class QORMfIntersectionEdgeDump : public QORIDump {
  QOR_CLASS(QORMfIntersectionEdgeDump);

 public:
  /// The level is not read: the whole report is written.
  void Dump(int level) override;
  /// The intersection definition and the initial edges.
  virtual void DumpIntersection(QORMfIntersectionEdge& edge);

 private:
  /// @name Sections of the report.
  ///@{
  void DumpIdentity(QORMfIntersectionEdge& edge);
  void DumpFatherAndSupport(QORMfIntersectionEdge& edge);
  void DumpInternalData(QORMfIntersectionEdge& edge);
  void DumpResolution(QORMfIntersectionEdge& edge);
  void DumpOperands(QORMfIntersectionEdge& edge);
  void DumpTypeAndVersion(QORMfIntersectionEdge& edge);
  void DumpInitialEdges(QORMfIntersectionEdge& edge);
  ///@}
};
