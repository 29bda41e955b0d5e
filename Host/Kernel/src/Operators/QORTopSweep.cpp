// What the prism and the revolution share: the profile placed at the start and the swept part of the result.

#include "Host/Kernel/src/QORTopSweep.h"

#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Mat.hxx>

#include "Host/Kernel/src/QORKernelAccess.h"

namespace {

/// Whether the placement leaves every point where it is, as a sweep that starts on its profile's plane does.
bool MovesNothing(const gp_Trsf& placement) {
  if (placement.TranslationPart().SquareModulus() != 0 || placement.ScaleFactor() != 1) return false;
  const gp_Mat rotation = placement.VectorialPart();
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 3; ++column)
      if (rotation(row, column) != (row == column ? 1 : 0)) return false;
  return true;
}

}  // namespace

QORSweepStart QORStartSweep(const QORBody* profile, const gp_Trsf& placement) {
  // The profile's shapes as they are, or located where the sweep starts: both share the profile's geometry.
  const TopLoc_Location location = MovesNothing(placement) ? TopLoc_Location() : TopLoc_Location(placement);
  QORSweepStart start;
  start.shape = QORKernelAccess::DataOf(profile).shape.Moved(location);
  start.inputs = QORInputsOf({profile});
  if (!location.IsIdentity())
    for (QORHistoryInput& input : start.inputs) input.shape = input.Shape().Moved(location);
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
