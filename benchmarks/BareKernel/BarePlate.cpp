#include "benchmarks/BareKernel/BarePlate.h"
#include "benchmarks/BareKernel/Shapes.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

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
    plate = Combine<BRepAlgoAPI_Cut>(plate, drill);
    if (keepEveryShape) kept[step] = plate;
  }
  if (!keepEveryShape) kept.push_back(plate);
  std::size_t faces = 0;
  for (TopExp_Explorer explorer(plate, TopAbs_FACE); explorer.More(); explorer.Next()) ++faces;
  return faces;
}

std::size_t Plate::Kept() const { return shapes_->kept.size(); }

}  // namespace BareKernel
