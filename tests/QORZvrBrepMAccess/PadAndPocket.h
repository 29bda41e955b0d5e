#pragma once
// A part whose solid body holds a pad and a pocket on it, with the B-rep mode container of its document.

#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/Delegation/QORIBRepModeCont.h"
#include "Host/Modeler/Part/QORIMfLoadMode.h"
#include "Kivaform/QORZvrBrepMAccess/QORIZvrBRepModeContData.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrSpecLevelFull.h"
#include "Workbench/Builder/Part.h"

namespace QORTestSupport {

inline int Number(const QORISpecObject_var& feature) { return feature->GetUniqueIdentifier(); }
inline int Number(const Workbench::Feature& feature) { return Number(feature.Spec()); }
inline int Stamp(const Workbench::Feature& feature) { return static_cast<int>(feature.Spec()->GetUpdateStamp()); }

struct PadAndPocket {
  QORScopedLevel solidBodies{"IRD_FULLHYBRIDBODY", 0};
  Workbench::Part part;
  Workbench::Feature body = part.NewBody();
  Workbench::Feature pad, pocket;
  PadAndPocket() {
    part.WorkIn(body);
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 30, 30)), 5);
    part.Update();
  }
  QORBaseUnknown_var Container() const { return part.Document()->Container("QORBRepModeContainer"); }
  QORIBRepModeCont_var Records() const { return As<QORIBRepModeCont>(Container()); }
  QORIZvrBRepModeContData_var Data() const { return As<QORIZvrBRepModeContData>(Container()); }
  /// The solid that a shape feature's result is: the feature that stands for it.
  int SolidOf(const Workbench::Feature& shape) const {
    int solid = -1;
    Records()->GetResultOutOfShape(Number(shape), solid);
    return solid;
  }
  /// Marks the part loaded for visualization: its features are no longer at hand, and the container keeps
  /// the records it holds.
  void MarkShownFromBRepData() { As<QORIMfLoadMode>(part.Document())->SetLoadMode(QORIMfLoadMode::Visualization); }
  /// The part shown from its B-rep data: its container's records computed first.
  void ShowFromBRepData() {
    Records()->ComputeFromPart(0);
    MarkShownFromBRepData();
  }
  QORZvrSpecLevelFull Linkable(const Workbench::Feature& feature) const {
    return QORZvrSpecLevelFull(Number(feature), part.Document().Get());
  }
};

}  // namespace QORTestSupport
