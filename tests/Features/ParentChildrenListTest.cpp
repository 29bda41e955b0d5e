/*
 * Builds a body that holds one feature as a child, one through a Component attribute and one
 * through a Specobject attribute, and checks that its parent-children list gives the first two and
 * leaves out the third.
 */
#include "Features/FeatureFixture.h"
#include "Host/Features/QORIParentChildrenList.h"

TEST_F(FeatureFixture, AFeatureListsItsComponentsAsItsChildrenButNotWhatItOnlyPointsAt) {
  auto body = Make("Body", "body");
  auto pad = Make("Pad");
  auto sketch = Make("Plane");
  auto pointed = Make("Plane");
  As<QORIDescendants>(body)->Append(pad);
  body->AddAttribute("Sketch", QORAttr::Component, QORAttr::Neutral);
  body->AddAttribute("Pointed", QORAttr::Specobject, QORAttr::Neutral);
  const auto access = As<QORISpecAttrAccess>(body);
  // Both attributes are set by the same call; only their kinds, Component and Specobject, make the
  // difference.
  access->SetSpecObject(access->GetAttrKey("Sketch"), sketch.Get());
  access->SetSpecObject(access->GetAttrKey("Pointed"), pointed.Get());

  const auto list = As<QORIParentChildrenList>(body);
  ASSERT_TRUE(list);
  QORListValQORBaseUnknown_var children;
  ASSERT_EQ(list->GetChildren(children), S_OK);
  ASSERT_EQ(children.Size(), 2);
  EXPECT_TRUE(children.Locate(pad));
  EXPECT_TRUE(children.Locate(sketch));
  EXPECT_FALSE(children.Locate(pointed));
}
