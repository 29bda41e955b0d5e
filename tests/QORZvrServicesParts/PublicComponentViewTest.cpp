// The user's tree of bodies and operations on a part whose main body joins a second body: the joined body
// stands under its boolean operation, not under the part, and a feature shows the parameters it publishes.

#include <gtest/gtest.h>

#include <string>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Knowledge/QORIParmPublisher.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Kivaform/QORZvrServices/QORZvrPublicComponentView.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Workbench/Builder/Part.h"

namespace {

// The first interface that answers decides the text: a feature gives its bare name, a parameter
// gets the prefix "parameter ", and an object that is neither gives "?", so a failure message can
// still be built from a mixed list.
std::wstring NameOf(const QORBaseUnknown_var& object) {
  if (const auto feature = As<QORISpecObject>(object)) return feature->GetName().Str();
  if (const auto parameter = As<QORIKnqParm>(object)) return L"parameter " + parameter->GetName().Str();
  return L"?";
}

// Every entry is followed by "; ", the last one too, so an empty list prints as an empty text. The
// tests use it only to show in a failure message what a list really held.
std::wstring Names(const QORListValQORBaseUnknown_var& list) {
  std::wstring names;
  for (const auto& object : list) names += NameOf(object) + L"; ";
  return names;
}

/// A solid body joined to the main body: the root factory makes hybrid bodies unless asked for a solid one.
struct JoinedBodies {
  // The order of the steps decides where each feature lands. The first pad goes into the main
  // body, the block is padded while the tool body is the working one, and the union comes last,
  // when both bodies have content to join.
  JoinedBodies() {
    part.Pad(Workbench::Rectangle(100, 50), 20);
    QORISpecObject_var solid;
    As<QORIMechanicalRootFactoryPriv>(part.PartFeature()->GetFeatContainer())
        ->CreateBodyAfterDestination(L"", part.MainBody(), false, solid);
    tool = Workbench::Feature(solid);
    part.WorkIn(tool);
    block = part.Pad(Workbench::Rectangle(50, 0, 150, 50), 10);
    // Work returns to the main body before the union is asked for. Without this the tool would
    // still be the working body while being given as the operand of its own operation.
    part.WorkIn(part.MainBody());
    boolean = part.Boolean(tool, Workbench::Part::Operation::Union);
    part.Update();
  }
  QORIKnqParmFactory_var Factory() const { return As<QORIKnqParmFactory>(part.PartFeature()->GetFeatContainer()); }
  // Positions in these lists count from 1 and Locate answers 0 for an absent object, so any
  // non-zero answer means the feature is listed.
  bool Lists(const QORListValQORBaseUnknown_var& list, const Workbench::Feature& feature) const {
    return list.Locate(feature.Spec()) != 0;
  }

  Workbench::Part part;
  Workbench::Feature tool, block, boolean;
};
}  // namespace

TEST(PublicComponentView, AJoinedBodyStandsUnderItsBooleanOperationAndNotUnderThePart) {
  JoinedBodies parts;
  const QORBaseUnknown_var part = parts.part.PartFeature();
  // The three listings share one signature, so they run through function pointers and must meet
  // the same two conditions on the same part.
  for (const auto list : {&QORZvrPublicComponentView::GetAllChildren, &QORZvrPublicComponentView::GetDirectChildren,
                          &QORZvrPublicComponentView::GetFirstDirectChildren}) {
    // A new list for each listing keeps entries of the one before from satisfying the checks.
    QORListValQORBaseUnknown_var children;
    ASSERT_EQ(list(part, children), S_OK);
    EXPECT_TRUE(children.Locate(parts.part.MainBody())) << Names(children);
    EXPECT_FALSE(parts.Lists(children, parts.tool)) << Names(children);
  }

  QORListValQORBaseUnknown_var underOperation;
  ASSERT_EQ(QORZvrPublicComponentView::GetAllChildren(parts.boolean.Spec(), underOperation), S_OK);
  // This stops the test if the list is short, because the next check reads the first entry by its
  // index.
  ASSERT_GE(underOperation.Size(), 2) << Names(underOperation);
  EXPECT_EQ(underOperation[1], parts.tool.Spec()) << "the operand body comes first";
  EXPECT_TRUE(parts.Lists(underOperation, parts.block)) << "and what the body holds after it";

  QORListValQORBaseUnknown_var all;
  // The part's full listing is asked for again: it leaves out the tool body, as the loop has
  // checked, and must still hold the block inside that body.
  ASSERT_EQ(QORZvrPublicComponentView::GetAllChildren(part, all), S_OK);
  EXPECT_TRUE(parts.Lists(all, parts.block)) << "reached through the operation: " << Names(all);
}

// The same list goes through all three refused calls, so the one size check at the end shows that
// none of them added an entry.
TEST(PublicComponentView, NoFeatureIsRefused) {
  QORListValQORBaseUnknown_var children;
  EXPECT_EQ(QORZvrPublicComponentView::GetAllChildren({}, children), E_INVALIDARG);
  EXPECT_EQ(QORZvrPublicComponentView::GetFirstDirectChildren({}, children), E_INVALIDARG);
  EXPECT_EQ(QORZvrPublicComponentView::GetDirectChildren({}, children), E_INVALIDARG);
  EXPECT_EQ(children.Size(), 0);
}

TEST(PublicComponentView, AFeatureShowsTheParametersItPublishesOnceAndNotThoseOfOthers) {
  JoinedBodies parts;
  const QORISpecObject_var body = parts.tool.Spec();
  const QORIKnqParm_var offset = parts.Factory()->CreateLength(L"Offset", 5);
  const QORIKnqParm_var other = parts.Factory()->CreateReal(L"Elsewhere", 1);
  // One parameter is published by the body and the other by the block that lies in that body. The
  // listing of the body can therefore be tested for taking in a parameter from one level further
  // down.
  As<QORIParmPublisher>(body)->Append(offset);
  As<QORIParmPublisher>(parts.block.Spec())->Append(other);

  QORListValQORBaseUnknown_var children;
  ASSERT_EQ(QORZvrPublicComponentView::GetFirstDirectChildren(body, children), S_OK);
  ASSERT_GE(children.Size(), 2) << Names(children);
  // The index equal to the size is the last entry, since the list counts from 1.
  EXPECT_EQ(children[children.Size()], offset) << "after the features: " << Names(children);
  EXPECT_FALSE(children.Locate(other)) << "the block's own is not the body's";

  const int before = children.Size();
  // The list handed in already holds the offset from the call above, so a second pass must
  // recognise it and leave the count as it was.
  EXPECT_EQ(QORZvrPublicComponentView::AddPublicParameters(body, children), S_OK);
  EXPECT_EQ(children.Size(), before) << "a parameter already listed is not listed again";

  QORListValQORBaseUnknown_var direct;
  QORZvrPublicComponentView::GetDirectChildren(body, direct);
  EXPECT_FALSE(direct.Locate(offset)) << "only the first children show parameters";
}

TEST(SetServices, AJoinedBodyIsFederatedByItsBooleanOperationAnotherByThePart) {
  JoinedBodies parts;
  // The two bodies of one part get different answers: the operand body is led back to the
  // operation that uses it, the main body, which no operation uses, to the part.
  EXPECT_EQ(QORZvrSetServices::GetFederator(parts.tool.Spec()), parts.boolean.Spec());
  EXPECT_EQ(QORZvrSetServices::GetFederator(parts.part.MainBody()), parts.part.PartFeature());
}
