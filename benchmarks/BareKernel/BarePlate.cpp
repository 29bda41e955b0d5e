#include "benchmarks/BareKernel/BarePlate.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Circ.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <stdexcept>

namespace BareKernel {

struct Plate::Shapes {
  std::vector<TopoDS_Shape> kept;
};

namespace {

TopoDS_Shape Rectangle(double width, double height) {
  BRepBuilderAPI_MakePolygon polygon(gp_Pnt(0, 0, 0), gp_Pnt(width, 0, 0), gp_Pnt(width, height, 0),
                                     gp_Pnt(0, height, 0), true);
  return BRepBuilderAPI_MakeFace(polygon.Wire(), true).Face();
}

TopoDS_Shape Disc(const gp_Pnt& centre, double radius) {
  const gp_Circ circle(gp_Ax2(centre, gp_Dir(0, 0, 1)), radius);
  BRepBuilderAPI_MakeWire wire(BRepBuilderAPI_MakeEdge(circle).Edge());
  return BRepBuilderAPI_MakeFace(wire.Wire(), true).Face();
}

TopoDS_Shape Prism(const TopoDS_Shape& profile, const gp_Vec& vector) {
  BRepPrimAPI_MakePrism prism(profile, vector, true);
  if (!prism.IsDone()) throw std::runtime_error("the kernel made no prism");
  return prism.Shape();
}

/// The difference with the host's options: operands left as they are, in one thread.
TopoDS_Shape Cut(const TopoDS_Shape& object, const TopoDS_Shape& tool) {
  BRepAlgoAPI_Cut cut;
  TopTools_ListOfShape arguments, tools;
  arguments.Append(object);
  tools.Append(tool);
  cut.SetArguments(arguments);
  cut.SetTools(tools);
  cut.SetNonDestructive(true);
  cut.SetRunParallel(false);
  cut.Build();
  if (!cut.IsDone() || cut.HasErrors()) throw std::runtime_error("the kernel made no difference");
  return cut.Shape();
}

}  // namespace

Plate::Plate() : shapes_(std::make_unique<Shapes>()) {}
Plate::~Plate() = default;

std::size_t Plate::Build(double width, double height, double thickness, const std::vector<Hole>& holes,
                         bool keepEveryShape) {
  std::vector<TopoDS_Shape>& kept = shapes_->kept;
  // Kept, each step's shape replaces the one the same step made in the last build only once it is made, as
  // a feature's new result replaces its old one; otherwise the old plate goes before the new one is made.
  if (keepEveryShape)
    kept.resize(holes.size() + 1);
  else
    kept.clear();
  TopoDS_Shape plate = Prism(Rectangle(width, height), gp_Vec(0, 0, thickness));
  if (keepEveryShape) kept[0] = plate;
  for (std::size_t step = 1; step <= holes.size(); ++step) {
    const Hole& hole = holes[step - 1];
    const TopoDS_Shape drill =
        Prism(Disc(gp_Pnt(hole.x, hole.y, thickness), hole.diameter / 2), gp_Vec(0, 0, -hole.depth));
    plate = Cut(plate, drill);
    if (keepEveryShape) kept[step] = plate;
  }
  if (!keepEveryShape) kept.push_back(plate);
  std::size_t faces = 0;
  for (TopExp_Explorer explorer(plate, TopAbs_FACE); explorer.More(); explorer.Next()) ++faces;
  return faces;
}

std::size_t Plate::Kept() const { return shapes_->kept.size(); }

}  // namespace BareKernel
