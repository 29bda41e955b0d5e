// The body that holds a solid, the boolean operation by which a body enters another one, the insertion of
// a solid, and the defaults of the shape-feature properties. Solids of the test sit in a real part with a
// pad and a pocket in its main body.

#include <gtest/gtest.h>

#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GeometricalElements/QORIMfHiddenGeomElt.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Modeler/Structure/QORIPrtProceduralView.h"
#include "Host/Modeler/TreeEditing/QORIZviUseSolidInsertion.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORMfShape/QORIMfShapeAccess.h"
#include "Kivaform/QORMfShape/QORIMfSolidBodyAccess.h"
#include "Kivaform/QORMfShape/QORZvrShapeFeaturePropertiesAdapter.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORMfShape/MasterLinkSlave.h"

using Workbench::Part;

namespace {
/// Hidden geometry that stands for the feature of its "Master" link.
class SaHidden : public QORIMfHiddenGeomElt {
  QOR_CLASS(SaHidden);

 public:
  // Gives null while "Master" is unset. The body lookup then fails for such a solid, as the test
  // of hidden geometry shows.
  QORISpecObject_var GetFinalMasterFeature() override {
    const auto access = As<QORISpecAttrAccess>(Identity());
    return access->GetSpecObject(access->GetAttrKey("Master"));
  }
};

/// The adapter's answers on a feature of the test.
class SaProperties : public QORZvrShapeFeaturePropertiesAdapter {
  // Adds nothing to the adapter, so the answers tested are the adapter's own. It is reached as an
  // extension of three feature types and is also constructed alone, without a feature, in the last
  // test.
  QOR_CLASS(SaProperties);
};
}  // namespace

// The two solids with a "Master" link differ only in what is attached to them: SaHidden for
// SaHiddenSolid, and the shared QORTestMasterLinkSlave for SaSlaveSolid. The last three differ in
// their base type, which is what the properties test compares.
QOR_DECLARE_STARTUPS(SolidAccessTests, {"SaSolid", "", "", "Solid", {}},
                     {"SaSlaveSolid", "", "", "Solid", {{"Master", QORAttr::Specobject, 0, QORAttr::In}}},
                     {"SaHiddenSolid", "", "", "Solid", {{"Master", QORAttr::Specobject, 0, QORAttr::In}}},
                     {"SaPlain", "", "", "MechanicalFeature", {}},
                     {"SaContextual", "", "", "MechanicalContextualFeature", {}},
                     {"SaForm", "", "", "MechanicalFormFeature", {}});
QOR_REGISTER(SaHidden).Kind(2).Extends("SaHiddenSolid").Answers<QORIMfHiddenGeomElt>();
QOR_REGISTER(SaProperties).Kind(2).Extends("SaPlain", "SaContextual", "SaForm").Answers<QORIShapeFeatureProperties>();

namespace {
// The part is a member and so is built anew for each test. Elements come either from Make, without
// a father, or from Under, which hangs them below a given one, because the place in the tree
// decides which body is found.
class SolidAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10)), 5);
  }

  QORISpecObject_var Make(const char* startUp) {
    const auto container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
    const QORISpecObject_var found = FindStartUp("QORISpecObject", startUp, startUp, container);
    EXPECT_TRUE(found) << startUp;
    return found->Instanciate(L"Element", container, 0);
  }
  // Checks the father at once, so that a wrong body found later cannot be blamed on an element
  // that never got to its place.
  QORISpecObject_var Under(const QORISpecObject_var& father, const char* startUp) {
    const QORISpecObject_var element = Make(startUp);
    As<QORIDescendants>(father)->Append(element);
    EXPECT_EQ(element->GetFather(), father);
    return element;
  }
  static void SetMaster(const QORISpecObject_var& element, const QORISpecObject_var& master) {
    const auto access = As<QORISpecAttrAccess>(element);
    access->SetSpecObject(access->GetAttrKey("Master"), master.Get());
  }
  /// The body GetSolidBody gives, "-" when it fails; the output starts as the pocket to show it untouched.
  std::wstring BodyOf(const QORISpecObject_var& solid) {
    const auto access = As<QORIMfSolidBodyAccess>(solid);
    EXPECT_TRUE(access);
    if (!access) return L"none";
    // Starts as the pocket, which is never the right answer since it is no body. After a failure
    // the pocket must still be there; otherwise the helper gives "touched", which no test expects.
    QORISpecObject_var body = pocket.Spec();
    const HRESULT answer = access->GetSolidBody(body);
    if (FAILED(answer)) return body == pocket.Spec() ? L"-" : L"touched";
    return body->GetName().Str();
  }
  std::wstring Name(const QORISpecObject_var& feature) { return feature->GetName().Str(); }

  Part part;
  Workbench::Feature pad, pocket;
};

// Goes through the ways to find a body in turn: by the fathers, through hidden geometry, through
// slave geometry, and through a slave whose master is hidden. In the slave cases the master
// decides, not the place of the slave.
TEST_F(SolidAccess, TheBodyOfASolidIsItsFatherOrGrandfatherBodyOrThatOfTheFeatureItStandsFor) {
  const QORISpecObject_var body = part.MainBody();
  const std::wstring main = Name(body);
  EXPECT_EQ(BodyOf(Under(body, "SaSolid")), main) << "directly under the body";

  const QORISpecObject_var holder = Under(body, "SaPlain");
  ASSERT_TRUE(As<QORIDescendants>(holder));
  EXPECT_EQ(BodyOf(Under(holder, "SaSolid")), main) << "two levels below";
  // The search goes up two levels at most. This solid has the path inner, holder, body above it,
  // so the body is the third step and is not found, although it is there.
  const QORISpecObject_var inner = Under(holder, "SaPlain");
  EXPECT_EQ(BodyOf(Under(inner, "SaSolid")), L"-") << "three levels below";
  EXPECT_EQ(BodyOf(Make("SaSolid")), L"-") << "without a father";

  const QORISpecObject_var hidden = Make("SaHiddenSolid");
  EXPECT_EQ(BodyOf(hidden), L"-") << "hidden geometry that stands for nothing";
  SetMaster(hidden, pocket.Spec());
  EXPECT_EQ(BodyOf(hidden), main) << "hidden geometry answers with its feature's body";

  // Lies directly under the main body, where a plain solid would get its answer from its father.
  // As slave geometry without a master it gets none, so the father is no fallback.
  const QORISpecObject_var slave = Under(body, "SaSlaveSolid");
  EXPECT_EQ(BodyOf(slave), L"-") << "slave geometry without a master has no associated feature";
  SetMaster(slave, pad.Spec());
  EXPECT_EQ(BodyOf(slave), main) << "the master's body";
  const QORISpecObject_var other = part.NewBody().Spec();
  SetMaster(hidden, Under(other, "SaSolid"));
  // The path is now slave, hidden, and the solid under the other body, whose father gives the
  // answer. The slave itself still lies under the main body, so the other body's name proves that
  // both links were followed.
  SetMaster(slave, hidden);
  EXPECT_EQ(BodyOf(slave), Name(other)) << "a hidden master gives way to the feature it stands for";
}

TEST_F(SolidAccess, ABodyListsTheBooleanOperationThatConsumesItAndNothingElse) {
  const auto tool = part.NewBody();
  part.Pad(Workbench::Rectangle(5, 5), 5);
  // Goes back to the main body before the operation is made, so that the pad above belongs to the
  // new body and the operation to the main one.
  part.WorkIn(part.MainBody());
  const auto boolean = part.Boolean(tool, Part::Operation::Union);
  // The body lies under the operation that consumes it.
  ASSERT_EQ(As<QORIDescendants>(boolean.Spec())->Append(tool.Spec()), S_OK);

  QORListValQORISpecObject_var features;
  ASSERT_TRUE(As<QORIMfShapeAccess>(tool.Spec()));
  EXPECT_EQ(As<QORIMfShapeAccess>(tool.Spec())->GetShapeFeatures(features), S_OK);
  ASSERT_EQ(features.Size(), 1);
  EXPECT_EQ(features[1], boolean.Spec());

  // An empty list with S_OK is the regular answer for a body that no operation consumes. The main
  // body holds the operation as a child, which does not count: only an operation above the body
  // does.
  QORListValQORISpecObject_var none;
  EXPECT_EQ(As<QORIMfShapeAccess>(part.MainBody())->GetShapeFeatures(none), S_OK);
  EXPECT_EQ(none.Size(), 0) << "the main body enters no operation, whatever it holds";

  const auto set = part.NewGeometricalSet();
  const auto access = As<QORIMfShapeAccess>(set.Spec());
  // A set may or may not answer the interface; both are accepted. If it does, it must fail with
  // E_FAIL and not give an empty list, which would look like a body without an operation.
  if (access) {
    EXPECT_EQ(access->GetShapeFeatures(none), E_FAIL) << "a set is no body";
  }
  EXPECT_FALSE(As<QORIMfShapeAccess>(pad.Spec())) << "only bodies answer";
}

TEST_F(SolidAccess, ASolidIsInsertedIntoABodyAndNeverReordered) {
  const QORISpecObject_var solid = Make("SaSolid");
  const auto insertion = As<QORIZviUseSolidInsertion>(solid);
  ASSERT_TRUE(insertion);

  const auto set = part.NewGeometricalSet();
  // S_OK does not mean that the solid was inserted. For a destination that is not accepted the
  // call changes nothing and still succeeds, so the father is the thing to check.
  EXPECT_EQ(insertion->InsertSolid(set.Spec()), S_OK);
  EXPECT_FALSE(solid->GetFather()) << "a set is no destination of a solid";

  const QORISpecObject_var body = part.MainBody();
  EXPECT_EQ(insertion->InsertSolid(body), S_OK);
  EXPECT_EQ(solid->GetFather(), body);

  // Null and real destinations are turned down differently: null gives E_FAIL as a return code,
  // while a feature makes the call throw. A caller has to be ready for both.
  EXPECT_EQ(insertion->ReorderSolid(QORBaseUnknown_var()), E_FAIL);
  std::wstring refusal = L"none";
  try {
    insertion->ReorderSolid(pad.Spec());
  } catch (const QORThrown& thrown) {
    // Another class of thrown error gives "other" and no error at all leaves "none", so the
    // comparison below fails with a telling text in either case.
    auto* error = dynamic_cast<QORMfErrInternalError*>(thrown.Get());
    refusal = error ? std::wstring(error->GetErrorString().Str()) : L"other";
    thrown.Flush();
  }
  EXPECT_EQ(refusal, L"Reorder an imported solid is not allowed ");
}

TEST_F(SolidAccess, ExtractingASolidUnplugsOnlyTheShapeFeatureThatFollowedIt) {
  const QORISpecObject_var body = part.MainBody();
  const auto padShape = As<QORIShapeFeatureBody>(pad.Spec());
  ASSERT_TRUE(padShape);
  // Kept for comparison, since the pad may or may not have a previous shape in the part as built.
  const QORIShapeFeatureBody_var before = padShape->GetPreviousShape();
  // Appended to the body but used by no ResultIN. Extracting it must neither change the pad's
  // input nor take the solid out of its father.
  const QORISpecObject_var lone = Under(body, "SaSolid");
  As<QORIPrtProceduralView>(lone)->ExtractFromProceduralView();
  EXPECT_EQ(padShape->GetPreviousShape(), before) << "a solid that nothing references changes nothing";
  EXPECT_EQ(lone->GetFather(), body);

  const QORISpecObject_var first = Under(body, "SaSolid");
  // Replaces the pad's input, so that the pad becomes the shape following this solid. The
  // assertion after it makes sure of the link; without it the final check would pass even if
  // nothing had been plugged.
  padShape->SetBodyIN(first);
  ASSERT_EQ(As<QORIShapeFeatureBody>(first)->GetNextShape(), padShape);
  As<QORIPrtProceduralView>(first)->ExtractFromProceduralView();
  EXPECT_FALSE(As<QORIShapeFeatureBody>(first)->GetNextShape()) << "the pad no longer takes the solid";
}

TEST(ShapeFeatureProperties, TheAdapterTellsTheKindByTypeAndAddsMaterialWithNothingElse) {
  Part part;
  const auto container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
  const struct {
    const char* startUp;
    int contextual, form;
  } cases[] = {{"SaPlain", 0, 0}, {"SaContextual", 1, 0}, {"SaForm", 0, 1}};
  // Only the two kind answers vary from row to row: a contextual feature gives 1 and 0, a form
  // feature 0 and 1, a plain one 0 and 0. Polarity, lists, axis, pattern and bounding plane have
  // the same answer for all three.
  for (const auto& with : cases) {
    const QORISpecObject_var found = FindStartUp("QORISpecObject", with.startUp, with.startUp, container);
    ASSERT_TRUE(found) << with.startUp;
    const auto properties = As<QORIShapeFeatureProperties>(found->Instanciate(L"F", container, 0));
    ASSERT_TRUE(properties) << with.startUp;
    EXPECT_EQ(properties->IsAContextualFeature(), with.contextual) << with.startUp;
    EXPECT_EQ(properties->IsAFreeFormFeature(), with.form) << with.startUp;
    EXPECT_EQ(std::wstring(properties->GetPolarity().Str()), L"EltAdd");
    QORListValQORIZviUseMfBRep_var specifications;
    QORListValQORIZviMechanicalFeature_var sketches;
    EXPECT_EQ(properties->GiveMeYourBRepSpecifications(specifications), S_OK);
    EXPECT_EQ(properties->GiveMeYourFavoriteSketches(sketches), S_OK);
    EXPECT_EQ(specifications.Size() + sketches.Size(), 0);
    EXPECT_EQ(properties->HasAnAxis() + properties->HasAnAxis(QORBaseUnknown_var()) + properties->CanBePatterned(), 0);
    // Filled beforehand because the call has no result to check: the text must come back
    // unchanged, which shows that the adapter names no plane.
    QORUnicodeString side(L"kept");
    properties->GetBoundingPlane(side);
    EXPECT_EQ(std::wstring(side.Str()), L"kept");
  }
  // Constructed directly, so it extends no feature whose type could be asked. Both questions must
  // then answer 0 and not fail on the missing object.
  SaProperties alone;
  EXPECT_EQ(alone.IsAContextualFeature() + alone.IsAFreeFormFeature(), 0) << "no specification object";
}
}  // namespace
