#pragma once
// The feature behaviour of bodies, sets and tool boxes: their update, which records the failure of a
// feature they hold as their own update error and refreshes the result of the last shape feature of a set,
// and their family and external specifications.
//
// A data extension of the late types "MechanicalTool", "WFSTool", "ToolBox", "HybridBody" and
// "MechanicalSet". It keeps the search by name of the roots it derives from.

#include "Kivaform/MF0ROOT/QORMfRootAnalysisExt.h"

class QORMfBasicToolExt : public QORMfRootAnalysisExt {
  QOR_CLASS(QORMfBasicToolExt);

 public:
  QORMfBasicToolExt();
  ~QORMfBasicToolExt() override;

  int Update(QORBaseUnknown_var context) override;
  /// The whole subtree: the direct children, then the family of each in order.
  void GetFamily(QORListValQORISpecObject_var& family) override;
  void GetExternalSpecifications(QORListValQORISpecObject_var& pointing,
                                 QORListValQORISpecObject_var& external) override;

 private:
  void MarkFeatureListWhenUpdateIsManual();
  [[noreturn]] void RaiseOnTheTool(const QORThrown& thrown);
  void RefreshLastShapeResults(const QORBaseUnknown_var& context);
};
