// The positioning set of an imported solid: a geometrical set hung under the import, holding an axis system
// at the centre of gravity of the import's body.

#include <gtest/gtest.h>

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/Import/QORIZviPositioningSet.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestPaths.h"

namespace {

using QORTestSupport::PathOf;

/// A pad of 100 by 50 by 20 whose body another part imports.
struct PositioningSet : ::testing::Test {
  Workbench::Part source, target;
  // One corner lies at the origin, so the block spans 0 to 100, 0 to 50 and 0 to 20, which puts
  // its centre of gravity at (50, 25, 10).
  Workbench::Feature pad = source.Pad(Workbench::Rectangle(100, 50), 20);

  void SetUp() override { source.Update(); }
  /// The solid that a new body of the target imports from the source's main body, with or without link.
  QORISpecObject_var ImportTheSolid(bool link) {
    const auto factory = As<QORIMfInternalImportFactory>(target.Document()->Container("QORPrtCont"));
    // The factory returns the new body, not the solid. The link flag is handed over as 1 or 0.
    const QORISpecObject_var body =
        factory->CreateImportFromTool(PathOf({source.PartFeature().Get(), source.MainBody().Get()}).Get(), link ? 1 : 0,
                                      1, PathOf({target.PartFeature().Get()}).Get());
    const QORListValQORISpecObject_var solids =
        body ? As<QORIDescendants>(body)->GetDirectChildren(QORISpecObject::InterfaceName())
             : QORListValQORISpecObject_var();
    // Null when no body was made or when it has other than one direct child, so the tests assert
    // the result before they use it.
    return solids.Size() == 1 ? solids[1] : QORISpecObject_var();
  }
};

TEST_F(PositioningSet, AnImportGetsOneSetWithAnAxisSystemAtItsCentreOfGravity) {
  const QORISpecObject_var import = ImportTheSolid(true);
  ASSERT_TRUE(import);
  ASSERT_TRUE(As<QORIMechanicalImportInternal>(import));
  const auto positioning = As<QORIZviPositioningSet>(import);
  ASSERT_TRUE(positioning);
  EXPECT_EQ(positioning->HasPositioningSet(), S_FALSE);
  // Filled with the import beforehand, so that the check after the call can tell an argument left
  // alone from one that was cleared.
  QORISpecObject_var untouched = import;
  EXPECT_EQ(positioning->GetPositioningSet(untouched), S_FALSE);
  EXPECT_EQ(untouched, import);
  const QORISpecObject_var father = import->GetFather();
  // Counted before the set exists. An equal count afterwards shows that the set did not stay among
  // the import's siblings.
  const int children = As<QORIDescendants>(father)->GetNumberOfChildren();

  QORISpecObject_var set;
  ASSERT_EQ(positioning->CreatePositioningSet(&set), S_OK);
  ASSERT_TRUE(set);
  EXPECT_EQ(set->GetDisplayName(), QORUnicodeString(L"Positioning Set"));
  EXPECT_TRUE(As<QORIWFSTool>(set));
  EXPECT_EQ(set->GetFather(), import) << "hung under the import";
  EXPECT_EQ(As<QORIDescendants>(father)->GetNumberOfChildren(), children) << "no longer beside it";
  EXPECT_EQ(positioning->HasPositioningSet(), S_OK);
  QORISpecObject_var found;
  EXPECT_EQ(positioning->GetPositioningSet(found), S_OK);
  EXPECT_EQ(found, set);
  // The import carries this attribute once the set has been created.
  EXPECT_EQ(import->GetAttribute("AxisMarker") ? 1 : 0, 1);

  const QORListValQORISpecObject_var held = As<QORIDescendants>(set)->GetDirectChildren("QORIMf3DAxisSystem");
  // Guards held[1], which is read twice below.
  ASSERT_EQ(held.Size(), 1);
  QORMathAxis axis;
  ASSERT_EQ(As<QORIMf3DAxisSystem>(held[1])->GetMathAxis(axis), S_OK);
  EXPECT_NEAR(axis.GetOrigin().DistanceTo(QORMathPoint(50, 25, 10)), 0, 1e-6) << "the centre of the block";
  int kind = 0;
  As<QORIMf3DAxisSystem>(held[1])->GetKind(kind);
  EXPECT_EQ(kind, QORIMf3DAxisSystem::kPositioningKind);

  // A second request answers S_FALSE and adds nothing, as the count below confirms. The output
  // pointer may be null when the caller does not want the set.
  EXPECT_EQ(positioning->CreatePositioningSet(nullptr), S_FALSE) << "one set only";
  EXPECT_EQ(As<QORIDescendants>(import)->GetAllChildren("QORIWFSTool").Size(), 1);
}

TEST_F(PositioningSet, ASolidThatIsNoImportHasNone) {
  const QORISpecObject_var copy = ImportTheSolid(false);
  ASSERT_TRUE(copy);
  ASSERT_FALSE(As<QORIMechanicalImportInternal>(copy));
  // The solid without link still offers this interface, so having it does not mean that a set can
  // be made. Creation fails with E_FAIL here, whereas an import that already has its set answers
  // S_FALSE.
  const auto positioning = As<QORIZviPositioningSet>(copy);
  ASSERT_TRUE(positioning);
  EXPECT_EQ(positioning->CreatePositioningSet(nullptr), E_FAIL);
  EXPECT_EQ(positioning->HasPositioningSet(), S_FALSE);
}

}  // namespace
