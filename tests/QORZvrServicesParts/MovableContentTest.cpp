// Movable contents on a part whose main body holds sketch, pad, sketch, pocket.

#include <gtest/gtest.h>

#include "Kivaform/QORZvrServices/QORZviMovableContent.h"
#include "Kivaform/QORZvrServices/QORZviMovableContentServices.h"
#include "Workbench/Builder/Part.h"

namespace {

// Members initialise in declaration order, and that order builds the model: a is the first sketch,
// b the pad on it, c the second sketch and d the pocket, standing at places 1 to 4 of the body.
// Reordering the members would change those places, or use a sketch before it exists.
struct PadAndPocket {
  Workbench::Part part;
  Workbench::Sketch padSketch = part.NewSketch(Workbench::Rectangle(100, 50));
  Workbench::Feature pad = part.Pad(padSketch, 20);
  Workbench::Sketch pocketSketch = part.NewSketch(Workbench::Rectangle(10, 10, 20, 20));
  Workbench::Feature pocket = part.Pocket(pocketSketch, 5);
  QORBaseUnknown_var a = padSketch.Spec();
  QORBaseUnknown_var b = pad.Spec();
  QORBaseUnknown_var c = pocketSketch.Spec();
  QORBaseUnknown_var d = pocket.Spec();
  QORBaseUnknown_var body = part.MainBody();
};

// Each call fills a new list, so a comparison sees just what this one content holds.
QORListValQORBaseUnknown_var ListOf(const QORZviMovableContent& content) {
  QORListValQORBaseUnknown_var features;
  content.GetMovableList(features);
  return features;
}

}  // namespace

TEST(MovableContent, AFeatureIsNestedInAContentOfItsFather) {
  PadAndPocket fixture;
  QORZviMovableContent_var content;
  const QORZviDestination destination(fixture.d, QORZviAfter);
  ASSERT_EQ(QORZviMovableContentServices::CreateMovableContent(fixture.b, &destination, content), S_OK);
  EXPECT_EQ(ListOf(*content), (QORListValQORBaseUnknown_var{fixture.b}));
  // No parent was passed in: the service built this one itself from the pad's father, the main
  // body.
  const QORZviMovableContent* parent = nullptr;
  content->GetDirectParent(parent);
  ASSERT_TRUE(parent);
  EXPECT_EQ(ListOf(*parent), (QORListValQORBaseUnknown_var{fixture.body}));
  QORZviDestination kept;
  content->GetDestination(kept);
  QORBaseUnknown_var object;
  QORZviPositioning positioning = QORZviNoPositioning;
  kept.GetDestination(object, positioning);
  EXPECT_EQ(object, fixture.d);
  EXPECT_EQ(positioning, QORZviAfter);
  // A null feature fails and also clears the handle, which still held the first content. It
  // therefore comes last, after all reads through content.
  EXPECT_EQ(QORZviMovableContentServices::CreateMovableContent({}, nullptr, content), E_FAIL);
  EXPECT_FALSE(content);
}

TEST(MovableContent, AcceptsOnlyConsecutiveFeaturesOfOneFatherInModelOrder) {
  PadAndPocket fixture;
  // Starting from c and adding b gives {b, c}, so the order comes from the model and not from the
  // order of the calls.
  QORZviMovableContent content(QORListValQORBaseUnknown_var{fixture.c}, nullptr, nullptr, nullptr);
  EXPECT_EQ(content.AddToMovableList({fixture.b}), S_OK);
  EXPECT_EQ(ListOf(content), (QORListValQORBaseUnknown_var{fixture.b, fixture.c})) << "model order";
  EXPECT_EQ(content.AddToMovableList({fixture.b}), S_OK);
  EXPECT_EQ(ListOf(content).Size(), 2) << "a feature already listed stays once";
  EXPECT_EQ(content.AddToMovableList({}), E_FAIL);
  // The sketch stands at place 1 and the pocket at place 4, with b and c between them, so the two
  // are not consecutive.
  QORZviMovableContent gap(QORListValQORBaseUnknown_var{fixture.a}, nullptr, nullptr, nullptr);
  EXPECT_EQ(gap.AddToMovableList({fixture.d}), E_FAIL);
  EXPECT_EQ(ListOf(gap), (QORListValQORBaseUnknown_var{fixture.a})) << "a refused list changes nothing";

  QORListValQORBaseUnknown_var aggregated, unaggregated;
  EXPECT_EQ(QORZviMovableContent::CheckAggregation({fixture.a, fixture.body}, aggregated, unaggregated), S_OK);
  EXPECT_EQ(QORZviMovableContent::CheckAggregation({fixture.a, {}}, aggregated, unaggregated), E_FAIL)
      << "a null element";
}

TEST(MovableContent, ParentsAreDeepCopiesAndValidOnlyWhenTheGroupLiesInThem) {
  PadAndPocket fixture;
  QORZviMovableContent body(QORListValQORBaseUnknown_var{fixture.body}, nullptr, nullptr, nullptr);
  QORZviMovableContent pad(QORListValQORBaseUnknown_var{fixture.b}, &body, &body, nullptr);
  // This changes body after pad was built from it. Had pad kept the pointer, its parent would now
  // list the sketch a instead of the body.
  body.SetMovableList({fixture.a});
  const QORZviMovableContent* parent = nullptr;
  pad.GetDirectParent(parent);
  ASSERT_TRUE(parent);
  EXPECT_EQ(ListOf(*parent), (QORListValQORBaseUnknown_var{fixture.body})) << "the parent was copied";
  // Copying a content carries its parents along, here read through the reference parent rather
  // than the direct one.
  const QORZviMovableContent copy = pad;
  copy.GetReferenceParent(parent);
  ASSERT_TRUE(parent);
  EXPECT_EQ(ListOf(*parent), (QORListValQORBaseUnknown_var{fixture.body}));

  QORZviMovableContent elsewhere(QORListValQORBaseUnknown_var{fixture.b}, nullptr, nullptr, nullptr);
  // S_OK does not mean the parent was taken: body now lists just the sketch, so nothing is stored.
  // A caller has to read the parent back, and that read overwrites the pointer left from the copy
  // above with null.
  EXPECT_EQ(elsewhere.SetDirectParent(&body), S_OK) << "the pad does not lie in the sketch";
  elsewhere.GetDirectParent(parent);
  EXPECT_FALSE(parent);
}

TEST(MovableContent, FeaturesThatTravelTogetherShareOneContent) {
  PadAndPocket fixture;
  QORListValQORZviMovableContent_var contents;
  // The features go in as b, a, d. The first two are neighbours and form one content in model
  // order; c separates d from them, so d gets its own. Lists count from 1.
  ASSERT_EQ(QORZviMovableContentServices::CreateMovableContents(
                QORListValQORISpecObject_var{fixture.pad.Spec(), fixture.padSketch.Spec(), fixture.pocket.Spec()},
                nullptr, contents),
            S_OK);
  ASSERT_EQ(contents.Size(), 2);
  EXPECT_EQ(ListOf(*contents[1]), (QORListValQORBaseUnknown_var{fixture.a, fixture.b}));
  EXPECT_EQ(ListOf(*contents[2]), (QORListValQORBaseUnknown_var{fixture.d}));
  EXPECT_EQ(QORZviMovableContentServices::ValidateMovableContents(contents), S_OK);

  // Both features already lie in this body, and they are neighbours at places 3 and 4, so one
  // content carries them.
  const QORZviDestination destination(fixture.body, QORZviInside);
  QORListValQORZviMovableContent_var checked;
  ASSERT_EQ(QORZviMovableContentServices::CreateMovableContents(QORListValQORBaseUnknown_var{fixture.c, fixture.d},
                                                                &destination, checked),
            S_OK);
  ASSERT_EQ(checked.Size(), 1) << "the body accepts both where they go";
  EXPECT_EQ(ListOf(*checked[1]), (QORListValQORBaseUnknown_var{fixture.c, fixture.d}));

  // The reset empties the list, which the checks after it rely on: resetting, validating or
  // creating from an empty list fails.
  EXPECT_EQ(QORZviMovableContentServices::ResetMovableContents(contents), S_OK);
  EXPECT_TRUE(contents.IsEmpty());
  EXPECT_EQ(QORZviMovableContentServices::ResetMovableContents(contents), E_FAIL);
  EXPECT_EQ(QORZviMovableContentServices::ValidateMovableContents(contents), E_FAIL);
  EXPECT_EQ(QORZviMovableContentServices::CreateMovableContents(QORListValQORBaseUnknown_var{}, nullptr, contents),
            E_FAIL);
}
