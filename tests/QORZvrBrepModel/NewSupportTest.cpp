// The new support of a B-rep feature is looked for only above a start that gives its input and output.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "tests/QORZvrBrepModel/FactoryPadDocument.h"

namespace {

using NewSupport = FactoryPadDocument;

TEST_F(NewSupport, NoNewSupportWithoutAStartUnderAnInOutFather) {
  const QORIMfBRep_var brep = As<QORIMfBRep>(MakeFeature(MfBrep));
  ASSERT_TRUE(brep);
  const QORISpecObject_var plain = MakeFeature(MfMechanicalFeature);
  const QORBaseUnknown_var before(plain);
  QORBaseUnknown_var found = before;
  // The given start, and else the feature's own support (none here), must give an input and an output.
  EXPECT_EQ(QORMfProceduralServices::FindNewSupport(brep, plain, found), E_FAIL);
  EXPECT_EQ(QORMfProceduralServices::FindNewSupport(brep, QORISpecObject_var(), found), E_FAIL);
  EXPECT_EQ(QORMfProceduralServices::FindNewSupport(QORIMfBRep_var(), plain, found), E_FAIL);
  EXPECT_EQ(found, before);
}

}  // namespace
