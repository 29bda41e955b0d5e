#pragma once
// A strip in the plane y = 0, 40 long and 10 high, and the border edge feature of its bottom edge, which
// bounds one face only.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Workbench/Builder/Part.h"

struct BorderStrip {
  BorderStrip() {
    part.Update();
    const Workbench::Element element = surface.EdgeAt({20, 0, 0});
    const auto access = As<QORIFeaturize>(QORBRepDecodeCellInBody(As<QORCell>(element.cell), surface.Result()));
    if (access) edge = access->FeaturizeBorder();
  }

  Workbench::Part part;
  Workbench::Feature surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  QORISpecObject_var edge;
};
