// The chain of shape features in a body of a part document: a starting solid S, then shape features F1, a
// note that is no shape feature, and F2. The test's shape feature takes the shape adapters as they are,
// says which attributes carry its chain, and gives its child "Solid" as its result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Kivaform/QORMfShape/QORMfInOutAccessImpl.h"
#include "Kivaform/QORMfShape/QORMfInOutPlugsImpl.h"
#include "Kivaform/QORMfShape/QORMfShapeBodyImpl.h"

/// A shape feature of the test: its chain is carried by ResultIN and ResultOUT, its result is its "Solid".
class ShcShapeFeature : public QORMfShapeBodyImpl, public QORMfInOutPlugsImpl, public QORMfInOutAccessImpl {
  QOR_CLASS(ShcShapeFeature);

 public:
  // The result is the "Solid" child, which AddShape also publishes through ResultOUT; the tests on
  // results compare against this same object.
  QORISpecObject_var GetResultOUT() override {
    return As<QORISpecAttrAccess>(Identity())->GetSpecObject(Keys()->GetAttrKey("Solid"));
  }
  QORISpecAttrKey_var GetResultInKey() override { return QORKeySetKivo::GetKeyMechanicalShapeFeatureResultIN(Keys()); }
  QORISpecAttrKey_var GetResultOutKey() override {
    return QORKeySetKivo::GetKeyMechanicalShapeFeatureResultOUT(Keys());
  }

 private:
  QORISpecAttrAccess_var Keys() { return As<QORISpecAttrAccess>(Identity()); }
};

/// A shape feature whose next shape is the one its input comes from: a loop of links.
class ShcLoopingFeature : public ShcShapeFeature {
  QOR_CLASS(ShcLoopingFeature);

 public:
  // With F2 of this type, F1's next shape is F2 and F2's next is F1 again, so a walk along the
  // chain meets a shape it has already passed.
  QORIShapeFeatureBody_var GetNextShape() override { return GetPreviousShape(); }
};

QOR_DECLARE_LATE_TYPES(ShapeChainTests, {"MechanicalFeature", "QORSpecObject"},
                       {"MechanicalShapeFeature", "MechanicalFeature"});
// ShcLoop derives from ShcShape and so carries the same three attributes; only the behaviour
// attached to it differs. ShcNote and ShcSolid declare neither ResultIN nor ResultOUT.
QOR_DECLARE_STARTUPS(
    ShapeChainTests,
    {"ShcBody", "", "", "MechanicalFeature", {{"_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral}}},
    {"ShcStart", "", "", "MechanicalFeature", {}}, {"ShcNote", "", "", "MechanicalFeature", {}},
    {"ShcSolid", "", "", "MechanicalFeature", {}},
    {"ShcShape",
     "",
     "",
     "MechanicalShapeFeature",
     {{"ResultIN", QORAttr::Specobject, 0, QORAttr::In},
      {"ResultOUT", QORAttr::Specobject, 0, QORAttr::Out},
      {"Solid", QORAttr::Component, 0, QORAttr::Neutral}}},
    {"ShcLoop", "", "", "ShcShape", {}});
QOR_REGISTER(ShcShapeFeature)
    .Kind(2)
    .Extends("ShcShape")
    .Answers<QORIShapeFeatureBody, QORIShapeInOutPlugs, QORIShapeInOutAccess>();
QOR_REGISTER(ShcLoopingFeature)
    .Kind(2)
    .Extends("ShcLoop")
    .Answers<QORIShapeFeatureBody, QORIShapeInOutPlugs, QORIShapeInOutAccess>();

namespace {
// Builds the list S, F1, Note, F2 at positions 1 to 4 and links F1 to S and F2 to F1. The order of
// the list matters as well as the links, since an input that stands later in the list does not
// count as the previous shape.
class ShapeChain : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK);
    body = Make("ShcBody", L"Body");
    // Uses the "Solid" start-up and not the test's own ShcSolid: this feature has to answer the
    // shape interface itself, while ShcSolid only serves as a result.
    start = Add("Solid", L"S");
    f1 = AddShape("ShcShape", L"F1");
    note = Add("ShcNote", L"Note");
    // secondType is read here and not earlier: SetUp runs after the fixture's constructors, so a
    // derived fixture can still choose the type in its own constructor.
    f2 = AddShape(secondType, L"F2");
    // The two inputs end up in different forms. S has no ResultOUT, so F1 references S itself,
    // whereas F2 is linked to F1's ResultOUT attribute.
    Shape(f1)->SetBodyIN(start);
    Shape(f2)->SetBodyIN(f1);
  }
  void TearDown() override { QORDocumentServices::Close(document_); }

  QORISpecObject_var Make(const char* startUp, const wchar_t* name) {
    const auto container = As<QORIContainer>(document_->Container("QORPrtCont"));
    const QORISpecObject_var found = FindStartUp("QORISpecObject", startUp, startUp, container);
    EXPECT_TRUE(found) << startUp;
    return found->Instanciate(name, container, 0);
  }
  QORISpecObject_var Add(const char* startUp, const wchar_t* name) {
    auto feature = Make(startUp, name);
    As<QORIDescendants>(body)->Append(feature);
    return feature;
  }
  // Appends the feature first and then gives it a solid, which stays out of the body's list.
  // Without a value in ResultOUT the next feature would have no result to read through its link.
  QORISpecObject_var AddShape(const char* startUp, const wchar_t* name) {
    auto feature = Add(startUp, name);
    auto access = As<QORISpecAttrAccess>(feature);
    const auto solid = Make("ShcSolid", L"Solid");
    access->SetSpecObject(access->GetAttrKey("Solid"), solid.Get());
    // What the feature's build does: publish its solid for the next one.
    access->SetSpecObject(access->GetAttrKey(MaResultOUT), solid.Get());
    return feature;
  }
  static QORIShapeFeatureBody_var Shape(const QORISpecObject_var& feature) { return As<QORIShapeFeatureBody>(feature); }
  // Takes both sides as the base type, so that a shape interface, an attribute or a feature can be
  // compared by the same helper.
  static bool Same(const QORBaseUnknown_var& left, const QORBaseUnknown_var& right) { return left == right; }
  // Keeps the order of the given list, so the tests check the direction of the walk along with its
  // members.
  static std::vector<std::string> Names(const QORListValQORISpecObject_var& features) {
    std::vector<std::string> names;
    for (const auto& feature : features) names.push_back(feature->GetName().ConvertToChar());
    return names;
  }
  // Gives the attribute that ResultIN is linked to, or null when ResultIN is empty or references a
  // feature directly. It therefore tells the two forms of input apart, which GetPreviousShape does
  // not.
  static QORISpecAttribute_var LinkOf(const QORISpecObject_var& feature) {
    return As<QORISpecAttrAccess>(feature)->GetLinkedAttribute(As<QORISpecAttrAccess>(feature)->GetAttrKey(MaResultIN));
  }

  const char* secondType = "ShcShape";
  QORDocument_var document_;
  QORISpecObject_var body, start, f1, note, f2;
};

class LoopingChain : public ShapeChain {
 protected:
  // Set in the constructor, as SetUp already uses it to create F2.
  LoopingChain() { secondType = "ShcLoop"; }
};
}  // namespace

// Next shapes are listed going forward and previous ones going back, nearest first: from F2 that
// is F1 and then S. The note stands between F1 and F2 in the list but has no link, so it appears
// in neither direction.
TEST_F(ShapeChain, NeighboursFollowTheLinksInListOrderAndSkipWhatIsNoShape) {
  EXPECT_TRUE(Same(Shape(f2)->GetPreviousShape(), Shape(f1)));
  EXPECT_TRUE(Same(Shape(f1)->GetNextShape(), Shape(f2))) << "the note between them is skipped";
  EXPECT_FALSE(Shape(f2)->GetNextShape());
  EXPECT_TRUE(Same(Shape(f1)->GetPreviousShape(), Shape(start)));
  EXPECT_EQ(Names(Shape(f1)->ListNextShapeFeatures()), std::vector<std::string>{"F2"});
  EXPECT_EQ(Names(Shape(f2)->ListPreviousShapeFeatures()), (std::vector<std::string>{"F1", "S"}));
}

TEST_F(ShapeChain, TheSolidStartsTheChainAndIsItsOwnResult) {
  EXPECT_TRUE(Same(Shape(start)->GetNextShape(), Shape(f1))) << "found by the link to it";
  EXPECT_EQ(Names(Shape(start)->ListNextShapeFeatures()), (std::vector<std::string>{"F1", "F2"}));
  EXPECT_FALSE(Shape(start)->GetPreviousShape());
  EXPECT_EQ(Shape(start)->ListPreviousShapeFeatures().Size(), 0);
  EXPECT_TRUE(Same(Shape(start)->GetResultOUT(), start));
  // The solid has no chain attributes, and the lists come back empty but not null, so callers can
  // take their size directly.
  EXPECT_EQ(Shape(start)->GetBodyOUTAttributes()->Size(), 0);
  EXPECT_EQ(Shape(start)->GetBodyINAttributes()->Size(), 0);

  // Moved to the end of the list, the solid is still found first: list order plays no part.
  ASSERT_EQ(As<QORIDescendants>(body)->SetPosition(start, 4), S_OK);
  // The list is now F1, Note, F2, S. For a shape feature, an input later in the list would not
  // count as previous, but the solid's next shape is found through the reference to it alone.
  EXPECT_TRUE(Same(Shape(start)->GetNextShape(), Shape(f1)));
}

TEST_F(ShapeChain, AnInputTakesAShapesResultOutOrAPlainFeatureItself) {
  ASSERT_TRUE(LinkOf(f2));
  EXPECT_TRUE(Same(LinkOf(f2), f1->GetAttribute(MaResultOUT))) << "a shape feature gives its ResultOUT";
  EXPECT_FALSE(LinkOf(f1));
  const auto access = As<QORISpecAttrAccess>(f1);
  EXPECT_TRUE(Same(access->GetSpecObject(access->GetAttrKey(MaResultIN)), start)) << "S has no ResultOUT";

  // A null input clears the link, and this shows from both ends: F2 loses its previous shape and
  // F1 its next one, because F1 finds its follower through F2's link.
  Shape(f2)->SetBodyIN(QORISpecObject_var());
  EXPECT_FALSE(Shape(f2)->GetPreviousShape());
  EXPECT_FALSE(Shape(f2)->GetBodyIN("QORBody"));
  EXPECT_FALSE(Shape(f1)->GetNextShape());

  Shape(f2)->SetBodyIN(f1->GetAttribute(MaResultOUT));
  EXPECT_TRUE(Same(LinkOf(f2), f1->GetAttribute(MaResultOUT))) << "linking the attribute does the same";
  EXPECT_TRUE(Same(Shape(f2)->GetPreviousShape(), Shape(f1)));
}

// F1 stands at 2 and F2 at 4. The link from F1 to F2 is set, but it points forward in the list, so
// it is not followed as a previous shape.
TEST_F(ShapeChain, AnInputAfterTheFeatureIsNoPreviousShape) {
  Shape(f1)->SetBodyIN(f2);
  EXPECT_FALSE(Shape(f1)->GetPreviousShape());
}

TEST_F(ShapeChain, ResultsAndAttributesComeFromTheFeature) {
  const auto solid = As<QORISpecAttrAccess>(f1)->GetSpecObject(As<QORISpecAttrAccess>(f1)->GetAttrKey("Solid"));
  EXPECT_TRUE(Same(Shape(f1)->GetResultOUT(), solid));
  const auto out = Shape(f1)->GetBodyOUTAttributes();
  ASSERT_EQ(out->Size(), 1);
  // These lists count from 1, so the only entry is at index 1.
  EXPECT_TRUE(Same((*out)[1], f1->GetAttribute(MaResultOUT)));
  EXPECT_EQ(Shape(f1)->GetBodyINAttributes()->Size(), 1);
  EXPECT_EQ(Shape(f1)->SetShape(QORBaseUnknown_var()), 0) << "a null shape does nothing";

  QORISpecObject_var in, result;
  auto access = As<QORIShapeInOutAccess>(f2);
  // The input is resolved down to the object behind the link: F2's ResultIN leads to F1's
  // ResultOUT, whose value is F1's solid, and not to F1 itself.
  access->GetFeatureInOnCurrentContext(in);
  access->GetFeatureOutOnCurrentContext(result);
  EXPECT_TRUE(Same(in, solid)) << "through F1's ResultOUT, F2's input is F1's solid";
  EXPECT_TRUE(Same(result, Shape(f2)->GetResultOUT()));

  QORListValQORISpecAttribute_var inputs;
  As<QORIShapeInOutAccess>(f1)->GetAttributesInOnCurrentContext(inputs);
  ASSERT_EQ(inputs.Size(), 1);
  EXPECT_TRUE(Same(inputs[1], f1->GetAttribute(MaResultIN)));
}

TEST_F(ShapeChain, PlugsAreTheResultAttributes) {
  QORListValQORISpecAttribute_var in, out;
  auto plugs = As<QORIShapeInOutPlugs>(f1);
  plugs->GetInOutPlugs(in, out);
  ASSERT_EQ(in.Size(), 1);
  ASSERT_EQ(out.Size(), 1);
  EXPECT_TRUE(Same(in[1], f1->GetAttribute(MaResultIN)));
  EXPECT_TRUE(Same(out[1], f1->GetAttribute(MaResultOUT)));

  QORListValQORISpecAttribute_var toIn, fromOut;
  // Called on F1 with the note as the other feature. The two lists are filled independently: the
  // note has no ResultIN, so the first stays empty, while F1's ResultOUT is still given in the
  // second. A caller must check both before connecting anything.
  plugs->GetInOutPlugsWith(note, toIn, fromOut);
  EXPECT_EQ(toIn.Size(), 0) << "the note has no input";
  EXPECT_EQ(fromOut.Size(), 1) << "the output is given all the same";
}

// The walk goes from F1 to F2 and then comes back to F1. It has to stop there without listing F1,
// the feature it started from; a walk with no check for repeats would never end.
TEST_F(LoopingChain, AChainThatComesBackEndsAtTheRepeat) {
  EXPECT_EQ(Names(Shape(f1)->ListNextShapeFeatures()), std::vector<std::string>{"F2"});
}
