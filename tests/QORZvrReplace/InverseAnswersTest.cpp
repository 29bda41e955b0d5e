// The pointing elements that features and shape features give the replace engine, and the features that
// point at one attribute.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/GeometricalElements/QORMf3DBehaviorAdapter.h"
#include "Host/Modeler/Structure/QORIPrtProceduralView.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrReplace/QORIPartReplaceInverse.h"
#include "Kivaform/QORZvrReplace/QORZvrReplacePointings.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"

namespace {

/// The object a feature is, the one its extensions extend: the lists the answers fill hold it.
QORBaseUnknown_var IdentityOf(const QORISpecObject_var& feature) { return QORBaseUnknown_var(feature->GetImpl(0)); }

// Two lists in step: roles[i] is the name of the attribute through which elements[i] points.
// Positions start at 1.
struct Pointings {
  QORListValQORUnicodeString roles;
  QORListValQORBaseUnknown_var elements;
  // Gives 0 when the element is absent, so tests compare with 0 before they use the position.
  int IndexOf(const QORBaseUnknown_var& element) const { return elements.Locate(element); }
};

// The type chosen is the interface that is asked, so the same test can run on both answers. A
// feature without that interface fails the test and gives empty lists, since a function that
// returns a value cannot use the fatal assertions.
template <class Inverse>
Pointings PointingsOf(const QORISpecObject_var& feature) {
  Pointings pointings;
  const auto inverse = As<Inverse>(feature);
  EXPECT_TRUE(inverse);
  if (inverse) {
    EXPECT_EQ(inverse->GetPointingElements(pointings.roles, pointings.elements), S_OK);
  }
  EXPECT_EQ(pointings.roles.Size(), pointings.elements.Size());
  return pointings;
}

template <class Inverse>
Pointings PointingsOf(const Workbench::Feature& feature) {
  return PointingsOf<Inverse>(feature.Spec());
}

/// Features of two containers, the second a copy buffer, made and linked by hand.
struct Features {
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  QORFeatCont_var clipboard = QORMake<QORFeatCont>("QORFeatCont");
  // Marks the second container as a copy buffer, which is what the second answer looks at to leave
  // its features out.
  Features() { clipboard->SetClipSource(1); }
  // The copy buffer is closed first: its features may point at some in the other container, as in
  // the first test.
  ~Features() {
    clipboard->Close();
    container->Close();
  }
  // The type is given by name, so that the types declared late by these tests can be made as well.
  static QORISpecObject_var Make(const QORFeatCont_var& in, const char* type) {
    return QORISpecObject_var(in->CreateFeature(QORLateType::Intern(type)).Get());
  }
  QORISpecObject_var Make(const char* type) { return Make(container, type); }
  // Adds the attribute when the feature does not have it yet. The quality counts only then: on an
  // attribute that exists, the call just changes the object it points at.
  static void Point(const QORISpecObject_var& from, const char* attribute, const QORISpecObject_var& to,
                    int quality = QORAttr::In) {
    if (!from->GetAttribute(attribute)) from->AddAttribute(attribute, QORAttr::Specobject, quality);
    const auto access = As<QORISpecAttrAccess>(from);
    access->SetSpecObject(access->GetAttrKey(attribute), to.Get());
  }
};

}  // namespace

QOR_DECLARE_LATE_TYPES(ReplaceInverseTest, {"ReplaceInverseTestUser", "QORSpecObject"});

// Three features point at the element. The first answer gives user and copied, the second gives
// user alone, and writer is in neither because its attribute is an output.
TEST(ReplaceInverse, OnlyTheSecondAnswerLeavesOutTheFeaturesOfACopyBufferAndNeitherGivesAnOutput) {
  Features tree;
  const auto element = tree.Make("ReplaceInverseTestUser");
  const auto user = tree.Make("ReplaceInverseTestUser");
  const auto copied = Features::Make(tree.clipboard, "ReplaceInverseTestUser");
  const auto writer = tree.Make("ReplaceInverseTestUser");
  Features::Point(user, "Support", element);
  Features::Point(copied, "Support", element);
  Features::Point(writer, "Result", element, QORAttr::Out);

  const Pointings first = PointingsOf<QORIPartReplaceInverse>(element);
  // The exact size is what shows that writer is missing.
  EXPECT_EQ(first.elements.Size(), 2);
  EXPECT_NE(first.IndexOf(IdentityOf(user)), 0);
  EXPECT_NE(first.IndexOf(IdentityOf(copied)), 0);
  const Pointings second = PointingsOf<QORIPartReplaceInverse2>(element);
  // Comparing whole lists checks the number, the order and the entries at once.
  EXPECT_EQ(second.elements, QORListValQORBaseUnknown_var{IdentityOf(user)});
  EXPECT_EQ(second.roles, QORListValQORUnicodeString{QORUnicodeString("Support")});
}

// The body holds the sketch as a component, and the pad uses it as its profile. Only the second
// counts as a pointing.
TEST(ReplaceInverse, ASketchIsPointedAtByItsPadUnderTheProfileRoleAndNotByItsBody) {
  Workbench::Part part;
  const auto sketch = part.NewSketch(Workbench::Rectangle(10, 10));
  const auto pad = part.Pad(sketch, 5);
  for (const Pointings& pointings :
       {PointingsOf<QORIPartReplaceInverse>(sketch), PointingsOf<QORIPartReplaceInverse2>(sketch)}) {
    const int index = pointings.IndexOf(pad.Spec());
    ASSERT_NE(index, 0);
    EXPECT_EQ(pointings.roles[index], QORUnicodeString(Workbench::kProfile));
    EXPECT_EQ(pointings.IndexOf(sketch.Spec()->GetFather()), 0) << "the aggregating link is no pointing";
  }
}

// Both lists start with one entry, so that they are in step before the call. The answer has to
// append and not clear.
TEST(ReplaceInverse, TheCallerListsKeepTheirEntriesAndTheNewPairsComeAfter) {
  Workbench::Part part;
  const auto sketch = part.NewSketch(Workbench::Rectangle(10, 10));
  const auto pad = part.Pad(sketch, 5);
  QORListValQORUnicodeString roles{QORUnicodeString("Earlier")};
  QORListValQORBaseUnknown_var elements{sketch.Spec()};
  As<QORIPartReplaceInverse2>(sketch.Spec())->GetPointingElements(roles, elements);
  ASSERT_GE(elements.Size(), 2);
  EXPECT_EQ(roles[1], QORUnicodeString("Earlier"));
  EXPECT_EQ(elements[1], sketch.Spec());
  // The search starts at position 2, past the entry put there by the test.
  EXPECT_NE(elements.Locate(pad.Spec(), 2), 0);
}

TEST(AttributePointings, AnEmptyAttributeIsRefusedAndAResultPlugGivesTheFeatureThatTakesIt) {
  QORListValQORUnicodeString roles;
  QORListValQORBaseUnknown_var elements;
  QORISpecAttribute_var none;
  // A null attribute is refused before the lists matter; they are used again below and are still
  // empty.
  EXPECT_EQ(GetPointingFeaturesOfAttribute(none, roles, elements), E_INVALIDARG);

  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  // The pocket is the next shape of the body after the pad and takes the pad's result as its own
  // input.
  const auto pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);
  QORISpecAttribute_var result = pad.Spec()->GetAttribute("ResultOUT");
  ASSERT_TRUE(result);
  EXPECT_EQ(GetPointingFeaturesOfAttribute(result, roles, elements), S_OK);
  ASSERT_EQ(roles.Size(), elements.Size());
  const int index = elements.Locate(pocket.Spec());
  ASSERT_NE(index, 0);
  // The role is the name of the attribute on the side of the pocket, not the ResultOUT that was
  // asked about.
  EXPECT_EQ(roles[index], QORUnicodeString("ResultIN"));
}

// The pad is reached in two ways: by the pocket that continues its shape, and by the B-rep feature
// that the pocket's sketch stands on.
TEST(ReplaceInverse, ASolidShapeFeatureGivesTheBRepFeatureOnItsResultOnce) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  // The top face must be computed before a sketch can be placed on it.
  part.Update();
  // The pocket's sketch stands on a B-rep feature of the pad's top face.
  const auto pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(10, 10, 20, 20)), 5);
  const Pointings pointings = PointingsOf<QORIPartReplaceInverse2>(pad);
  // Counted rather than looked up, because a second entry for the same B-rep feature would go
  // unnoticed by a search.
  int supports = 0;
  for (int index = 1; index <= pointings.roles.Size(); ++index)
    if (pointings.roles[index] == QORUnicodeString("Support")) {
      ++supports;
      EXPECT_TRUE(As<QORIMfBRep>(pointings.elements[index]));
    }
  EXPECT_EQ(supports, 1);
  EXPECT_NE(pointings.IndexOf(pocket.Spec()), 0) << "the next shape of the chain";
}

TEST(ReplaceInverse, ABodyConsumedByABooleanEndsWithItsOperationAsSecondOperand) {
  // Declared before the part, so the level holds while the bodies are built and until the part is
  // destroyed.
  const QORScopedLevel solidBodies{"IRD_FULLHYBRIDBODY", 0};
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  // The new body becomes the one worked in, so the next pad goes into it. The test then returns to
  // the main body, where the boolean must be made.
  const auto tool = part.NewBody();
  part.Pad(Workbench::Rectangle(10, 10, 20, 20), 30);
  part.WorkIn(part.MainBody());
  const auto boolean = part.Boolean(tool, Workbench::Part::Operation::Union);
  part.Update();
  for (const Pointings& pointings :
       {PointingsOf<QORIPartReplaceInverse>(tool), PointingsOf<QORIPartReplaceInverse2>(tool)}) {
    // Guards the reading of the last entry, which sits at position Size().
    ASSERT_GE(pointings.elements.Size(), 1);
    EXPECT_EQ(pointings.elements[pointings.elements.Size()], boolean.Spec());
    EXPECT_EQ(pointings.roles[pointings.roles.Size()], QORUnicodeString("SecondOperand"));
  }
  // The main body receives the operation and is not consumed by it, so the role must not appear in
  // its lists.
  for (const Pointings& pointings :
       {PointingsOf<QORIPartReplaceInverse>(part.MainBody()), PointingsOf<QORIPartReplaceInverse2>(part.MainBody())})
    for (const QORUnicodeString& role : pointings.roles)
      EXPECT_NE(role, QORUnicodeString("SecondOperand")) << "no boolean consumes the main body";
}

// A ghost is known by its type alone: an inverse of the element, held by a set beside its users.
QOR_DECLARE_LATE_TYPES(ReplaceInverseGhostTest, {"WFSInverseLocal", "QORSpecObject"},
                       {"ReplaceInverseTestGhost", "WFSInverseLocal"});

// The chain is first and second to ghost, and ghost to element. Both answers must give first,
// second and direct, three entries, with the ghost itself left out.
TEST(ReplaceInverse, AGhostPointingAtTheElementStandsForTheFeaturesThatReferenceIt) {
  Features tree;
  const auto set = tree.Make("WFSTool");
  set->AddAttribute("_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral);
  // Makes a feature and puts it in the set. The ghost and its two users share that set, while the
  // element and direct stay outside it.
  const auto inside = [&](const char* type) {
    const auto made = tree.Make(type);
    // Held by the set's list itself: the set's own aggregation rules know nothing of these types.
    const auto list = As<QORISpecAttrAccess>(set);
    list->SetSpecObject(list->GetAttrKey("_FtrList"), made.Get(), 0);
    return made;
  };
  const auto element = tree.Make("ReplaceInverseTestUser");
  const auto ghost = inside("ReplaceInverseTestGhost");
  const auto first = inside("ReplaceInverseTestUser");
  const auto second = inside("ReplaceInverseTestUser");
  const auto direct = tree.Make("ReplaceInverseTestUser");
  // The name of this attribute must not come out as a role: the users behind the ghost are given
  // as Support.
  Features::Point(ghost, "Inverted", element);
  Features::Point(first, "Support", ghost);
  Features::Point(second, "Support", ghost);
  // A plain user beside the ghost shows that ordinary pointings are still given, each under its
  // own role.
  Features::Point(direct, "Direction", element);

  for (const Pointings& pointings :
       {PointingsOf<QORIPartReplaceInverse>(element), PointingsOf<QORIPartReplaceInverse2>(element)}) {
    EXPECT_EQ(pointings.IndexOf(IdentityOf(ghost)), 0) << "a ghost is seen through";
    for (const auto& user : {first, second}) {
      const int index = pointings.IndexOf(IdentityOf(user));
      ASSERT_NE(index, 0);
      EXPECT_EQ(pointings.roles[index], QORUnicodeString("Support")) << "the ghost service's name";
    }
    const int index = pointings.IndexOf(IdentityOf(direct));
    ASSERT_NE(index, 0);
    EXPECT_EQ(pointings.roles[index], QORUnicodeString("Direction"));
    // With the three found above, this size rules out doubles and further entries.
    EXPECT_EQ(pointings.elements.Size(), 3);
  }
}

// A type apart from the plain user type, so that the three extensions below do not reach the
// features of the other tests.
QOR_DECLARE_LATE_TYPES(ReplaceInverseSolidTest, {"ReplaceInverseTestSolid", "QORSpecObject"});

namespace {

/// A solid in a solid environment.
class ReplaceInverseTestBehavior : public QORMf3DBehaviorAdapter {
  QOR_CLASS(ReplaceInverseTestBehavior);

 public:
  HRESULT IsASolid() override { return S_OK; }
};

/// Its out plug is its "Result" attribute, or that of the feature its "PlugsOf" names.
class ReplaceInverseTestPlugs : public QORIShapeInOutPlugs {
  QOR_CLASS(ReplaceInverseTestPlugs);

 public:
  HRESULT GetInPlugs(QORListValQORISpecAttribute_var&) override { return S_OK; }
  // Without a PlugsOf value the owner is the feature itself. For solid that gives its own Result;
  // for borrower, whose PlugsOf names solid, it gives the Result of solid. An owner without a
  // Result leaves the list as it was.
  HRESULT GetOutPlugs(QORListValQORISpecAttribute_var& out) override {
    const auto self = As<QORISpecObject>(Identity());
    const auto access = As<QORISpecAttrAccess>(self);
    const auto key = access->GetAttrKey("PlugsOf");
    // The key is tested first, since a feature that was not given PlugsOf has no such attribute to
    // read.
    const QORISpecObject_var owner = key && access->GetSpecObject(key) ? access->GetSpecObject(key) : self;
    if (const auto plug = owner->GetAttribute("Result")) out.Append(plug);
    return S_OK;
  }
  HRESULT GetInOutPlugs(QORListValQORISpecAttribute_var&, QORListValQORISpecAttribute_var&) override { return S_OK; }
  HRESULT GetInOutPlugsWith(const QORISpecObject_var&, QORListValQORISpecAttribute_var&,
                            QORListValQORISpecAttribute_var&) override {
    return S_OK;
  }
  HRESULT UpdateAfterInsertion(const QORISpecObject_var&, const QORISpecObject_var&) override { return S_OK; }
};

/// A place in a procedural view, which the second answer asks for before it looks at the plugs by name.
class ReplaceInverseTestView : public QORIPrtProceduralView {
  QOR_CLASS(ReplaceInverseTestView);

 public:
  // These methods do nothing: the test needs the interface to be present and does not rely on what
  // it would do.
  void Reorder(const QORISpecObject_var&) override {}
  void GetLimitPositionsForReorder(QORListValQORISpecObject_var&) override {}
  void ExtractFromProceduralView() override {}
  void InsertInProceduralView(const QORISpecObject_var&) override {}
};

}  // namespace

// All three go on the same type. Together they make its features solids with a result plug and a
// place in a procedural view.
QOR_REGISTER(ReplaceInverseTestBehavior).Kind(2).Extends("ReplaceInverseTestSolid").Answers<QORIMf3DBehavior>();
QOR_REGISTER(ReplaceInverseTestPlugs).Kind(2).Extends("ReplaceInverseTestSolid").Answers<QORIShapeInOutPlugs>();
QOR_REGISTER(ReplaceInverseTestView).Kind(2).Extends("ReplaceInverseTestSolid").Answers<QORIPrtProceduralView>();

// Both solids point at the element through a Result. That of solid is its own out plug and is
// passed over, so its entry comes from Support. That of borrower is kept, because its out plug
// belongs to the other solid.
TEST(ReplaceInverse, ASolidIsLeftOutOnlyForItsOwnResultPlug) {
  Features tree;
  const auto element = tree.Make("ReplaceInverseTestUser");
  const auto solid = tree.Make("ReplaceInverseTestSolid");
  const auto borrower = tree.Make("ReplaceInverseTestSolid");
  Features::Point(solid, "Result", element);
  // Without this second attribute, solid would have nothing but its result plug and would not be
  // given at all.
  Features::Point(solid, "Support", element);
  // The other solid's out plug is the first solid's "Result": one of that name, but not its own.
  Features::Point(borrower, "PlugsOf", solid);
  Features::Point(borrower, "Result", element);

  for (const Pointings& pointings :
       {PointingsOf<QORIPartReplaceInverse>(element), PointingsOf<QORIPartReplaceInverse2>(element)}) {
    // One entry for each solid; a second entry for solid would mean that its result plug was
    // counted.
    ASSERT_EQ(pointings.elements.Size(), 2);
    const int index = pointings.IndexOf(IdentityOf(solid));
    ASSERT_NE(index, 0);
    EXPECT_EQ(pointings.roles[index], QORUnicodeString("Support")) << "any attribute but the result plug";
    const int borrowed = pointings.IndexOf(IdentityOf(borrower));
    ASSERT_NE(borrowed, 0);
    // The name Result alone does not leave a feature out: the plug must be the feature's own.
    EXPECT_EQ(pointings.roles[borrowed], QORUnicodeString("Result"));
  }
}
