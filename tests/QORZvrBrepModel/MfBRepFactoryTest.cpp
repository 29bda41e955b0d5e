// The B-rep feature factory of a part's feature container, on accesses decoded from a real pad (a box of
// 100 x 50 x 20) named in the part's B-rep container: the interfaces the container answers, the two support
// rules and their errors, the refusal of an invalid access, and that nothing half-made stays behind.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepInternalFactory.h"
#include "Host/Modeler/BRepFeatures/QORIZviBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrBrepModel/FactoryPadDocument.h"
#include "tests/Support/QORTestRaised.h"

using QORTestSupport::RaisedBy;

namespace {

// Every test gets a mechanical feature to use as support on top of what the base fixture builds.
// It is made during SetUp, so a count taken at the start of a test already includes it and shows
// only what the factory adds.
class BRepFactory : public FactoryPadDocument {
 protected:
  void SetUp() override {
    FactoryPadDocument::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone. Without this check the
    // fixture would go on to make a feature in a container that may not be there.
    if (HasFatalFailure()) return;
    support = MakeFeature(MfMechanicalFeature);
  }
  // Gives the concrete factory, for the calls that the public interface does not offer, such as
  // GetResultSupport and InstanciateStartUp. The cast yields null if another class answers the
  // interface, and the tests use the result unchecked.
  QORMfBRepFactory* Implementation() { return dynamic_cast<QORMfBRepFactory*>(As<QORIMfBRepFactory>(features).Get()); }

  QORISpecObject_var support;
};

}  // namespace

TEST_F(BRepFactory, TheFeatureContainerAnswersTheThreeFactoryInterfacesThroughOneFactory) {
  const auto internal = As<QORIMfBRepInternalFactory>(features);
  const auto publicFactory = As<QORIZviBRepFactory>(features);
  ASSERT_TRUE(internal && publicFactory);
  // Both sides are cast down to the concrete class before they are compared, since two interface
  // pointers to one object may hold different addresses.
  EXPECT_EQ(dynamic_cast<QORMfBRepFactory*>(internal.Get()), Implementation());
  EXPECT_EQ(dynamic_cast<QORMfBRepFactory*>(publicFactory.Get()), Implementation());
  EXPECT_EQ(Implementation()->GetContainer().Get(), As<QORIContainer>(features).Get());
}

TEST_F(BRepFactory, SupportRulesRefuseWhatTheyCannotUseAndMakeNothing) {
  const std::size_t before = Count();
  const QORBaseUnknown_var none;
  // The access itself stands in as the support: an object that is not null, yet neither a feature
  // nor an attribute. It reaches the "support not recognized " error, where the null handle above
  // gives " invalid or null support ".
  const QORBaseUnknown_var notASupport = top;
  const QORUnicodeString label(L"a label");
  // One row is one refused call. The texts are compared in full, so their leading and trailing
  // spaces count.
  const struct {
    const char* what;
    std::function<void()> call;
    std::string errorClass;
    std::wstring text;
  } cases[] = {
      {"functional face without access or support",
       [&] {
         QORIMfFsur_var made;
         // With both arguments missing, a functional kind fails on the access (brepPriv), while
         // the relimited kind in the next row fails on the support. The pair pins down which
         // argument each rule stumbles on first.
         factory->CreateMfFsur(made, QORIBRepAccess_var(), 0, none);
       },
       "QORMfErrNullPointerAccess", L"brepPriv"},
      {"relimited face without access or support",
       [&] {
         QORIMfRsur_var made;
         factory->CreateMfRsur(made, QORIBRepAccess_var(), 0, none);
       },
       "QORMfErrInternalError", L" invalid or null support "},
      {"functional face with a support but no access",
       [&] {
         QORIMfFsur_var made;
         // Now that a support is given, the missing access is caught by an assertion instead of
         // the null pointer error of the first row.
         factory->CreateMfFsur(made, QORIBRepAccess_var(), 0, support);
       },
       "QORMfErrAssertFailed", L"!!brep"},
      {"relimited edge on something that is no support",
       [&] {
         QORIMfRedge_var made;
         factory->CreateMfRedge(made, top, 0, notASupport);
       },
       "QORMfErrInternalError", L"support not recognized "},
      {"vertex label without support",
       [&] {
         QORIMfFvertex_var made;
         // A label form has no access argument at all, yet a functional kind without support ends
         // in the same brepPriv error as the access form. The relimited face, domain and volume
         // labels below report the support instead.
         factory->CreateMfFvertexFromLabel(made, label, none, QORIContainer_var(), 0);
       },
       "QORMfErrNullPointerAccess", L"brepPriv"},
      {"wire vertex label without support",
       [&] {
         QORIMfWireFvertex_var made;
         factory->CreateMfWireFvertexFromLabel(made, label, none, QORIContainer_var(), 0);
       },
       "QORMfErrNullPointerAccess", L"brepPriv"},
      {"relimited face label without support",
       [&] {
         QORIMfBRepFeature_var made;
         factory->CreateMfRsurFromLabel(made, label, none, QORIContainer_var(), 0);
       },
       "QORMfErrInternalError", L" invalid or null support "},
      {"domain label without support",
       [&] {
         QORIMfDomain_var made;
         factory->CreateMfDomainFromLabel(made, label, none, QORIContainer_var(), 0);
       },
       "QORMfErrInternalError", L" invalid or null support "},
      {"volume label without support",
       [&] {
         QORIMfVolume_var made;
         factory->CreateMfVolumeFromLabel(made, label, none, QORIContainer_var(), 0);
       },
       "QORMfErrInternalError", L" invalid or null support "},
      {"border edge converted from something that is no support",
       [&] {
         QORIMfBorderRedge_var made;
         factory->CreateMfBorderRedge(made, top, notASupport, 0);
       },
       "QORMfErrInternalError", L"support not recognized "},
  };
  for (const auto& [what, call, errorClass, text] : cases) {
    const auto raised = RaisedBy(call);
    EXPECT_EQ(raised.errorClass, errorClass) << what;
    EXPECT_EQ(raised.text, text) << what;
    // The count is compared after each row, against one value taken before the table. A feature
    // left behind therefore fails its own row and the later ones too, so the first failing row is
    // the one to look at.
    EXPECT_EQ(Count(), before) << what;
  }
}

TEST_F(BRepFactory, AMissingAccessIsAnAssertionWithItsBreadcrumb) {
  QORBreadcrumbRecorder crumbs;
  QORIMfFedge_var made;
  RaisedBy([&] { factory->CreateMfFedge(made, QORIBRepAccess_var(), 0, support); });
  // Two traces are expected from one missing access: the breadcrumb of the assertion, and the
  // raise that follows it, which must be the last one recorded.
  EXPECT_TRUE(crumbs.Has(11119, "QORMfAssume"));
  // Fatal on purpose, because back() on an empty list is undefined.
  ASSERT_FALSE(crumbs.Raises().empty());
  EXPECT_EQ(crumbs.Raises().back().code, 33339);
  EXPECT_EQ(crumbs.Raises().back().tag, "QORMfRaise");
  EXPECT_FALSE(made);
}

TEST_F(BRepFactory, AnInvalidAccessIsRefusedBeforeAnythingIsMade) {
  // The access was decoded from the pad's naming scope, so deleting that scope makes it invalid
  // while the handle itself stays non-null. The next assertion confirms this, as the test would
  // otherwise prove nothing.
  ASSERT_EQ(part.graph->DeleteScope(pad), S_OK);
  ASSERT_FALSE(top->CheckValidity());
  const std::size_t before = Count();
  QORIMfFsur_var made;
  const auto raised = RaisedBy([&] { factory->CreateMfFsur(made, top, 0, support); });
  EXPECT_EQ(raised.errorClass, "QORMfErrInvalidBRepObject");
  EXPECT_EQ(raised.text, L"selected brep is invalid");
  EXPECT_EQ(Count(), before);
  EXPECT_FALSE(made);
}

TEST_F(BRepFactory, AResultSupportIsTheResultOutOfAFeatureOrTheAttributeItself) {
  QORMfBRepFactory* implementation = Implementation();
  // A feature is not used directly as result support: the factory answers with its result out, the
  // same object that the procedural services give for that feature.
  const QORBaseUnknown_var fromFeature = implementation->GetResultSupport(top, support, MfSelectingFeatureSupport);
  EXPECT_EQ(fromFeature.Get(), QORMfProceduralServices::GetFeatResultOut(support, 0).Get());

  // A relimited face feature is made only because it carries a MaSupport attribute, which supplies
  // a real attribute to pass in.
  const auto holder = As<QORISpecAttrAccess>(MakeFeature(MfRSUR));
  ASSERT_TRUE(holder);
  const QORISpecAttribute_var attribute = holder->GetAttribute(holder->GetAttrKey(MaSupport));
  ASSERT_TRUE(attribute);
  // An attribute comes back as the very same object, with no step through a result out.
  EXPECT_EQ(implementation->GetResultSupport(top, attribute, 0).Get(), attribute.Get());
  // A feature support given to a functional kind is kept as it is.
  EXPECT_EQ(implementation->GetFeatureSupport(top, support, 0).Get(), support.Get());
}

TEST_F(BRepFactory, ANewFeatureAndItsLabelAreMadeInTheFactorysContainer) {
  const std::size_t before = Count();
  QORIMfFsur_var made;
  const auto raised = RaisedBy([&] { factory->CreateMfFsur(made, top, 0, support); });
  ASSERT_TRUE(raised.errorClass.empty()) << raised.errorClass;
  ASSERT_TRUE(made);
  // The new face feature is labelled, and its label is a feature of the container as well.
  EXPECT_EQ(Count(), before + 2);
  // New features are recognised by a number above the earlier count, which relies on the container
  // numbering them from 1 without gaps. The expected order also shows that the face feature is
  // made before its label.
  std::vector<std::string> types;
  for (const auto& [number, feature] : features->Features())
    if (number > static_cast<int>(before)) types.emplace_back(feature->GetType().c_str());
  EXPECT_EQ(types, (std::vector<std::string>{"FeatureFSUR", "GNExtendedLabel"}));
}

TEST_F(BRepFactory, EveryPlainKindHasAStartUpThatMakesABRepFeatureInTheContainer) {
  QORMfBRepFactory* implementation = Implementation();
  for (const char* type : {MfFSUR, MfRSUR, MfFEDGE, MfREDGE, MfFVERTEX, MfBORDERFVERTEX, MfBORDERREDGE, MfWIREFVERTEX,
                           MfWIREREDGE, MfDOMAIN, MfVOLUME}) {
    const std::size_t before = Count();
    const QORISpecObject_var made = implementation->InstanciateStartUp(type);
    ASSERT_TRUE(made) << type;
    EXPECT_TRUE(made->IsAKindOf(type)) << type;
    EXPECT_TRUE(As<QORIMfBRep>(made)) << type;
    // InstanciateStartUp adds exactly one feature, where CreateMfFsur adds two because it labels
    // the face as well.
    EXPECT_EQ(Count(), before + 1) << type;
  }
  // An unknown start-up name raises an assertion and does not come back as a null feature.
  const auto raised = RaisedBy([&] { implementation->InstanciateStartUp("NoSuchStartUp"); });
  EXPECT_EQ(raised.errorClass, "QORMfErrAssertFailed");
  EXPECT_EQ(raised.text, L"!!StartUp");
}

namespace {

/// The factory of a workbench part's feature container, and an access on the top face of its pad.
class BRepFactoryOnAPad : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    // The face can be looked up and decoded only after the update has built the solid.
    part.Update();
    container = pad.Spec()->GetFeatContainer();
    factory = As<QORIMfBRepFactory>(container);
    ASSERT_TRUE(factory);
    // The point (50, 25, 20) is the middle of the top face of the 100 x 50 x 20 block. The cell
    // found there is decoded within the pad's own scope.
    top = QORBRepDecode(As<QORCell>(pad.FaceAt({50, 25, 20}).cell), QORMfGNServices::GetScope(pad.Spec(), nullptr, 0));
    ASSERT_TRUE(top);
  }
  std::size_t Count() const { return dynamic_cast<QORFeatCont*>(container.Get())->Features().size(); }

  Workbench::Part part;
  Workbench::Feature pad;
  QORIContainer_var container;
  QORIMfBRepFactory_var factory;
  QORIBRepAccess_var top;
};

}  // namespace

TEST_F(BRepFactoryOnAPad, EachFeaturizationMakesANewFeatureOnTheSupportTheModeNames) {
  QORIMfFsur_var first, second, unsupported;
  // No support is passed, so the mode alone decides: with MfSelectingFeatureSupport the new
  // feature rests on the pad, whose scope the access came from, and with MfNoFeatureSupport it
  // rests on nothing.
  factory->CreateMfFsur(first, top, MfSelectingFeatureSupport);
  factory->CreateMfFsur(second, top, MfSelectingFeatureSupport);
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(first == second) << "the factory keeps no record of what it made";
  EXPECT_EQ(first->GetSupport(), pad.Spec());
  EXPECT_EQ(As<QORISpecObject>(first)->GetFeatContainer(), container);
  EXPECT_EQ(first->GetBRepVersion(), MFBRepVersion_CURRENT);

  factory->CreateMfFsur(unsupported, top, MfNoFeatureSupport);
  ASSERT_TRUE(unsupported);
  EXPECT_FALSE(unsupported->GetSupport());
}

TEST_F(BRepFactoryOnAPad, ARelimitedKindRestsOnTheResultOutOfTheFeatureGiven) {
  QORIMfRsur_var face;
  factory->CreateMfRsur(face, top, 0, pad.Spec());
  ASSERT_TRUE(face);
  const QORISpecObject_var resultOut = QORMfProceduralServices::GetFeatResultOut(pad.Spec(), 0);
  ASSERT_TRUE(resultOut);
  // If the result out were the pad itself, the next comparison could not tell a support that was
  // resolved from one that was merely kept.
  EXPECT_FALSE(resultOut == pad.Spec());
  EXPECT_EQ(face->GetSupport(), resultOut);

  // The label form of another container makes its feature in the factory's own.
  QORIMfFsur_var labelled;
  // Another container of the same document is passed as an argument, so that the check on the new
  // feature's container can show which of the two the factory uses.
  const QORIContainer_var elsewhere = As<QORIContainer>(part.Document()->Container("QORMFBRP"));
  factory->CreateMfFsurFromLabel(labelled, QORUnicodeString(L"a label"), pad.Spec(), elsewhere, 0);
  ASSERT_TRUE(labelled);
  EXPECT_EQ(As<QORISpecObject>(labelled)->GetFeatContainer(), container);
}
