// What the set services call the bodies of a part: a solid body is a body of the older kind
// ("MechanicalTool"), which a part makes only while hybrid bodies are switched off; the bodies of a part made
// with hybrid bodies are bodies, and no solid bodies.

#include <gtest/gtest.h>

#include "Host/Frame/QORLevels.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Workbench/Builder/Part.h"

namespace {

QORBaseUnknown_var Unknown(const QORISpecObject_var& feature) { return QORBaseUnknown_var(feature.Get()); }

}  // namespace

TEST(BodyKinds, OnlyBodiesMadeWithoutHybridBodiesAreSolidBodies) {
  for (const int hybrid : {1, 0}) {
    const QORScopedLevel bodies("IRD_FULLHYBRIDBODY", hybrid);
    Workbench::Part part;
    const QORBaseUnknown_var main = Unknown(part.MainBody());
    const QORBaseUnknown_var second = Unknown(part.NewBody().Spec());
    const QORBaseUnknown_var set = Unknown(part.NewGeometricalSet().Spec());
    const HRESULT solid = hybrid ? S_FALSE : S_OK;
    const HRESULT body = hybrid ? S_OK : S_FALSE;
    for (const QORBaseUnknown_var& made : {main, second}) {
      EXPECT_EQ(QORZvrSetServices::IsASolidBody(made), solid) << "hybrid bodies " << hybrid;
      EXPECT_EQ(QORZvrSetServices::IsABody(made), body) << "hybrid bodies " << hybrid;
    }
    EXPECT_EQ(QORZvrSetServices::IsASolidBody(set), S_FALSE) << "a geometrical set is no body";
    EXPECT_EQ(QORZvrSetServices::IsASolidBody(Unknown(part.PartFeature())), S_FALSE) << "nor is the part";
  }
}
