#pragma once
// The parts the reorder tests move features in: a solid body for shape features, an ordered geometrical set
// for wireframe and surfaces, with a chain of translations in it.

#include <string>
#include <vector>

#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Runtime/QORString.h"
#include "Workbench/Builder/Part.h"

namespace ReorderParts {

inline QORIMechanicalRootFactory_var Factory(const Workbench::Part& part) {
  return As<QORIMechanicalRootFactory>(part.Document()->Container("QORPrtCont"));
}

/// A solid body after the main body; new features go into it.
inline Workbench::Feature SolidBody(Workbench::Part& part) {
  QORISpecObject_var body;
  As<QORIMechanicalRootFactoryPriv>(Factory(part))->CreateBodyAfterDestination(L"", part.MainBody(), false, body);
  part.WorkIn(body);
  return Workbench::Feature(body);
}

/// Sketch.1 Pad.1 Sketch.2 Pad.2 Sketch.3 Pocket.1 in a solid body: a block, a boss on its top face and a
/// pocket on the same face, the pocket last.
struct BossAndPocket {
  Workbench::Part part;
  Workbench::Feature body = SolidBody(part);
  Workbench::Feature block = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature boss;
  Workbench::Feature pocket;
  BossAndPocket() {
    part.Update();
    const Workbench::Element top = block.FaceAt({5, 25, 20});
    boss = part.Pad(part.NewSketch(top, Workbench::Circle(70, 25, 10)), 10);
    pocket = part.Pocket(part.NewSketch(top, Workbench::Rectangle(10, 10, 30, 40)), 5);
    part.Update();
  }
};

/// An ordered geometrical set in the main body, whose order rules hold in it; new features go into it.
inline Workbench::Feature OrderedSet(Workbench::Part& part) {
  QORISpecObject_var set;
  Factory(part)->CreateOrderedGeometricalSet(L"", part.MainBody(), set, 0);
  part.WorkIn(set);
  return Workbench::Feature(set);
}

/// A surface of an ordered set translated three times, each translation taking the one before.
struct Translations {
  Workbench::Part part;
  Workbench::Feature set = ReorderParts::OrderedSet(part);
  Workbench::Feature surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  Workbench::Feature up = part.Translate(surface, {0, 0, 10});
  Workbench::Feature aside = part.Translate(up, {0, 20, 0});
  Workbench::Feature further = part.Translate(aside, {30, 0, 0});
  Translations() { part.Update(); }
};

/// A block with a pocket in the main body, then an ordered set holding a translated copy of the pocket and a
/// point: a geometrical set holds no pocket, so the pocket cannot move after the point.
struct PocketAndCopy {
  Workbench::Part part;
  Workbench::Feature block = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature pocket;
  Workbench::Feature copy;
  Workbench::Feature point;
  PocketAndCopy() {
    part.Update();
    pocket = part.Pocket(part.NewSketch(block.FaceAt({5, 25, 20}), Workbench::Rectangle(10, 10, 30, 40)), 5);
    OrderedSet(part);
    copy = part.Translate(pocket, {0, 0, 50});
    point = part.Point({0, 0, 0});
    part.Update();
  }
};

/// A point in a geometrical set under the part, then an ordered set under the part with two points: a free
/// group of the first point of the ordered set and the point of the other set has an ordered root for one
/// of them only.
struct ScatteredPoints {
  Workbench::Part part;
  Workbench::Feature loose = part.NewGeometricalSet();
  Workbench::Feature unordered = part.Point({0, 0, 0});
  QORISpecObject_var ordered;
  Workbench::Feature member;
  Workbench::Feature target;
  ScatteredPoints() {
    Factory(part)->CreateOrderedGeometricalSet(L"", part.PartFeature(), ordered, 0);
    part.WorkIn(ordered);
    member = part.Point({0, 0, 10});
    target = part.Point({0, 0, 20});
    part.Update();
  }
};

inline std::vector<std::wstring> Texts(const QORListValQORUnicodeString& lines) {
  std::vector<std::wstring> texts;
  for (const auto& line : lines) texts.push_back(line.Str());
  return texts;
}

}  // namespace ReorderParts
