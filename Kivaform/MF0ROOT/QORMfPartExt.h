#pragma once
// The update of the part: it rebuilds the part's constraint block and then its features, pass after pass
// while a build asks for the whole update to start again, turns every failure into an update error on the
// part and on the failing features, brings the results of the bodies and the part's product up to date,
// and tells the update providers of the document.
//
// A data extension of the late type "MechanicalPart"; everything but the update is the mechanical-feature
// base's.

#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Kivaform/MF0STARTUP/QORMfMechanicalFeature.h"

class QORMfPartExt : public QORMfMechanicalFeature {
  QOR_CLASS(QORMfPartExt);

 public:
  QORMfPartExt();
  ~QORMfPartExt() override;

  /// Always 0; failures are thrown.
  int Update(QORBaseUnknown_var argument) override;

 private:
  /// What one pass leaves for the next.
  struct Pass {
    int status = 0;
    int solveOnly = 0;
    bool relaunch = false;
    /// A cycle that is no loop escaped the specification update: it passes as it came, solve-only with it.
    bool plainCycle = false;
  };

  int UpdatePart(const QORBaseUnknown_var& argument);
  void RunPass(const QORBaseUnknown_var& argument, Pass& pass);
  void MarkFeatureListWhenUpdateIsManual();
  void ClearUpdateError();
  void HandKnowledgeServicesThePart();
  void UpdateBodyResults();
  void UpdateProduct(const QORBaseUnknown_var& argument);
  void TraceOutcome(bool upToDateOnEntry, int status);
  void TellUpdateProviders();
  void ResetSolveOnly();

  [[noreturn]] void FailBlockRebuild(const QORThrown& thrown);
  [[noreturn]] void FailSpecificationUpdate(const QORThrown& thrown);
  /// A new update error of the part that names the caught error's feature as sick.
  [[noreturn]] void RaiseOnThePart(const QORMfErrUpdate& caught);
  [[noreturn]] void RaiseCycleOfTheBlock(const QORThrown& thrown);
  [[noreturn]] void RaiseLoopedCycle(const QORThrown& thrown);
  void TraceUpdateError();
};
