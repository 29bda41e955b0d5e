// What the part and its sets hide, which elements carry and federate colours, the graphic stamp of root
// sets, and the products of a part document.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORINavigateObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Knowledge/QORIKweHideFeatures.h"
#include "Host/Modeler/Colors/QORIZviVisPropertiesFederator.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Kivaform/MF0ROOT/QORMfPartGraphicTimeStamp.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/MF0ROOT/QORZvrGraphicPersistentServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"

namespace {

// Reads the properties feature through the part's attribute, so that a test has it even where the
// part hides it.
QORISpecObject_var PropertiesOf(const Workbench::Part& part) {
  const auto access = As<QORISpecAttrAccess>(part.PartFeature());
  return access->GetSpecObject(QORKeySetKivo::GetKeyMechanicalPart_PartProperties(access));
}

TEST(VisibleChildren, ThePartHidesItsPropertiesAndSetsHideNothing) {
  Workbench::Part part;
  const auto hide = As<QORIKweHideFeatures>(part.PartFeature());
  ASSERT_TRUE(hide);
  EXPECT_TRUE(hide->IsHidden(PropertiesOf(part)));
  EXPECT_FALSE(hide->IsHidden(part.MainBody()));
  // A null object counts as not hidden and is not an error.
  EXPECT_FALSE(hide->IsHidden(QORBaseUnknown_var()));
  const auto body = As<QORIKweHideFeatures>(part.MainBody());
  ASSERT_TRUE(body);
  // The same feature that the part hides is not hidden for the body: the answer depends on who is
  // asked and not on the feature alone.
  EXPECT_FALSE(body->IsHidden(PropertiesOf(part)));
}

TEST(VisibleChildren, TheTreeHidesThePartPropertiesOnlyAndPrivateChildrenOfBodiesStayShown) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto set = part.NewGeometricalSet();
  part.Update();

  const auto tree = As<QORISpecVisibleChild>(part.PartFeature());
  ASSERT_TRUE(tree);
  int hidden = -1;
  EXPECT_EQ(tree->GetChildStatus(0, PropertiesOf(part).Get(), &hidden), S_OK);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(tree->GetChildStatus(7, part.MainBody().Get(), &hidden), S_OK) << "the mode is not read";
  EXPECT_EQ(hidden, 0);
  // Reset to a value that is no answer, to show that a refused call leaves the result untouched.
  hidden = -1;
  EXPECT_EQ(tree->GetChildStatus(0, nullptr, &hidden), E_INVALIDARG);
  EXPECT_EQ(hidden, -1);
  EXPECT_EQ(tree->GetChildStatus(0, part.MainBody().Get(), nullptr), E_INVALIDARG);

  // The specification tree of the part leaves out what the part hides.
  const QORBaseUnknown_var properties = PropertiesOf(part);
  // The properties are a direct child of the part. This is checked first, because otherwise their
  // absence from the shown children would prove nothing about hiding. Locate gives 0 for what is
  // not in the list.
  ASSERT_NE(As<QORIDescendants>(part.PartFeature())->GetDirectChildren("QORISpecObject").Locate(PropertiesOf(part)), 0);
  const auto shown = As<QORINavigateObject>(part.PartFeature())->GetChildren();
  EXPECT_EQ(shown.Locate(properties), 0);
  EXPECT_NE(shown.Locate(part.MainBody()), 0);

  // A component that the body holds outside its feature list is private, and still shown in the tree.
  const auto body = part.MainBody();
  // A component attribute makes the body hold the point without listing it among its features,
  // which is what makes the point private, as the privacy of 1 below confirms.
  ASSERT_EQ(body->AddAttribute("Held", QORAttr::Component, QORAttr::Neutral), S_OK);
  const auto container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
  const auto held = FindStartUp(QORISpecObject::InterfaceName(), "WFSPoint", "WFSPoint", container)
                        ->Instanciate(L"Held", container, 0);
  ASSERT_TRUE(held);
  As<QORISpecAttrAccess>(body)->SetSpecObject(As<QORISpecAttrAccess>(body)->GetAttrKey("Held"), held.Get());
  int privacy = -1;
  ASSERT_EQ(As<QORISpecChildPrivacy>(body)->GetChildPrivacy(held.Get(), privacy), S_OK);
  EXPECT_EQ(privacy, 1);
  // Each owner is asked about each child, four questions in all. Some of the children are not held
  // by the owner asked, and the answer is still "not hidden".
  for (const auto& owner : {body, set.Spec()}) {
    const auto sets = As<QORISpecVisibleChild>(owner);
    ASSERT_TRUE(sets);
    for (const auto& child : {held, pad.Spec()}) {
      hidden = -1;
      EXPECT_EQ(sets->GetChildStatus(0, child.Get(), &hidden), S_OK);
      EXPECT_EQ(hidden, 0);
    }
    // Bodies and sets accept null pointers here, whereas the part answers E_INVALIDARG to them.
    EXPECT_EQ(sets->GetChildStatus(0, nullptr, nullptr), S_OK);
  }
  EXPECT_FALSE(As<QORISpecVisibleChild>(pad.Spec())) << "only the part, its bodies and sets hide children";
  EXPECT_TRUE(As<QORISpecChildPrivacy>(pad.Spec())) << "every feature tells where it holds its components";
}

TEST(VisPropertiesFederators, ASetFederatesItsGeometricElementsAndAnElementColoursItself) {
  Workbench::Part part;
  const auto set = part.NewGeometricalSet();
  // Makes the set the current one, so that the point and the line below are created in it and not
  // elsewhere in the part.
  part.WorkIn(set);
  const auto point = part.Point({0, 0, 0});
  const auto line = part.Line({0, 0, 0}, {10, 0, 0});
  part.Update();

  const auto setFederator = As<QORIZviVisPropertiesFederator>(set.Spec());
  ASSERT_TRUE(setFederator);
  QORListValQORBaseUnknown_var federated;
  // Filled beforehand with an object that does not belong there, to show that the call empties the
  // list before it adds the two elements.
  federated.Append(part.MainBody());
  ASSERT_EQ(setFederator->GetFederatedElements(federated), S_OK);
  ASSERT_EQ(federated.Size(), 2) << "the list is emptied first";
  EXPECT_TRUE(federated[1] == point.Spec());
  EXPECT_TRUE(federated[2] == line.Spec());

  const auto pointFederator = As<QORIZviVisPropertiesFederator>(point.Spec());
  ASSERT_TRUE(pointFederator);
  QORListValQORBaseUnknown_var coloured;
  ASSERT_EQ(pointFederator->GetGeometricalElementsToColor(coloured), S_OK);
  ASSERT_EQ(coloured.Size(), 1);
  EXPECT_TRUE(coloured[1] == point.Spec());
  QORListValQORBaseUnknown_var none;
  // A single element colours itself but federates nothing. S_FALSE says that there are none, as it
  // does for the empty set below.
  EXPECT_EQ(pointFederator->GetFederatedElements(none), S_FALSE);

  const auto empty = part.NewGeometricalSet();
  QORListValQORBaseUnknown_var nothing;
  EXPECT_EQ(As<QORIZviVisPropertiesFederator>(empty.Spec())->GetFederatedElements(nothing), S_FALSE);
}

TEST(GraphicTimeStamp, IsWrittenOnARootSetAndReadThroughItsFeatures) {
  Workbench::Part part;
  const auto set = part.NewGeometricalSet();
  part.WorkIn(set);
  const auto point = part.Point({1, 2, 3});
  // Starts at -1, so the 0 read below shows that the stamp is written even when the answer is
  // S_FALSE for a set that has none yet.
  std::int64_t stamp = -1;
  EXPECT_EQ(QORZvrGraphicPersistentServices::GetGraphicTimeStamp(point.Spec(), stamp), S_FALSE);
  EXPECT_EQ(stamp, 0);

  // The clock is fixed while the stamp is written and changed again before it is read. The value
  // read must therefore come from the set, to which the point leads, and not from the clock.
  QORSpecClock::Set(123456);
  EXPECT_EQ(QORZvrGraphicPersistentServices::SetGraphicTimeStamp(set.Spec()), S_OK);
  QORSpecClock::Set(-1);
  EXPECT_EQ(QORZvrGraphicPersistentServices::GetGraphicTimeStamp(point.Spec(), stamp), S_OK);
  EXPECT_EQ(stamp, 123456);
  // Larger than 2147483647, the last value of a signed 32-bit integer, so a stamp cut to that size
  // would not compare equal.
  constexpr std::int64_t kIn2100 = 4102444800;
  QORSpecClock::Set(kIn2100);
  EXPECT_EQ(QORZvrGraphicPersistentServices::SetGraphicTimeStamp(set.Spec()), S_OK);
  QORSpecClock::Set(-1);
  EXPECT_EQ(QORZvrGraphicPersistentServices::GetGraphicTimeStamp(point.Spec(), stamp), S_OK);
  EXPECT_EQ(stamp, kIn2100) << "a time after 2038 is kept whole";

  EXPECT_EQ(QORZvrGraphicPersistentServices::GetGraphicTimeStamp(QORISpecObject_var(), stamp), E_FAIL);
  EXPECT_EQ(QORZvrGraphicPersistentServices::SetGraphicTimeStamp(QORISpecObject_var()), E_FAIL);
}

TEST(GraphicTimeStamp, KeepsATimeBeyondThirtyTwoBitsThroughASaveAndAnOpening) {
  // 2^33 seconds after 1970, in the year 2242: the attribute and the file keep it whole.
  constexpr std::int64_t later = std::int64_t{1} << 33;
  const auto file = QORTestSupport::TempDir("MF0ROOT-stamp") / "stamped.part";
  // Reads the attribute directly instead of through the service, so the test sees what is really
  // stored on the set and on the part.
  const auto stampOf = [](const QORISpecObject_var& feature) {
    const auto access = As<QORISpecAttrAccess>(feature);
    return access->GetInteger(access->GetAttrKey("ShowNoShowStamp"));
  };
  // Declared outside the block, because the name is all that is left to find the set by once the
  // first part is gone.
  std::string setName;
  {
    Workbench::Part part;
    const auto set = part.NewGeometricalSet();
    setName = set.Spec()->GetName().ConvertToChar();
    QORSpecClock::Set(later);
    EXPECT_EQ(QORZvrGraphicPersistentServices::SetGraphicTimeStamp(set.Spec()), S_OK);
    // Stamps the part itself, while the call above stamps the set. Both must run before the clock
    // is changed, since both stamps are expected to be the same.
    QORMfPartGraphicModification(part.PartFeature(), 0);
    QORSpecClock::Set(-1);
    EXPECT_EQ(stampOf(set.Spec()), later);
    EXPECT_EQ(stampOf(part.PartFeature()), later);
    part.Save(file.string());
  }
  Workbench::Part opened = Workbench::Part::Open(file.string());
  EXPECT_EQ(stampOf(opened.Find(setName).Spec()), later);
  EXPECT_EQ(stampOf(opened.PartFeature()), later);
}

TEST(PartProducts, TheDocumentGivesItsRootProducts) {
  Workbench::Part part;
  const auto products = QORZvrGetProductsFromPart(part.Document().Get());
  ASSERT_TRUE(products);
  ASSERT_EQ(products->Size(), 1);
  // There are two forms: a document gives a list of products, and a part gives its product. The
  // single entry of the list must be that same product.
  EXPECT_TRUE((*products)[1] == QORZvrGetProductsFromPart(As<QORIPrtPart>(part.PartFeature())));
  // The cast chooses the form that takes a document, since a bare nullptr does not say which one
  // is meant.
  EXPECT_FALSE(QORZvrGetProductsFromPart(static_cast<QORDocument*>(nullptr)));
}

}  // namespace
