// The applicative operands of the geometrical elements of a real part: which features a point and a
// modification of a surface are built from, and the adapter's chaining of its forms.

#include <gtest/gtest.h>

#include <memory>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Modeler/Bodies/QORIBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GeometricalElements/QORIWFSExtractSolide.h"
#include "Host/Modeler/GeometricalElements/QORIWFSSplit.h"
#include "Host/Modeler/Naming/QORIZvrApplicativeOperands.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/UserFeatures/QORIMfAgregatedTool.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrApplicativeOperandsAdap.h"
#include "Workbench/Builder/Part.h"

namespace {

using Specs = QORListValQORISpecObject_var;

// Asks features for their applicative operands and compares the returned lists, item by item, with
// the features that went into the model. The first tests use a point, a translation and a boolean
// built by the workbench, then the adapter on its own. Later ones use small interface
// implementations whose answers come from linked attributes, registered on start-ups declared
// further down, with OperandsOfOtherKinds making and linking such features. Where several paths
// could give the same list, the recorded breadcrumbs tell which one was taken. Operand lists are
// indexed from 1, so sizes are asserted before items are read.
class ApplicativeOperands : public ::testing::Test {
 protected:
  // Gives an empty handle when the feature does not answer the interface, so tests assert the
  // result before using it.
  static QORIZvrApplicativeOperands_var Of(const Workbench::Feature& feature) {
    return As<QORIZvrApplicativeOperands>(feature.Spec());
  }
  // The mode starts at -1, so a call that fails without writing it returns a value that matches no
  // expected mode.
  static int ModeOf(const Workbench::Feature& feature) {
    int mode = -1;
    EXPECT_EQ(Of(feature)->GetFeatureResolutionMode(mode), S_OK);
    return mode;
  }

  Workbench::Part part;
};

TEST_F(ApplicativeOperands, GeometricalElementsAnswerAndEachKindHasItsResolutionMode) {
  const Workbench::Feature point = part.Point({1, 2, 3});
  part.Update();
  ASSERT_TRUE(Of(point));
  EXPECT_EQ(ModeOf(point), 1) << "a feature with an input description";
  // A point is made from nothing: no operands to intersect, and only itself to compute.
  QORBreadcrumbRecorder crumbs;
  Specs first, second;
  // The failure leaves both lists empty, and the breadcrumb shows that it came from the
  // extension's own method.
  EXPECT_EQ(Of(point)->GetIntersectedOperands(first, second), E_FAIL);
  EXPECT_TRUE(crumbs.Has(6011, "QORMfApplicativeOperandsExt::GetIntersectedOperands"));
  EXPECT_EQ(first.Size(), 0);
  Specs compute;
  // Having no operands is no failure here: the feature itself is the one thing to compute, while
  // the direct building operands below are an empty list with S_OK.
  EXPECT_EQ(Of(point)->GetOperandsToCompute(compute), S_OK);
  ASSERT_EQ(compute.Size(), 1);
  EXPECT_EQ(compute[1].Get(), point.Spec().Get());
  Specs building;
  EXPECT_EQ(Of(point)->GetAllDirectBuildingOperands(building), S_OK);
  EXPECT_EQ(building.Size(), 0);
}

TEST_F(ApplicativeOperands, AModificationIsBuiltFromItselfAndWhatItModifies) {
  const Workbench::Feature surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  const Workbench::Feature moved = part.Translate(surface, {0, 0, 50});
  part.Update();
  const auto operands = Of(moved);
  ASSERT_TRUE(operands);
  Specs first, second;
  // The modification stands on the first side and the surface it moves on the second.
  ASSERT_EQ(operands->GetIntersectedOperands(first, second), S_OK);
  ASSERT_EQ(first.Size(), 1);
  ASSERT_EQ(second.Size(), 1);
  EXPECT_EQ(first[1].Get(), moved.Spec().Get());
  EXPECT_EQ(second[1].Get(), surface.Spec().Get());
  Specs building;
  // The building operands follow the same order as the two intersected lists put together: first
  // side, then second.
  ASSERT_EQ(operands->GetAllDirectBuildingOperands(building), S_OK);
  ASSERT_EQ(building.Size(), 2);
  EXPECT_EQ(building[1].Get(), moved.Spec().Get());
  EXPECT_EQ(building[2].Get(), surface.Spec().Get());
}

TEST_F(ApplicativeOperands, ABooleanMeetsTheSolidsItCombinesPassingOverADeactivatedShape) {
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  // The pocket follows the pad in the main body, so it is the nearest shape before the boolean.
  // Once it is deactivated, the search for the first operand has to go past it to the pad.
  const Workbench::Feature pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);
  const Workbench::Feature body = part.NewBody();
  const Workbench::Feature tool = part.Pad(Workbench::Rectangle(50, 0, 150, 50), 10);
  // Making the second body moved the work there. Going back puts the boolean in the main body,
  // where it combines the other body with the pad.
  part.WorkIn(part.MainBody());
  const Workbench::Feature boolean = part.Boolean(body, Workbench::Part::Operation::Union);
  // Deactivated before the update, so the part is computed without the pocket.
  part.Deactivate(pocket);
  part.Update();
  const auto operands = Of(boolean);
  ASSERT_TRUE(operands);
  EXPECT_EQ(ModeOf(boolean), 1);
  Specs first, second;
  ASSERT_EQ(operands->GetIntersectedOperands(first, second), S_OK);
  ASSERT_EQ(first.Size(), 1);
  ASSERT_EQ(second.Size(), 1);
  EXPECT_EQ(first[1].Get(), pad.Spec().Get()) << "the pocket makes no solid of its own";
  // The second operand is the solid that the consumed body gives out, not the body.
  const QORISpecObject_var solid = As<QORIShapeFeatureBody>(tool.Spec())->GetResultOUT();
  EXPECT_EQ(second[1].Get(), solid.Get());
  // As a boolean of its own type it brings in the same solid; its operands, as the workbench derives them
  // from the adapter, compute the operation itself.
  const auto own = As<QORIBooleanOperation>(boolean.Spec());
  ASSERT_TRUE(own);
  EXPECT_EQ(own->GetSecondOperand().Get(), solid.Get());
  Specs compute;
  ASSERT_EQ(operands->GetEffectiveFeaturesToCompute(compute), S_OK);
  ASSERT_EQ(compute.Size(), 1);
  EXPECT_EQ(compute[1].Get(), boolean.Spec().Get());
}

/// An adapter as another library derives it: one form answered, the others reach it.
class OneOperandPair : public QORZvrApplicativeOperandsAdap {
 public:
  explicit OneOperandPair(QORISpecObject_var operand) : operand_(std::move(operand)) {}
  // Appends to the lists without emptying them, which lets the test below count how often this
  // method was reached.
  HRESULT GetIntersectedOperands(Specs& first, Specs& second) override {
    first.Append(operand_);
    second.Append(operand_);
    return S_OK;
  }

 private:
  QORISpecObject_var operand_;
};

TEST_F(ApplicativeOperands, AnAdapterAnswersEveryFormFromTheOneItOverrides) {
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto derived = QORMake<OneOperandPair>(pad.Spec());
  Specs first, second;
  // Both forms get the same two lists. Each call that reaches the override adds one item to either
  // side, so a size of 2 shows that both forms arrived there.
  EXPECT_EQ(derived->GetIntersectedOperands_Fenn(first, second, QORIBRepAccess_var(), 0, MfIE_Current), S_OK);
  EXPECT_EQ(derived->GetIntersectedOperands_BRF(first, second, QORIBRepAccess_var(), 0), S_OK);
  EXPECT_EQ(first.Size(), 2);
  EXPECT_EQ(second.Size(), 2);

  // An adapter on no feature: nothing to compute, no operands, the default mode.
  const auto plain = QORMake<QORZvrApplicativeOperandsAdap>();
  QORBreadcrumbRecorder crumbs;
  Specs none, other;
  // With no override and no feature, the base method itself answers, and leaves its own
  // breadcrumb.
  EXPECT_EQ(plain->GetIntersectedOperands(none, other), E_FAIL);
  EXPECT_TRUE(crumbs.Has(6031, "QORZvrApplicativeOperandsAdap::GetIntersectedOperands"));
  // Starts at 0, so the 2 below is written by the call. The point and the boolean above answer 1
  // instead.
  int mode = 0;
  EXPECT_EQ(plain->GetFeatureResolutionMode(mode), S_OK);
  EXPECT_EQ(mode, 2);
  Specs compute, building;
  EXPECT_EQ(plain->GetEffectiveFeaturesToCompute(compute), S_OK);
  EXPECT_EQ(compute.Size(), 0);
  EXPECT_EQ(plain->GetAllDirectBuildingOperands(building), S_OK);
  EXPECT_EQ(building.Size(), 0);
}

}  // namespace

// Feature types the workbench lacks among its geometrical elements, made of attributes as the interfaces
// describe them.
namespace {

// Reads the link from the attributes of the object that the implementation extends. An object
// without attribute access gives an empty handle, the same kind of answer a getter gives for no
// operand.
QORISpecObject_var Linked(QORBaseUnknown* self, const char* attribute) {
  const auto access = As<QORISpecAttrAccess>(QORBaseUnknown_var(self));
  return access ? access->GetSpecObject(access->GetAttrKey(attribute)) : QORISpecObject_var();
}

// The two elements sit in separate attributes, so a test can link one and leave the other empty.
class LinkedSplit : public QORIWFSSplit {
  QOR_CLASS(LinkedSplit);

 public:
  QORISpecObject_var GetElemToCut() override { return Linked(Identity(), "ElemToCut"); }
  QORISpecObject_var GetCuttingElem() override { return Linked(Identity(), "CuttingElem"); }
};

class LinkedExtract : public QORIWFSExtractSolide {
  QOR_CLASS(LinkedExtract);

 public:
  QORISpecObject_var GetElement() override { return Linked(Identity(), "Element"); }
};

// Brings in a second operand and names no body or first operand, which sets it apart from
// LinkedPrtBoolean below.
class LinkedBoolean : public QORIBooleanOperation {
  QOR_CLASS(LinkedBoolean);

 public:
  QORISpecObject_var GetSecondOperand() override { return Linked(Identity(), "Second"); }
};

/// A boolean operation that names its body and its two operands.
class LinkedPrtBoolean : public QORIPrtBooleanOperation {
  QOR_CLASS(LinkedPrtBoolean);

 public:
  // The body is kept in the attribute "Operand", so that is the name to link for it.
  QORISpecObject_var GetBody() override { return Linked(Identity(), "Operand"); }
  QORISpecObject_var GetFirstOperand() override { return Linked(Identity(), "First"); }
  QORISpecObject_var GetSecondOperand() override { return Linked(Identity(), "Second"); }
};

/// A tool that generated its components.
class ComponentsTool : public QORIMfAgregatedTool {
  QOR_CLASS(ComponentsTool);

 public:
  // The caller receives ownership of a new list, filled with the components of the feature itself.
  // For the tool start-up these are what its "_FtrList" attribute holds.
  HRESULT ListAgregatedFeatures(std::unique_ptr<QORListValQORISpecObject_var>& features) override {
    features = std::make_unique<QORListValQORISpecObject_var>(
        As<QORISpecObject>(QORBaseUnknown_var(Identity()))->ListComponents("QORBaseUnknown"));
    return S_OK;
  }
};

}  // namespace

// The names given to Extends must match the start-up types declared below, as that is what ties
// each implementation to the features that Make creates.
QOR_REGISTER(LinkedBoolean).Kind(2).Extends("OperandsBoolean").Answers<QORIBooleanOperation>();
QOR_REGISTER(LinkedPrtBoolean).Kind(2).Extends("OperandsPrtBoolean").Answers<QORIPrtBooleanOperation>();
QOR_REGISTER(LinkedSplit).Kind(2).Extends("OperandsSplit").Answers<QORIWFSSplit>();
QOR_REGISTER(LinkedExtract).Kind(2).Extends("OperandsExtract").Answers<QORIWFSExtractSolide>();
QOR_REGISTER(ComponentsTool).Kind(2).Extends("OperandsTool").Answers<QORIMfAgregatedTool>();
// The attribute names must match the strings that the getters above pass to Linked.
// "UserFeatureSpec" builds on "OperandsTool" and adds no attribute, so it has the same component
// list and differs from a plain tool by its type.
QOR_DECLARE_STARTUPS(
    ApplicativeOperandsTests,
    {"OperandsSplit",
     "",
     "",
     "WbExtrudedSurface",
     {{"ElemToCut", QORAttr::Specobject, 0, QORAttr::In}, {"CuttingElem", QORAttr::Specobject, 0, QORAttr::In}}},
    {"OperandsBoolean", "", "", MfGeomElt, {{"Second", QORAttr::Specobject, 0, QORAttr::In}}},
    {"OperandsPrtBoolean",
     "",
     "",
     MfGeomElt,
     {{"Operand", QORAttr::Specobject, 0, QORAttr::In},
      {"First", QORAttr::Specobject, 0, QORAttr::In},
      {"Second", QORAttr::Specobject, 0, QORAttr::In}}},
    {"OperandsExtract", "", "", "WbExtrudedSurface", {{"Element", QORAttr::Specobject, 0, QORAttr::In}}},
    {"OperandsTool", "", "", MfGeomElt, {{"_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral}}},
    {"UserFeatureSpec", "", "", "OperandsTool", {}});

namespace {

class OperandsOfOtherKinds : public ApplicativeOperands {
 protected:
  // A type that is not found records a failure and gives an empty handle, so a test can stop at
  // its own assertion.
  QORISpecObject_var Make(const char* type) {
    const auto container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
    const auto startUp = FindStartUp(QORISpecObject::InterfaceName(), type, type, container);
    EXPECT_TRUE(startUp) << type;
    return startUp ? startUp->Instanciate(QORUnicodeString(), container, 0) : QORISpecObject_var();
  }
  // Meant for attributes that hold one link: linking again replaces the target. A failed assertion
  // leaves only this helper and the calling test goes on.
  static void Link(const QORISpecObject_var& feature, const char* attribute, const QORISpecObject_var& target) {
    const auto access = As<QORISpecAttrAccess>(feature);
    ASSERT_EQ(access->SetSpecObject(access->GetAttrKey(attribute), target.Get()), S_OK);
  }
  // Starts from a new list on each call, so answers taken before and after a link can be compared
  // without adding up.
  static Specs Building(const QORISpecObject_var& feature) {
    Specs building;
    EXPECT_EQ(As<QORIZvrApplicativeOperands>(feature)->GetAllDirectBuildingOperands(building), S_OK);
    return building;
  }
  // Asks through GetOperandsToCompute. The breadcrumbs checked for tools below name
  // GetEffectiveFeaturesToCompute, which shows that this call passes through it.
  static Specs ToCompute(const QORISpecObject_var& feature) {
    Specs compute;
    EXPECT_EQ(As<QORIZvrApplicativeOperands>(feature)->GetOperandsToCompute(compute), S_OK);
    return compute;
  }
};

TEST_F(OperandsOfOtherKinds, ABooleanElementComputesTheSecondOperandItBringsIn) {
  const QORISpecObject_var boolean = Make("OperandsBoolean");
  ASSERT_TRUE(boolean);
  Specs compute = ToCompute(boolean);
  ASSERT_EQ(compute.Size(), 1);
  EXPECT_EQ(compute[1].Get(), boolean.Get()) << "without a second operand it computes itself";
  // This pad goes into the main body. The one made after NewBody is the tool, and its result is
  // what gets linked.
  part.Pad(Workbench::Rectangle(100, 50), 20);
  part.NewBody();
  const Workbench::Feature tool = part.Pad(Workbench::Rectangle(10, 10), 40);
  const QORISpecObject_var solid = As<QORIShapeFeatureBody>(tool.Spec())->GetResultOUT();
  Link(boolean, "Second", solid);
  compute = ToCompute(boolean);
  // The linked solid takes the place of the boolean in the answer: the size stays 1.
  ASSERT_EQ(compute.Size(), 1);
  EXPECT_EQ(compute[1].Get(), solid.Get());
}

TEST_F(OperandsOfOtherKinds, ABooleanElementMeetsTheMastersOfTheOperandsItNames) {
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const Workbench::Feature body = part.NewBody();
  const Workbench::Feature tool = part.Pad(Workbench::Rectangle(50, 0, 150, 50), 10);
  part.Update();
  const QORISpecObject_var boolean = Make("OperandsPrtBoolean");
  ASSERT_TRUE(boolean);
  // The operation is no shape of a body: only what it names tells its operands.
  Link(boolean, "Operand", body.Spec());
  // The links point at the solids the pads give out, while the answers expected below are the
  // pads. The operands are thus traced back from result to master, unlike the boolean of the
  // workbench above, whose second operand stays the solid.
  Link(boolean, "First", As<QORIShapeFeatureBody>(pad.Spec())->GetResultOUT());
  Link(boolean, "Second", As<QORIShapeFeatureBody>(tool.Spec())->GetResultOUT());
  Specs first, second;
  ASSERT_EQ(As<QORIZvrApplicativeOperands>(boolean)->GetIntersectedOperands(first, second), S_OK);
  ASSERT_EQ(first.Size(), 1);
  ASSERT_EQ(second.Size(), 1);
  EXPECT_EQ(first[1].Get(), pad.Spec().Get());
  EXPECT_EQ(second[1].Get(), tool.Spec().Get());
}

TEST_F(OperandsOfOtherKinds, ASplitIsBuiltFromWhatItCutsAndWhatCutsIt) {
  const Workbench::Feature surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  const Workbench::Feature plane = part.Plane({0, 0, 2}, {0, 0, 1});
  const QORISpecObject_var split = Make("OperandsSplit");
  ASSERT_TRUE(split);
  EXPECT_EQ(Building(split).Size(), 0) << "nothing linked yet";
  // The cutting element is linked first on purpose of order: the answer below still lists the
  // element to cut before it. With one link missing, the list just holds the other.
  Link(split, "CuttingElem", plane.Spec());
  Specs building = Building(split);
  ASSERT_EQ(building.Size(), 1);
  EXPECT_EQ(building[1].Get(), plane.Spec().Get());
  Link(split, "ElemToCut", surface.Spec());
  building = Building(split);
  // The split itself is not in the list, whereas a translation lists itself first.
  ASSERT_EQ(building.Size(), 2);
  EXPECT_EQ(building[1].Get(), surface.Spec().Get());
  EXPECT_EQ(building[2].Get(), plane.Spec().Get());
}

TEST_F(OperandsOfOtherKinds, AnExtractionIsBuiltFromTheFeatureOfTheFaceItStartsFrom) {
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  // The face is looked up by a point on the computed solid, so the part has to be updated first.
  // The point (50, 25, 20) is the middle of the top of the 100 x 50 x 20 pad.
  part.Update();
  const Workbench::Reference top = part.Reference(pad.FaceAt({50, 25, 20}));
  const QORISpecObject_var extract = Make("OperandsExtract");
  ASSERT_TRUE(extract);
  // An element that is no B-rep feature brings nothing.
  Link(extract, "Element", pad.Spec());
  EXPECT_EQ(Building(extract).Size(), 0);
  // Replaces the pad by a reference to its top face. The answer is then the pad that made the
  // face, not the reference.
  Link(extract, "Element", top.Spec());
  const Specs building = Building(extract);
  ASSERT_EQ(building.Size(), 1);
  EXPECT_EQ(building[1].Get(), pad.Spec().Get());
}

TEST_F(OperandsOfOtherKinds, AToolComputesWhatItGeneratedUnlessItIsAUserFeature) {
  const QORISpecObject_var tool = Make("OperandsTool");
  ASSERT_TRUE(tool);
  // One recorder serves the whole test. The three outcomes leave different codes, so an earlier
  // breadcrumb cannot stand in for a later one.
  QORBreadcrumbRecorder crumbs;
  Specs compute = ToCompute(tool);
  ASSERT_EQ(compute.Size(), 1);
  EXPECT_EQ(compute[1].Get(), tool.Get()) << "a tool that generated nothing stays simple";
  EXPECT_TRUE(crumbs.Has(-1515, "QORMfApplicativeOperandsExt::GetEffectiveFeaturesToCompute reste simple"));

  const QORISpecObject_var first = Make("OperandsTool");
  const QORISpecObject_var second = Make("OperandsTool");
  const auto access = As<QORISpecAttrAccess>(tool);
  // Setting a link on a list attribute adds to it: after the two calls the tool has two
  // components, in the order they were set.
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("_FtrList"), first.Get()), S_OK);
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("_FtrList"), second.Get()), S_OK);
  compute = ToCompute(tool);
  // Once there are components they are computed instead of the tool, which is no longer in the
  // list.
  ASSERT_EQ(compute.Size(), 2);
  EXPECT_EQ(compute[1].Get(), first.Get());
  EXPECT_EQ(compute[2].Get(), second.Get());
  EXPECT_TRUE(crumbs.Has(-2, "QORMfApplicativeOperandsExt::GetEffectiveFeaturesToCompute OK via GenerTool"));

  const QORISpecObject_var udf = Make("UserFeatureSpec");
  ASSERT_TRUE(udf);
  const auto udfAccess = As<QORISpecAttrAccess>(udf);
  // The user feature gets a component too, so its answer cannot be put down to an empty list.
  ASSERT_EQ(udfAccess->SetSpecObject(udfAccess->GetAttrKey("_FtrList"), Make("OperandsTool").Get()), S_OK);
  compute = ToCompute(udf);
  ASSERT_EQ(compute.Size(), 1);
  EXPECT_EQ(compute[1].Get(), udf.Get());
  // An empty tool and a user feature both compute just themselves. This breadcrumb tells the user
  // feature's filter from the -1515 of a tool that generated nothing.
  EXPECT_TRUE(crumbs.Has(-1314, "QORMfApplicativeOperandsExt::GetEffectiveFeaturesToCompute filtre UDF"));
}

}  // namespace
