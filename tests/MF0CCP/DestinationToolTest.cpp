// The tool of a part that receives a new or pasted feature: solids go to a body that holds no shape yet,
// geometrical elements to a geometrical set; a feature that has a father stays there.

#include <gtest/gtest.h>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORPrtCont.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/GeometricalElements/QORIDatumFactory.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"

namespace {

/// An import of an element of another document, as an import feature answers it.
class LinkedImport : public QORIMechanicalImportInternal, public QORIExternalLink {
  QOR_CLASS(LinkedImport);

 public:
  // The source and relay questions are answered with null, so this import names no source. Only
  // IsResultSynchronized and IsImported answer 1.
  QORBaseUnknown_var GetRelayFeature() override { return {}; }
  QORBaseUnknown_var GetProductInWork() override { return {}; }
  QORBaseUnknown_var GetSourceProduct() override { return {}; }
  QORISpecObject_var ImportedFrom() override { return {}; }
  QORISpecObject_var GetSelectedFeatureInSourceProduct() override { return {}; }
  int IsResultSynchronized() override { return 1; }
  int IsImported() override { return 1; }
};

}  // namespace

// The late type must carry the same name as the one extended below and the one interned where the
// import features are created.
QOR_DECLARE_LATE_TYPES(DestinationToolTest, {"TestLinkedImport", "QORSpecObject"});
// Registering by name lets a feature created as TestLinkedImport answer both interfaces, which is
// how the part can tell it from an ordinary feature.
QOR_REGISTER(LinkedImport)
    .Kind(2)
    .Extends("TestLinkedImport")
    .Answers<QORIMechanicalImportInternal, QORIExternalLink>();

namespace {

// Each test gets its own fixture and so a fresh part, whose main body holds no shape and which has
// no geometrical set until the test makes one.
class DestinationTool : public ::testing::Test {
 protected:
  QORBaseUnknown_var Container() const { return part.Document()->Container("QORPrtCont"); }
  QORIPrtContCCPManagement_var Management() const { return As<QORIPrtContCCPManagement>(Container()); }

  /// A datum of the body, instantiated by the part container's datum factory, which places it.
  QORISpecObject_var DatumOf(const QORBody_var& body) const {
    // The factory takes a list of geometries, and this one holds a single body. No tool is passed,
    // so the father seen afterwards is the factory's own choice.
    QORListValQORBaseUnknown_var geometries;
    geometries.Append(body);
    return As<QORIDatumFactory>(Container())->InstanciateDatum(L"", &geometries);
  }
  static QORISpecObject_var ResultOfTool(const QORISpecObject_var& tool) {
    // The key of the result attribute is asked from the tool itself, so the same reading works for
    // the part body and for a body made during the test.
    const auto access = As<QORISpecAttrAccess>(tool);
    return As<QORISpecObject>(access->GetSpecObject(QORKeySetKivo::GetKeyMechanicalToolResultOUT(access)));
  }

  Workbench::Part part;
};

}  // namespace

TEST_F(DestinationTool, ASolidGoesIntoAnEmptyBodyOrIntoANewOneThatGivesItOut) {
  // The box is built in a second part, because a pad in the tested part would already fill its
  // main body.
  Workbench::Part other;
  const auto box = other.Pad(Workbench::Rectangle(2, 4), 6);
  other.Update();

  const QORISpecObject_var first = DatumOf(box.Result());
  ASSERT_TRUE(first);
  // The choice of a body depends on the datum being a solid, so this is settled before its father
  // is checked.
  ASSERT_TRUE(first->IsSubTypeOf(MfSolidGeom));
  EXPECT_EQ(first->GetFather(), part.MainBody()) << "the part body holds no shape yet";
  EXPECT_EQ(ResultOfTool(part.MainBody()), first);

  // The geometry is the same as before. What differs is the main body, which now gives out the
  // first datum, so a new body is needed.
  const QORISpecObject_var second = DatumOf(box.Result());
  ASSERT_TRUE(second);
  const QORISpecObject_var body = second->GetFather();
  ASSERT_TRUE(body);
  EXPECT_NE(body, part.MainBody()) << "the part body holds a shape now";
  EXPECT_TRUE(As<QORIMechanicalTool>(body));
  EXPECT_EQ(ResultOfTool(body), second);
}

TEST_F(DestinationTool, AnElementGoesIntoTheFirstGeometricalSetOrANewOne) {
  Workbench::Part other;
  const auto point = other.Point({1, 2, 3});
  other.Update();

  const QORISpecObject_var first = DatumOf(point.Result());
  ASSERT_TRUE(first);
  const QORISpecObject_var set = first->GetFather();
  ASSERT_TRUE(set) << "a set was made for it";
  EXPECT_TRUE(As<QORIWFSTool>(set));
  // The new set hangs directly under the part feature, not inside the main body.
  EXPECT_EQ(set->GetFather(), part.PartFeature());

  const QORISpecObject_var second = DatumOf(point.Result());
  ASSERT_TRUE(second);
  EXPECT_EQ(second->GetFather(), set) << "the set made before is found";
}

TEST_F(DestinationTool, AnImportOfAnotherDocumentGoesIntoTheBodyForExternalReferences) {
  // CreateFeature is called on the concrete container class. The features start without a father,
  // so AddFeatureInTool has to place them.
  auto* features = dynamic_cast<QORPrtCont*>(part.Document()->Container("QORPrtCont").Get());
  const QORISpecObject_var first(features->CreateFeature(QORLateType::Intern("TestLinkedImport")).Get());
  const QORISpecObject_var second(features->CreateFeature(QORLateType::Intern("TestLinkedImport")).Get());
  const auto prtPart = As<QORIPrtPart>(part.PartFeature());
  // The part must start without this body, or the checks below could not show that the first
  // import made it.
  ASSERT_FALSE(prtPart->GetBodyForExternalReferences());

  const QORISpecObject_var body = Management()->AddFeatureInTool(first);
  ASSERT_TRUE(body) << "the first import makes the body";
  EXPECT_EQ(prtPart->GetBodyForExternalReferences(), body);
  EXPECT_EQ(first->GetFather(), body);
  EXPECT_EQ(As<QORIAlias>(body)->GetAlias(), QORUnicodeString(L"External References"));

  EXPECT_EQ(Management()->AddFeatureInTool(second), body) << "the second finds it";
  EXPECT_EQ(second->GetFather(), body);
}

TEST_F(DestinationTool, AFeatureWithAFatherStaysThere) {
  const auto pad = part.Pad(Workbench::Rectangle(2, 4), 6);
  part.Update();
  // The pad was placed by the builder, so the call only answers the father it has and moves
  // nothing.
  EXPECT_EQ(Management()->AddFeatureInTool(pad.Spec()), pad.Spec()->GetFather());
  EXPECT_EQ(pad.Spec()->GetFather(), part.MainBody());
  // A null feature is answered with a null tool, not with an exception.
  EXPECT_FALSE(Management()->AddFeatureInTool(QORISpecObject_var()));
}

TEST_F(DestinationTool, InsideModePutsTheFeatureLastInASetAndAPrivateSetUnderThePartTakesNothing) {
  const QORISpecObject_var set = part.NewGeometricalSet().Spec();
  part.Point({1, 2, 3});
  // The second point is taken out of the set again to play the pasted feature. The first point
  // stays at position 1, so the insertion below must end at position 2.
  const QORISpecObject_var pasted = part.Point({4, 5, 6}).Spec();
  As<QORIDescendants>(set)->RemoveChild(pasted);
  Management()->SetCurrentForInsertion(set, 2);
  EXPECT_EQ(Management()->InsertAfterCurrentForInsertion(pasted, 0), S_OK);
  EXPECT_EQ(pasted->GetFather(), set);
  EXPECT_EQ(As<QORIDescendants>(set)->GetPosition(pasted), 2);
  // After a successful insertion the inserted feature becomes the insertion point, so a following
  // paste would continue from it.
  EXPECT_EQ(Management()->GetCurrentForInsertion(), pasted);

  // The point must be without a father again, as the insertion point is set back to the set, now
  // private and current in the part.
  As<QORIDescendants>(set)->RemoveChild(pasted);
  As<QORIWFSTool>(set)->SetPrivate(1);
  As<QORIPrtManagement>(part.PartFeature())->SetCurrentFeature(set);
  Management()->SetCurrentForInsertion(set, 0);
  EXPECT_THROW(Management()->InsertAfterCurrentForInsertion(pasted, 0), QORThrown);
  EXPECT_FALSE(pasted->GetFather());
  EXPECT_EQ(Management()->GetCurrentForInsertion(), set) << "the insertion point stays";
  // A null feature gives E_FAIL even though the private set is still the insertion point, where a
  // real feature throws.
  EXPECT_EQ(Management()->InsertAfterCurrentForInsertion(QORISpecObject_var(), 0), E_FAIL);
}
