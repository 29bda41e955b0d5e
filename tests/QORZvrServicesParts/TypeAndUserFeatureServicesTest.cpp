// The type tests that keep functional, knowledge and annotation elements out of edits, the separation of a
// scope's nodes by a user feature, the user-feature copy of a body result, and the sheet-metal question of
// a part document.

#include <gtest/gtest.h>

#include "Host/Features/QORSpecStartUps.h"
#include "Host/Knowledge/QORKnqParm.h"
#include "Host/Knowledge/QORParmDictionary.h"
#include "Host/Modeler/Part/QORIMfLoadMode.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrServices/QORZvrSwitchModeServices.h"
#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"
#include "Kivaform/QORZvrServices/QORZvrUdfCopyBody.h"
#include "Kivaform/QORZvrServices/QORZvrUdfNodeAnalyser.h"
#include "Workbench/Builder/Part.h"

// Declares start-ups under the type names the services look for, so that the tests can create such
// features. The second entry gives FunctionalSet as its fourth field, which makes it a derived
// kind.
QOR_DECLARE_STARTUPS(TypeServicesTests, {"FunctionalSet", "", "", "", {}},
                     {"TestFunctionalSet", "", "", "FunctionalSet", {}}, {"QORVNRWeld", "", "", "", {}},
                     {"QORVNRCoordDim", "", "", "", {}}, {"OptOptimization", "", "", "", {}});

namespace {

/// A part with a sketched surface, in whose container features of any start-up can be made.
struct Sheet {
  Workbench::Part part;
  Workbench::Feature sheet =
      part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0).Line(10, 0, 10, 20)), 5);
  // The update has to run before the scope is read on the next line, so this member must stay
  // between sheet and scope.
  bool updated = (part.Update(), true);
  QORBrpScope* scope = QORMfGNServices::GetScope(sheet.Spec(), nullptr, 0);

  // Finds the start-up by its type name and creates the feature in the part's own container. The
  // handle comes back empty when no such start-up is found, so callers check it before use.
  QORISpecObject_var Make(const char* type, const wchar_t* name) const {
    const auto container = part.PartFeature()->GetFeatContainer();
    const auto startUp = FindStartUp("QORISpecObject", type, type, container);
    return startUp ? startUp->Instanciate(QORUnicodeString(name), container, 0) : QORISpecObject_var();
  }
};

}  // namespace

TEST(TypeServices, EachTestAnswersForItsKindsAndRefusesAnEmptyObject) {
  Sheet sheet;
  const QORBaseUnknown_var functional = sheet.Make("TestFunctionalSet", L"Functional.1");
  const QORBaseUnknown_var weld = sheet.Make("QORVNRWeld", L"Weld.1");
  const QORBaseUnknown_var dimension = sheet.Make("QORVNRCoordDim", L"Dimension.1");
  const QORBaseUnknown_var optimization = sheet.Make("OptOptimization", L"Optimization.1");
  const QORBaseUnknown_var surface = sheet.sheet.Spec();
  // Needed because an empty object makes the type tests return E_FAIL, which would hide that the
  // feature was never created.
  ASSERT_TRUE(functional && weld && dimension && optimization);

  // The feature's own type is TestFunctionalSet, so the test passes by following the derivation
  // and not by comparing the type name itself.
  EXPECT_EQ(QORZvrTypeServices::IsAFunctionalElement(functional), S_OK) << "a kind of FunctionalSet";
  EXPECT_EQ(QORZvrTypeServices::IsAFunctionalElement(weld), S_FALSE);
  EXPECT_EQ(QORZvrTypeServices::IsAnAnnotation(weld), S_OK);
  EXPECT_EQ(QORZvrTypeServices::IsAnAnnotation(dimension), S_OK) << "the last of the annotation types";
  EXPECT_EQ(QORZvrTypeServices::IsAnAnnotation(surface), S_FALSE);
  EXPECT_EQ(QORZvrTypeServices::IsAKnowledgeElement(optimization), S_OK);
  EXPECT_EQ(QORZvrTypeServices::IsAKnowledgeElement(surface), S_FALSE);
  // A parameter is made directly and not from a start-up, so this covers knowledge objects that
  // are not features of a listed type.
  const auto parameter = QORMake<QORKnqParm>(QORParmDictionary::Integer(), L"Count");
  EXPECT_EQ(QORZvrTypeServices::IsAKnowledgeElement(parameter), S_OK);

  // The three tests share one signature, so they can be run through a list of function pointers.
  for (auto test : {&QORZvrTypeServices::IsAFunctionalElement, &QORZvrTypeServices::IsAKnowledgeElement,
                    &QORZvrTypeServices::IsAnAnnotation})
    EXPECT_EQ(test(QORBaseUnknown_var()), E_FAIL);
}

TEST(UdfNodeAnalyser, SeparatesTheNodesMadeByTheUserFeaturesMembers) {
  Sheet sheet;
  const auto pad = sheet.part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto pocket = sheet.part.Pocket(sheet.part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);
  sheet.part.Update();
  // Taken from the pocket, the later of the two solids, so the scope names faces made by the pad
  // as well as those made by the pocket. The separation needs both kinds.
  QORBrpScope* scope = QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0);
  ASSERT_TRUE(scope);
  const auto userFeature = sheet.Make("UserFeatureSpec", L"UserFeature.1");
  ASSERT_TRUE(userFeature);
  QORZvrUdfNodeAnalyser analyser;
  QORBreadcrumbRecorder recorder;
  // Nothing has been set yet, and the missing work scope is reported first. Once the scope is
  // there, the next attempt gets as far as the user feature and fails with another code.
  EXPECT_EQ(analyser.SeparateNodes(0), E_FAIL);
  EXPECT_TRUE(recorder.Has(9001, "QORZvrUdfNodeAnalyser::SeparateNodes"));
  analyser.SetWorkScope(scope);
  analyser.SetUserFeatureSpecInstance(pad.Spec());
  EXPECT_EQ(analyser.SeparateNodes(0), E_FAIL);
  EXPECT_TRUE(recorder.Has(9002)) << "a pad is no user feature";

  analyser.SetUserFeatureSpecInstance(userFeature);
  ASSERT_EQ(analyser.SeparateNodes(0), S_OK);
  QORListPtrQORBrpObject inside, outside;
  analyser.GetNodesINside(inside);
  analyser.GetNodesOUTside(outside);
  EXPECT_TRUE(inside.IsEmpty()) << "the user feature has no member yet";
  // With no member to claim a node, the whole scope counts as outside.
  EXPECT_EQ(outside.Size(), scope->GetNodes().Size());

  // Membership is given by the father relation: moving the pocket under the user feature is what
  // makes its nodes count as inside at the next separation.
  ASSERT_EQ(pocket.Spec()->ChangeFather(QORISpecAttrKey_var(), userFeature, QORISpecAttrKey_var()), S_OK);
  ASSERT_EQ(analyser.SeparateNodes(0), S_OK);
  analyser.GetNodesINside(inside);
  // The list still holds every node of the scope from the first separation. The sum checked below
  // comes out right only if the getter replaces the content instead of adding to it.
  analyser.GetNodesOUTside(outside);
  EXPECT_FALSE(inside.IsEmpty()) << "the pocket's own faces, the pocket now a member";
  EXPECT_FALSE(outside.IsEmpty()) << "the faces the pad made stay outside";
  // The two lists together make up the scope, so no node is lost or counted on both sides.
  EXPECT_EQ(inside.Size() + outside.Size(), scope->GetNodes().Size());
  for (QORBrpObject* node : inside)
    EXPECT_EQ(QORMfGNServices::GetInitialFeature(node, MfNodeModification, MfFathersOrSons_InitialOnly), pocket.Spec());

  // Reusing keeps both lists while they hold nodes: the user feature losing its member changes nothing.
  ASSERT_EQ(pocket.Spec()->ChangeFather(QORISpecAttrKey_var(), sheet.part.MainBody(), QORISpecAttrKey_var()), S_OK);
  // A copy is kept because the getter writes into the same list again.
  const auto before = inside;
  ASSERT_EQ(analyser.SeparateNodes(QORZvrSeparationMode::Reuse), S_OK);
  analyser.GetNodesINside(inside);
  EXPECT_EQ(inside, before);
  ASSERT_EQ(analyser.SeparateNodes(0), S_OK);
  analyser.GetNodesINside(inside);
  EXPECT_TRUE(inside.IsEmpty()) << "mode 0 separates again";
}

TEST(UdfCopyBody, CopiesTheSourceIntoAGeometricalElementAndRefusesAnyOtherReceiver) {
  Sheet sheet;
  // The receiver starts as a single flat face at y = 50, while the source has two faces. The face
  // count afterwards therefore tells whose geometry it holds.
  auto target = sheet.part.ExtrudedSurface(sheet.part.NewSketch(Workbench::Profile().Line(0, 50, 10, 50)), 5);
  sheet.part.Update();
  const auto userFeature = sheet.Make("UserFeatureSpec", L"UserFeature.1");
  QORZvrUdfCopyBody copier(userFeature, 0);
  QORBreadcrumbRecorder recorder;
  // The part feature is no geometrical element, so it cannot receive the copy. The failure leaves
  // a breadcrumb in the inner class and another in the outer one that calls it.
  EXPECT_EQ(copier.RunCopyBody(sheet.sheet.Spec(), sheet.part.PartFeature(), nullptr), E_FAIL);
  EXPECT_TRUE(recorder.Has(9001, "QORZvrUdfCopyBodyInternal::RunCopyBody"));
  EXPECT_TRUE(recorder.Has(9001, "QORZvrUdfCopyBody::RunCopyBody"));

  ASSERT_EQ(copier.RunCopyBody(sheet.sheet.Spec(), target.Spec(), nullptr), S_OK);
  // The scope is looked up afresh in the graph of the target's container after the copy, so the
  // check reads what is stored for the target and not the source's scope.
  QORBrpGraph* graph = QORMfBRepUtils::GetGraph(target.Spec()->GetFeatContainer());
  QORBrpScope* scope = graph->FindScope(QORMfBRepServices::GetDiezele(target.Spec()));
  ASSERT_TRUE(scope);
  EXPECT_EQ(scope->GetNodes(), sheet.scope->GetNodes()) << "the element is named by the source's nodes";
  EXPECT_EQ(QORMfGNServices::GetBody(scope)->GetNbCells(2), 2);

  const QORZvrUdfCopyBody withoutInstance;
  // A copier built without a user feature is copied, and the copy lacks one just the same. Source
  // and target are those of the successful run, so the missing instance is what makes the
  // difference.
  QORZvrUdfCopyBody copy(withoutInstance);
  // Drops the breadcrumbs of the earlier calls, so the codes checked next must come from this one.
  recorder.Clear();
  EXPECT_EQ(copy.RunCopyBody(sheet.sheet.Spec(), target.Spec(), nullptr), E_FAIL);
  EXPECT_TRUE(recorder.Has(9010, "QORZvrUdfCopyBodyInternal::RunCopyBody")) << "the element refuses the copy";
  EXPECT_TRUE(recorder.Has(9002, "QORMfGeometricalElementPriv::CopyBodyResultUDF"));
}

TEST(SheetMetalPart, IsAnsweredFromThePartWhenItsSpecificationIsLoaded) {
  // Starts at a value the test never expects, so each answer read below must have been written by
  // the service, even when the call fails.
  int answer = 7;
  EXPECT_EQ(QORZvrSwitchModeServices::IsItASheetMetalPart(nullptr, answer), E_FAIL);
  EXPECT_EQ(answer, QORZvrSheetMetalAnswer::None);

  Sheet sheet;
  EXPECT_EQ(QORZvrSwitchModeServices::IsItASheetMetalPart(sheet.part.Document().Get(), answer), S_OK);
  EXPECT_EQ(answer, QORZvrSheetMetalAnswer::NotSheetMetal);

  // A document loaded for its geometry alone is answered by its B-rep mode container, which it has none of.
  As<QORIMfLoadMode>(sheet.part.Document())->SetLoadMode(QORIMfLoadMode::Geometry);
  EXPECT_EQ(QORZvrSwitchModeServices::IsItASheetMetalPart(sheet.part.Document().Get(), answer), E_FAIL);
  // The previous call left NotSheetMetal in the variable, so None shows that a failure clears an
  // earlier answer.
  EXPECT_EQ(answer, QORZvrSheetMetalAnswer::None);
}
