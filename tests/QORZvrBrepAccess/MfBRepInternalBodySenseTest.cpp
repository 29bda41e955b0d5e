// The internal body a face reference's build makes: it holds the face in the sense the support's body holds
// it, as the feature's version asks, whatever sense the face's own surface has.

#include <gtest/gtest.h>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"

namespace {

QORMfBRep* BRepOf(const QORISpecObject_var& feature) { return dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(feature).Get()); }

/// The only face of a body; null when it holds none or several.
QORFace_var OnlyFace(const QORBody_var& body) {
  const auto faces = body ? body->GetAllCells(2) : QORListPtrQORCell();
  return faces.Size() == 1 ? QORFace_var(dynamic_cast<QORFace*>(faces[1])) : QORFace_var();
}

}  // namespace

TEST(MfBRepInternalBodySense, AFaceReferenceHoldsItsFaceInTheSenseOfTheSupportsBody) {
  Workbench::Part part;
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const QORBody_var solid = QORMfGNServices::GetBody(Workbench::WbFeatureServices::ScopeOf(pad.Spec()));
  ASSERT_TRUE(solid);
  // The top face and the bottom face, whose outward normals point opposite ways.
  for (const double z : {20.0, 0.0}) {
    SCOPED_TRACE(z);
    const Workbench::Element picked = pad.FaceAt({50, 25, z});
    const int inSolid = QORZvlGNServices::GetFaceOrientation(picked.cell, solid);
    ASSERT_NE(inSolid, 0);
    const Workbench::Reference reference = part.Reference(picked);
    part.Update();
    QORMfBRep* brep = BRepOf(reference.Spec());
    ASSERT_NE(brep, nullptr);
    const QORBody_var internal = brep->GetInternalBody(0);
    const QORFace_var face = OnlyFace(internal);
    ASSERT_TRUE(face);
    EXPECT_EQ(QORZvlGNServices::GetFaceOrientation(QORBaseUnknown_var(face.Get()), internal), inSolid);
  }
}
