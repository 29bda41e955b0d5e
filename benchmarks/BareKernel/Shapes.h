#pragma once
// The kernel's calls that the bare parts make alike, with the options the host's operators pass. Only the
// bare parts' sources include it.

#include <BRepAlgoAPI_BooleanOperation.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Circ.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <stdexcept>

namespace BareKernel {

/// The disc of a horizontal circle.
inline TopoDS_Shape Disc(const gp_Pnt& centre, double radius) {
  const gp_Circ circle(gp_Ax2(centre, gp_Dir(0, 0, 1)), radius);
  BRepBuilderAPI_MakeWire wire(BRepBuilderAPI_MakeEdge(circle).Edge());
  return BRepBuilderAPI_MakeFace(wire.Wire(), true).Face();
}

inline TopoDS_Shape Prism(const TopoDS_Shape& profile, const gp_Vec& vector) {
  BRepPrimAPI_MakePrism prism(profile, vector, true);
  if (!prism.IsDone()) throw std::runtime_error("the kernel made no prism");
  return prism.Shape();
}

/// A boolean (a union, a difference, an intersection) with the host's options: operands left as they are,
/// in one thread.
template <class Operation>
TopoDS_Shape Combine(const TopoDS_Shape& object, const TopoDS_Shape& tool) {
  Operation operation;
  TopTools_ListOfShape arguments, tools;
  arguments.Append(object);
  tools.Append(tool);
  operation.SetArguments(arguments);
  operation.SetTools(tools);
  operation.SetNonDestructive(true);
  operation.SetRunParallel(false);
  operation.Build();
  if (!operation.IsDone() || operation.HasErrors()) throw std::runtime_error("the kernel made no boolean");
  return operation.Shape();
}

}  // namespace BareKernel
