// What the set services call the bodies of a part: a solid body is a body of the older kind
// ("MechanicalTool"), which a part makes only while hybrid bodies are switched off; the bodies of a part made
// with hybrid bodies are bodies, and no solid bodies.

#include <gtest/gtest.h>

#include "Host/Frame/QORLevels.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Workbench/Builder/Part.h"

namespace {}  // namespace

TEST(BodyKinds, OnlyBodiesMadeWithoutHybridBodiesAreSolidBodies) {
  for (const int hybrid : {1, 0}) {
    const QORScopedLevel bodies("IRD_FULLHYBRIDBODY", hybrid);
    Workbench::Part part;
    const QORBaseUnknown_var main = part.MainBody();
    const QORBaseUnknown_var second = part.NewBody().Spec();
    const QORBaseUnknown_var set = part.NewGeometricalSet().Spec();
    const HRESULT solid = hybrid ? S_FALSE : S_OK;
    const HRESULT body = hybrid ? S_OK : S_FALSE;
    for (const QORBaseUnknown_var& made : {main, second}) {
      EXPECT_EQ(QORZvrSetServices::IsASolidBody(made), solid) << "hybrid bodies " << hybrid;
      EXPECT_EQ(QORZvrSetServices::IsABody(made), body) << "hybrid bodies " << hybrid;
    }
    EXPECT_EQ(QORZvrSetServices::IsASolidBody(set), S_FALSE) << "a geometrical set is no body";
    EXPECT_EQ(QORZvrSetServices::IsASolidBody(part.PartFeature()), S_FALSE) << "nor is the part";
  }
}
