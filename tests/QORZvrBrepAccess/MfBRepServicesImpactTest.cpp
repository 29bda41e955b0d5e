// The impact of a change on B-rep features, the result scopes of a B-rep container, the accesses of a scope
// that goes away and the refusals of the move, on a real pad.

#include <gtest/gtest.h>

#include "Host/Features/QORSpecStartUps.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessManager.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"
#include "tests/Support/QORTestRaised.h"

namespace {

using QORTestSupport::RaisedBy;

// Each test has its own pad, and the features it creates on it are kept in made until TearDown.
// FaceOn gives the tests real dependents of the pad, tied to it both by selection and by support.
class MfBRepServicesImpact : public ::testing::Test {
 protected:
  void SetUp() override { pad.Open(); }
  void TearDown() override {
    // The created features are released first, while the pad they select and rest on is still
    // open.
    made.RemoveAll();
    pad.Close();
  }
  /// A face feature on the pad's face there, supported by the pad.
  QORISpecObject_var FaceOn(double x, double y, double z) {
    const auto container = As<QORIContainer>(pad.padFeature->GetFeatContainer());
    const QORISpecObject_var startUp = FindStartUp("QORISpecObject", MfRSUR, MfRSUR, container);
    made.Append(startUp->Instanciate(QORUnicodeString(L"Face"), container, 0));
    auto* face = dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(made[made.Size()]).Get());
    // The default support mode is enough, as the feature is new and the pad does not depend on it.
    // The result 1 confirms that the selection and support were taken; without them the impact
    // test would have nothing to find.
    EXPECT_EQ(face->Modify(pad.Decode(2, x, y, z), pad.padFeature, MfDefaultFeatureSupport), 1);
    return made[made.Size()];
  }
  QORIContainer* BRepContainer() const { return As<QORIContainer>(pad.container).Get(); }

  PadDocument pad;
  QORListValQORISpecObject_var made;
};

}  // namespace

TEST_F(MfBRepServicesImpact, TheFeaturesOnAChangedFeatureAreImpactedOnce) {
  const QORISpecObject_var top = FaceOn(50, 25, 20);
  const QORISpecObject_var side = FaceOn(100, 25, 10);
  QORListValQORBaseUnknown_var impacted;
  // One of the two features is listed in advance to check that the analysis appends to the
  // caller's list without repeating an entry.
  impacted.Append(top);
  // The faces name the pad's elements and take it as support: each is listed once, the one already listed
  // counts in the size.
  EXPECT_EQ(QORMfBRepServices::BRepAnalyseImpact(As<QORISpecAttrAccess>(pad.padFeature), impacted), 2);
  EXPECT_EQ(impacted[1], top);
  EXPECT_EQ(impacted[2], side);
  // A face feature impacts nothing.
  QORListValQORBaseUnknown_var none;
  // The analysis runs from a feature to those that depend on it. Nothing is built on this face
  // feature, so the list stays empty.
  EXPECT_EQ(QORMfBRepServices::BRepAnalyseImpact(As<QORISpecAttrAccess>(top), none), 0);
  EXPECT_EQ(RaisedBy([&] { QORMfBRepServices::BRepAnalyseImpact(QORISpecAttrAccess_var(), none); }).text, L"spec");
}

TEST_F(MfBRepServicesImpact, AResultScopeIsMadeOnceReadAndDeleted) {
  QORListValQORBaseUnknown_var objects;
  // The object comes from the pad's own scope, so it is a real one that can be compared by
  // identity when the result is read back.
  objects.Append(pad.pad->GetAssociatedObject(1));
  // The number must differ from 0 and must not belong to a scope already in the graph, as creation
  // fails in both cases.
  constexpr std::uint32_t number = 4242;
  EXPECT_EQ(QORMfBRepServices::CreateResult(number, BRepContainer(), &objects), S_OK);
  QORBrpScope* made = pad.part.graph->FindScope(number);
  ASSERT_NE(made, nullptr);
  // A second creation leaves the scope as it is.
  EXPECT_EQ(QORMfBRepServices::CreateResult(number, BRepContainer(), &objects), E_FAIL);
  // The same pointer shows that the failed creation neither replaced the scope nor made a second
  // one under that number.
  EXPECT_EQ(pad.part.graph->FindScope(number), made);
  QORListValQORBaseUnknown_var read;
  EXPECT_EQ(QORMfBRepServices::GetResult(number, BRepContainer(), &read), S_OK);
  ASSERT_EQ(read.Size(), 1);
  EXPECT_EQ(read[1], objects[1]);
  EXPECT_EQ(QORMfBRepServices::DeleteResult(number, BRepContainer()), S_OK);
  // Deletion is not silently repeatable: once the scope is gone, both a second deletion and a read
  // report failure.
  EXPECT_EQ(QORMfBRepServices::DeleteResult(number, BRepContainer()), E_FAIL);
  EXPECT_EQ(QORMfBRepServices::GetResult(number, BRepContainer(), &read), E_FAIL);
  // A number 0, no container, no list, a container without graph.
  EXPECT_EQ(QORMfBRepServices::CreateResult(0, BRepContainer(), &objects), E_FAIL);
  EXPECT_EQ(QORMfBRepServices::CreateResult(number, nullptr, &objects), E_FAIL);
  EXPECT_EQ(QORMfBRepServices::CreateResult(number, BRepContainer(), nullptr), E_FAIL);
  EXPECT_EQ(
      QORMfBRepServices::CreateResult(number, As<QORIContainer>(pad.padFeature->GetFeatContainer()).Get(), &objects),
      E_FAIL);
}

TEST_F(MfBRepServicesImpact, TheAccessesOfAScopeThatGoesAreDropped) {
  const QORIBRepAccess_var top = pad.Decode(2, 50, 25, 20);
  QORBRepAccessManager* manager = pad.factory->GetBRepAccessManager();
  ASSERT_NE(manager, nullptr);
  // Decoding the top registered one access for reuse. The count must be 1 here for the fall to 0
  // below to prove anything.
  ASSERT_EQ(manager->GetReuseCount(), 1);
  QORMfBRepServices::BeforeDeleteResult(pad.padFeature, pad.pad, QORBody_var(), pad.factory);
  // The access is dropped from the manager although this test still holds a reference to it.
  // Holding an access does not keep it registered once its scope goes.
  EXPECT_EQ(manager->GetReuseCount(), 0);
  // Nothing happens without object or scope.
  const QORIBRepAccess_var again = pad.Decode(2, 50, 25, 20);
  QORMfBRepServices::BeforeDeleteResult(QORBaseUnknown_var(), pad.pad, QORBody_var(), pad.factory);
  EXPECT_EQ(manager->GetReuseCount(), 1);
}

TEST_F(MfBRepServicesImpact, OnlyAGeometricalElementMoves) {
  QORBreadcrumbRecorder crumbs;
  QORMfBRepServices::InternalMoveGeomElem(QORMathTransformation(), pad.padFeature.Get());
  EXPECT_TRUE(crumbs.Has(6101, "QORMfBRepServices::InternalMoveGeomElem, erreur"));
  EXPECT_EQ(QORMfBRepServices::RazAllImpactedSelObjects(QORISpecObject_var(), pad.padFeature), E_FAIL);
  // The pad is accepted as the container feature here, so the failure on the line above comes from
  // the empty first argument.
  EXPECT_EQ(QORMfBRepServices::RazAllSelObjects(pad.padFeature), S_OK);
}

TEST_F(MfBRepServicesImpact, ANewFeatureTakesTheSettingsItIsAskedToCopy) {
  // The output starts out as the pad so that finding it empty after the failure shows that the
  // call resets it. A caller must not pass in a variable whose value it still needs.
  QORISpecObject_var created = pad.padFeature;
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(QORMfBRepServices::CreateFBRepWithSameInformations(QORISpecObject_var(), QORBaseUnknown_var(), 0, created,
                                                               0, QORBaseUnknown_var()),
            E_FAIL);
  EXPECT_FALSE(created);
  EXPECT_TRUE(crumbs.Has(9002, "QORMfBRepServices::CreateFBRepWithSameInformations"));

  const QORBaseUnknown_var top = pad.Decode(2, 50, 25, 20);
  // A selection is enough without a source feature. There are then no settings to copy, and the
  // new feature starts without inversion.
  ASSERT_EQ(
      QORMfBRepServices::CreateFBRepWithSameInformations(QORISpecObject_var(), top, 0, created, 0, pad.padFeature),
      S_OK);
  auto* plain = created ? dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(created).Get()) : nullptr;
  ASSERT_NE(plain, nullptr);
  made.Append(created);
  EXPECT_EQ(plain->GetBRepInverseMode(), MfNotInversedMode);
  EXPECT_TRUE(plain->IsSameAsBRepAccess(As<QORIBRepAccess>(top), plain->GetBRepType()));

  // The inverse mode of an inversed source is copied when asked, and only then.
  plain->Inverse(1);
  // With 8 in the options the copy takes the inversed mode of the source. With 0 the same source
  // gives a copy that is not inversed.
  const struct {
    int options;
    QORMfBRepInverseMode mode;
  } cases[] = {{8, MfInversedMode}, {0, MfNotInversedMode}};
  for (const auto& asked : cases) {
    QORISpecObject_var copy;
    ASSERT_EQ(QORMfBRepServices::CreateFBRepWithSameInformations(created, top, 0, copy, asked.options, pad.padFeature),
              S_OK);
    // The copy goes into made like any other created feature, so TearDown releases it before the
    // pad closes.
    made.Append(copy);
    EXPECT_EQ(dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(copy).Get())->GetBRepInverseMode(), asked.mode) << asked.options;
  }
}
