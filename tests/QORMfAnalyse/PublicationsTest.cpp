// The publications of a workbench part: what each published object resolves to, and the placeholders of
// those that resolve to nothing.

#include <gtest/gtest.h>

#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Visualization/QORNotification.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORMfAnalyse/QORMfPubliAnalyse.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"

namespace {

struct Publications : ::testing::Test {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  QORIPrtPart_var prtPart = As<QORIPrtPart>(part.PartFeature());
  QORIPrdPublications_var publications = As<QORIPrdPublications>(QORZvrGetProductsFromPart(prtPart));

  QORListValQORUnicodeString names;
  QORListValQORBaseUnknown_var pointed;
  QORListValQORBaseUnknown_var features;

  void List(int resolveBRep, int keepUnresolved) {
    QORMfPubliAnalyse::ListPublications(prtPart, names, pointed, features, resolveBRep, keepUnresolved);
  }
};

TEST_F(Publications, APointIsOwnedByItselfAndAParameterToo) {
  ASSERT_TRUE(publications);
  part.NewGeometricalSet();
  const QORISpecObject_var point = part.Point({1, 2, 3}).Spec();
  const QORIKnqParm_var parameter =
      As<QORIKnqParmFactory>(pad.Spec()->GetFeatContainer())->CreateLength(L"Thickness", 4);
  ASSERT_TRUE(parameter);
  publications->Publish(L"Origin", point);
  publications->Publish(L"Thickness", parameter);
  names.Append(L"Before");
  pointed.Append(QORBaseUnknown_var());
  features.Append(QORBaseUnknown_var());

  List(1, 0);
  ASSERT_EQ(names.Size(), 3) << "the lists are appended to";
  ASSERT_EQ(pointed.Size(), 3);
  ASSERT_EQ(features.Size(), 3);
  EXPECT_EQ(names[2], QORUnicodeString(L"Origin"));
  EXPECT_EQ(pointed[2]->GetImpl(0), point->GetImpl(0));
  EXPECT_EQ(features[2]->GetImpl(0), point->GetImpl(0));
  EXPECT_EQ(names[3], QORUnicodeString(L"Thickness"));
  EXPECT_EQ(pointed[3]->GetImpl(0), parameter->GetImpl(0));
  EXPECT_EQ(features[3]->GetImpl(0), parameter->GetImpl(0));
}

TEST_F(Publications, AnObjectThatResolvesToNothingIsListedOnlyWhenAsked) {
  ASSERT_TRUE(publications);
  publications->Publish(L"Plain", QORMake<QORNotification>());
  List(1, 0);
  EXPECT_TRUE(names.IsEmpty());
  EXPECT_TRUE(features.IsEmpty());

  List(1, 1);
  ASSERT_EQ(names.Size(), 1);
  EXPECT_EQ(names[1], QORUnicodeString(L"Plain"));
  EXPECT_FALSE(pointed[1]);
  EXPECT_FALSE(features[1]);
}

TEST_F(Publications, AFaceAccessIsOwnedByTheFeatureAboveItOnItsPath) {
  ASSERT_TRUE(publications);
  part.Update();
  QORBrpScope* scope = Workbench::WbFeatureServices::ScopeOf(pad.Spec());
  QORBRepAccessFactory* factory = scope ? QORMfBRepUtils::GetInternalBRepAccessFactory(scope) : nullptr;
  ASSERT_TRUE(factory);
  const Workbench::Element top = pad.FaceAt({50, 25, 20});
  const QORIBRepAccess_var access =
      factory->DecodeInScope(QORTopology_var(dynamic_cast<QORTopology*>(top.cell.Get())), scope, MfSelectInitNew);
  ASSERT_TRUE(access);
  publications->Publish(L"Top", access);

  List(0, 0);
  ASSERT_EQ(names.Size(), 1);
  EXPECT_EQ(pointed[1]->GetImpl(0), access->GetImpl(0)) << "the connector points at the access itself";
  EXPECT_EQ(features[1]->GetImpl(0), access->GetImpl(0));
  List(1, 0);
  ASSERT_EQ(names.Size(), 2);
  EXPECT_EQ(features[2]->GetImpl(0), pad.Spec()->GetImpl(0)) << "the pad made the face";
}

TEST_F(Publications, APartWithoutPublicationsOrWithoutPartListsNothing) {
  List(1, 1);
  EXPECT_TRUE(names.IsEmpty());
  QORIPrtPart_var none;
  publications->Publish(L"Plain", QORMake<QORNotification>());
  QORMfPubliAnalyse::ListPublications(none, names, pointed, features, 1, 1);
  EXPECT_TRUE(names.IsEmpty());
}

}  // namespace
