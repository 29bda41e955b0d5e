// What the prism and the revolution share: the copy of the profile at the start and the swept part of the result.

#include "Host/Kernel/src/QORTopSweep.h"

#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>

#include "Host/Kernel/QORKernelClock.h"
#include "Host/Kernel/src/QORKernelAccess.h"

QORSweepStart QORStartSweep(const QORBody* profile, const gp_Trsf& placement) {
  const QORKernelClock::Part copying(QORKernelClock::Work::Copy);
  const TopoDS_Shape& original = QORKernelAccess::DataOf(profile).shape;
  BRepBuilderAPI_Transform copy(original, placement, true);
  QORSweepStart start;
  start.shape = copy.Shape();
  for (const QORHistoryInput& input : QORInputsOf({profile})) {
    const TopoDS_Shape moved = copy.ModifiedShape(input.shape);
    if (!moved.IsNull()) start.inputs.push_back({moved, input.cell});
  }
  return start;
}

TopoDS_Shape QORSweptPart(const TopoDS_Shape& shape) {
  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  bool any = false;
  for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
    builder.Add(compound, faces.Current());
    any = true;
  }
  if (any) return compound;
  for (TopExp_Explorer wires(shape, TopAbs_WIRE); wires.More(); wires.Next()) builder.Add(compound, wires.Current());
  for (TopExp_Explorer edges(shape, TopAbs_EDGE, TopAbs_WIRE); edges.More(); edges.Next())
    builder.Add(compound, edges.Current());
  return compound;
}
