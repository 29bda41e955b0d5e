// What features tell the copy about themselves: an icon plug goes only with what holds it, bodies and members
// of ordered sets say so, and a pasted sketch shows or hides by the shape features that use it.

#include <gtest/gtest.h>

#include "Host/Features/QORFormat.h"
#include "Host/Features/QORICCPInfo.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORPrtCont.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORVisPropertiesValues.h"
#include "Kivaform/MF0CCP/QORIMuiCCPGraphicAttribute.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "tests/Support/QORTestPaste.h"

// The tests put questions to single features through their copy interfaces and check the answer
// together with what the call leaves behind, either the edited list or the show attribute. Nothing
// is pasted here. The late type declared on this line is the one the fixture interns by name when
// it creates a plug, so the two spellings must agree. Each test builds its features in the
// fixture's own part, and the formats handed to the plug come from that same part's container.
QOR_DECLARE_LATE_TYPES(CopyInformationTest, {"MFiconsPlug", MfMechanicalFeature});

namespace {

// The local starts at QORInvisibleAttr, which no case expects, so a read that leaves it untouched
// fails the comparison instead of passing by luck.
QORShowAttribut ShowOf(const QORISpecObject_var& feature) {
  QORVisPropertiesValues values;
  As<QORIVisProperties>(feature)->GetPropertiesAtt(values, QORVPShow, QORVPGlobalType);
  QORShowAttribut show = QORInvisibleAttr;
  values.GetShow(show);
  return show;
}

class CopyInformation : public ::testing::Test {
 protected:
  // Creates the plug directly in the part's container and hangs it under a father only when one is
  // given. A null father leaves it with none, which the last case of the plug test needs.
  QORISpecObject_var NewIconsPlug(const QORISpecObject_var& father) {
    auto* features = dynamic_cast<QORPrtCont*>(part.Document()->Container("QORPrtCont").Get());
    const QORISpecObject_var plug(features->CreateFeature(QORLateType::Intern("MFiconsPlug")).Get());
    if (father) As<QORIDescendants>(father)->Append(plug);
    return plug;
  }
  /// The format of that name among those the part's container offers for a copy, as the frame takes it.
  const QORFormat* Format(const char* name) const {
    // A missing format is reported here but still returned as null, because the fatal ASSERT
    // macros of GoogleTest cannot be used in a function that returns a value.
    const QORFormat* format = QORTestSupport::ExtractFormat(part.PartFeature()->GetFeatContainer(), name);
    EXPECT_TRUE(format) << name;
    return format;
  }

  Workbench::Part part;
};

TEST_F(CopyInformation, AnIconPlugIsCopiedOnlyWithAFatherAndNeverCut) {
  const QORISpecObject_var body = part.MainBody();
  const QORISpecObject_var plug = NewIconsPlug(body);
  const QORISpecObject_var point = part.Point({1, 2, 3}).Spec();
  const auto ccp = As<QORICutAndPastable>(plug);
  ASSERT_TRUE(ccp);

  // BoundaryExtract edits the list it is given, so each case starts from a fresh one. A result of
  // 1 means the plug stays in the copy, and 0 means it does not.
  QORListValQORBaseUnknown_var withBody{body, plug};
  EXPECT_EQ(ccp->BoundaryExtract(withBody, {}, Format("QORPrtCont")), 1);
  EXPECT_EQ(withBody.Size(), 2) << "it goes with its body";

  QORListValQORBaseUnknown_var withPart{part.PartFeature(), plug};
  EXPECT_EQ(ccp->BoundaryExtract(withPart, {}, Format("QORPrtCont")), 1);
  EXPECT_EQ(withPart.Size(), 2) << "a father above its father will do";

  // With a null format the plug takes only itself out: body and plug go in, body alone comes back.
  QORListValQORBaseUnknown_var noFormat{body, plug};
  EXPECT_EQ(ccp->BoundaryExtract(noFormat, {}, nullptr), 0);
  EXPECT_EQ(noFormat, QORListValQORBaseUnknown_var{body});

  // The point is no father of the plug, and here the whole list is emptied, the point included.
  // The null format and QORPrtResult cases drop only the plug.
  QORListValQORBaseUnknown_var alone{point, plug};
  EXPECT_EQ(ccp->BoundaryExtract(alone, {}, Format("QORPrtCont")), 0);
  EXPECT_EQ(alone.Size(), 0) << "without a father of its own in the copy, nothing is copied";

  QORListValQORBaseUnknown_var asResult{body, plug};
  EXPECT_EQ(ccp->BoundaryExtract(asResult, {}, Format("QORPrtResult")), 0);
  EXPECT_EQ(asResult, QORListValQORBaseUnknown_var{body});

  // The same pair as in the case without a father, but asked for a removal: the point now stays
  // and only the plug is dropped.
  QORListValQORBaseUnknown_var removal{point, plug};
  EXPECT_EQ(ccp->BoundaryRemove(removal, {}, Format("QORPrtCont")), 0);
  EXPECT_EQ(removal, QORListValQORBaseUnknown_var{point});

  // A plug with no father at all has nothing that must come along, so it is copied alone. The list
  // counts from 1, so orphan[1] is the plug itself.
  QORListValQORBaseUnknown_var orphan{NewIconsPlug({})};
  EXPECT_EQ(As<QORICutAndPastable>(orphan[1])->BoundaryExtract(orphan, {}, Format("QORPrtCont")), 1);
  EXPECT_EQ(orphan.Size(), 1);
}

TEST_F(CopyInformation, BodiesSetsAndMembersOfOrderedSetsSaySo) {
  const QORISpecObject_var pad = part.Pad(Workbench::Rectangle(10, 10), 5).Spec();
  const QORISpecObject_var set = part.NewGeometricalSet().Spec();
  const QORISpecObject_var point = part.Point({1, 2, 3}).Spec();
  // The point must have landed in the set created just before it. The last table case and the
  // check after the loop both depend on that, so the test stops here otherwise.
  ASSERT_EQ(point->GetFather(), set);
  struct Case {
    const char* what;
    QORISpecObject_var feature;
    unsigned int expected;
  };
  const Case cases[] = {{"the part body", part.MainBody(), 1},
                        {"a pad in the ordered part body", pad, 1},
                        {"a geometrical set", set, 1},
                        {"a point in an unordered set", point, 0}};
  for (const Case& c : cases) {
    const auto info = As<QORICCPInfo>(c.feature);
    ASSERT_TRUE(info) << c.what;
    EXPECT_EQ(info->IsToolOrInOrderedSet(), c.expected) << c.what;
    // Both methods have to agree: an expected 1 goes with S_OK and an expected 0 with E_FAIL.
    EXPECT_EQ(info->CheckToolOrInOrderedSet({}), c.expected ? S_OK : E_FAIL) << c.what;
  }
  // Only the type of the set changes, and the same point's answer turns from 0 to 1. The answer
  // therefore follows the father's present type and not the one it had when the point was created.
  ASSERT_EQ(As<QORIWFSTool>(set)->SetType(1), S_OK);
  EXPECT_EQ(As<QORICCPInfo>(point)->IsToolOrInOrderedSet(), 1u) << "a point in an ordered set";
  EXPECT_EQ(As<QORICCPInfo>(point)->CheckToolOrInOrderedSet({}), S_OK);
}

TEST_F(CopyInformation, APastedSketchHidesWhenExactlyOneShapeFeatureUsesIt) {
  const auto unused = part.NewSketch(Workbench::Rectangle(10, 10));
  const auto once = part.NewSketch(Workbench::Rectangle(10, 10));
  part.Pad(once, 5);
  const auto twice = part.NewSketch(Workbench::Rectangle(10, 10));
  part.Pad(twice, 5);
  part.Pad(twice, 7);
  struct Case {
    const char* what;
    QORISpecObject_var sketch;
    QORShowAttribut expected;
  };
  // The number of users decides, and only one hides the sketch: 0 pads show it, 1 pad hides it, 2
  // pads show it again.
  const Case cases[] = {{"used by none", unused.Spec(), QORShowAttr},
                        {"used by one pad", once.Spec(), QORNoShowAttr},
                        {"used by two pads", twice.Spec(), QORShowAttr}};
  for (const Case& c : cases) {
    const auto attribute = As<QORIMuiCCPGraphicAttribute>(c.sketch);
    ASSERT_TRUE(attribute) << c.what;
    // The result is 0 whether the sketch ends up shown or hidden, so the outcome has to be read
    // back from its visual properties.
    EXPECT_EQ(attribute->ApplyGraphicAttribute(), 0) << c.what;
    EXPECT_EQ(ShowOf(c.sketch), c.expected) << c.what;
  }
}

}  // namespace
