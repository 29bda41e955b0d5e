// The import factory of a part container, on workbench parts in two documents: the selections it refuses,
// the type of feature it chooses for each kind of source, and where the new feature lands.

#include <gtest/gtest.h>

#include <string>

#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Product/QORProduct.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORMfImport/QORZvrImportCreationServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Support/QORTestOwnProcess.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "tests/Support/QORTestPaths.h"
#include "tests/Support/QORTestRaised.h"

namespace {

using QORTestSupport::RaisedBy;

using QORTestSupport::PathOf;

/// The host's solid management, which a geometry may answer without the library declaring it.
class QORISolidManagement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISolidManagement);
};

/// A delegate that answers the solid management for the geometry it is added to.
class ImportTestSolidManagement : public QORISolidManagement {
  QOR_CLASS(ImportTestSolidManagement);
};

/// A counted object that answers nothing of its own, as bare geometry of another application.
class ImportTestGeometry : public QORBaseUnknown {
  QOR_CLASS(ImportTestGeometry);
};

/// A source part with one element of each kind, and an empty target part that imports them.
struct TwoDocuments : ::testing::Test {
  Workbench::Part source, target;
  // Members are built in the order of their declaration, so the parts have to stay above the
  // features made from them.
  Workbench::Feature point = source.Point({1, 2, 3});
  Workbench::Feature line = source.Line({0, 0, 0}, {10, 0, 0});
  Workbench::Feature plane = source.Plane({0, 0, 5}, QORMathDirection(0, 0, 1));
  Workbench::Feature surface = source.ExtrudedSurface(source.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);

  // The elements need their results before a test imports them or reads their bodies with
  // GetBodyResult.
  void SetUp() override { source.Update(); }

  // New features are made in the container of the target part. Both factories below are interfaces
  // of this one object.
  QORBaseUnknown_var Container() const { return target.Document()->Container("QORPrtCont"); }
  QORIMfInternalImportFactory_var Internal() const { return As<QORIMfInternalImportFactory>(Container()); }
  QORIMechanicalImportFactory_var Public() const { return As<QORIMechanicalImportFactory>(Container()); }
  // The path runs from the part feature down to the element. The part at its head is what tells an
  // import from another part apart from one within the same part.
  QORPathElement_var SourcePath(const Workbench::Feature& feature) const {
    return PathOf({source.PartFeature().Get(), feature.Spec().Get()});
  }
  // The path names the part and no body in it, so the place of a new feature is left to the
  // factory.
  QORPathElement_var TargetPath() const { return PathOf({target.PartFeature().Get()}); }
};

TEST_F(TwoDocuments, EveryPartContainerAnswersBothFactories) {
  EXPECT_TRUE(Internal());
  EXPECT_TRUE(Public());
}

TEST_F(TwoDocuments, TheNewFeatureTypeFollowsTheSource) {
  struct Case {
    const Workbench::Feature& source;
    std::string type;
  };
  const Case cases[] = {
      {point, "WbDatumPoint"}, {line, "WbDatumLine"}, {plane, "WbDatumPlane"}, {surface, "WbDatumSurface"}};
  for (const Case& one : cases) {
    // This call stops once the feature is made. CreateImport goes further and gives the feature a
    // father, so a caller of this method has to place the result itself.
    const QORISpecObject_var made =
        Internal()->CreateImportFeature(SourcePath(one.source).Get(), 1, TargetPath().Get());
    ASSERT_TRUE(made) << one.type;
    EXPECT_EQ(std::string(made->GetType().c_str()), one.type);
    EXPECT_EQ(made->GetFeatContainer(), As<QORIContainer>(Container())) << "made in the target part";
    EXPECT_FALSE(made->GetFather()) << "placed nowhere yet";
  }
}

TEST_F(TwoDocuments, OnlyLinkModeTwoTakesABodyForTheElementItPublishes) {
  // The path ends at the body itself. With link mode 1 the body is not exchanged for an element it
  // publishes, so no feature comes back. An empty path gives nothing even in mode 2, as there is
  // no element to start from.
  const auto body = PathOf({source.PartFeature().Get(), source.MainBody().Get()});
  EXPECT_FALSE(Internal()->CreateImportFeature(body.Get(), 1, TargetPath().Get()));
  EXPECT_FALSE(Internal()->CreateImportFeature(PathOf({}).Get(), 2, TargetPath().Get()));
}

TEST_F(TwoDocuments, ACopyWithoutLinkIsTypedByItsBody) {
  const QORIContainer_var container = As<QORIContainer>(Container());
  struct Case {
    const Workbench::Feature& source;
    std::string type;
  };
  // The kernel's planes are finite, so a plane's body gives a surface datum.
  const Case cases[] = {{point, "WbDatumPoint"}, {line, "WbDatumLine"}, {surface, "WbDatumSurface"}};
  for (const Case& one : cases) {
    const QORBody_var body = As<QORIGeometricalElement>(one.source.Spec())->GetBodyResult();
    ASSERT_TRUE(body) << one.type;
    // The source feature is not passed on, just its body and the geometry found in it, so the
    // datum type can come from nothing but the result. A line's body gives WbDatumLine without
    // anyone asking what made it.
    const QORISpecObject_var made =
        QORZvrImportCreationServices::CreateFeature(container, body, QORMfTopoServices::GetBodyGeometry(body, 1, -1));
    ASSERT_TRUE(made) << one.type;
    EXPECT_EQ(std::string(made->GetType().c_str()), one.type);
  }
}

TEST_F(TwoDocuments, AGeometryWhoseSolidManagementADelegateAnswersKeepsBothCounts) {
  const auto geometry = QORMake<ImportTestGeometry>();
  const auto management = QORMake<ImportTestSolidManagement>();
  ASSERT_EQ(geometry->AddDelegatedInterface(management.Get()), 0);
  // Both counts are taken after the delegate is added, since the adding may change them. What
  // differs later is then the doing of CreateFeature alone.
  const std::int32_t geometryCount = geometry->GetReferenceCount();
  const std::int32_t managementCount = management->GetReferenceCount();
  const QORISpecObject_var made =
      QORZvrImportCreationServices::CreateFeature(As<QORIContainer>(Container()), QORBody_var(), geometry);
  EXPECT_TRUE(made) << "without a body the feature is of the default kind";
  EXPECT_EQ(geometry->GetReferenceCount(), geometryCount) << "the geometry keeps every reference it had";
  EXPECT_EQ(management->GetReferenceCount(), managementCount) << "the delegate's reference goes back";
  // The removal succeeds only while the delegate is still attached, so this also shows that
  // CreateFeature left the pair as it was.
  EXPECT_EQ(geometry->RemoveDelegatedInterface(management.Get(), 0), 0);
}

TEST_F(TwoDocuments, SelectionsThatCannotBeImportedAreRefused) {
  // The point lies in the target part, so the path to it starts with the same part feature as the
  // target path. That is refused with an error class of its own.
  const auto samePart = PathOf({target.PartFeature().Get(), target.Point({0, 0, 0}).Spec().Get()});
  EXPECT_EQ(RaisedBy([&] { Internal()->CheckSelection(samePart.Get(), TargetPath().Get(), 1); }).errorClass,
            "QORMfErrSelfExternalizeImport");
  const QORProduct_var aProduct = QORMake<QORProduct>(QORUnicodeString(L"Source"), nullptr, 0);
  // The part differs here, but the path ends at a product instead of a feature of the part, which
  // gives the general creation error.
  const auto product = PathOf({source.PartFeature().Get(), aProduct.Get()});
  EXPECT_EQ(RaisedBy([&] { Internal()->CheckSelection(product.Get(), TargetPath().Get(), 1); }).errorClass,
            "QORMfErrImportCreation");
}

TEST_F(TwoDocuments, AnEmptyPathFailsTheCheckWithoutRaising) {
  // The status starts as S_OK, so the E_FAIL below must come from the call. An empty class from
  // RaisedBy means that nothing was raised: callers have to look at the status as well as catch
  // errors.
  HRESULT status = S_OK;
  EXPECT_EQ(
      RaisedBy([&] { status = Internal()->CheckSelection(SourcePath(point).Get(), PathOf({}).Get(), 1); }).errorClass,
      "");
  EXPECT_EQ(status, E_FAIL);
  // The same source with a proper target passes, so the failure above was due to the empty target
  // path.
  EXPECT_EQ(Internal()->CheckSelection(SourcePath(point).Get(), TargetPath().Get(), 1), S_OK);
}

TEST_F(TwoDocuments, ATypeNameWithoutCreationGivesNothingButCountsAsNew) {
  // The start value 7 is neither 0 nor 1, which shows that the call wrote the flag. As it becomes
  // 1 although no feature is returned, a caller must test the feature and not the flag.
  int created = 7;
  EXPECT_FALSE(Public()->CreateImport(SourcePath(point).Get(), "QORIUnknownKind", TargetPath().Get(), &created));
  EXPECT_EQ(created, 1);
}

TEST_F(TwoDocuments, ACopyWithoutLinkNeedsGeometryOrAnElement) {
  const QORProduct_var product = QORMake<QORProduct>(QORUnicodeString(L"Source"), nullptr, 0);
  // A path that holds a product but no geometry raises an error, while the empty path further down
  // quietly returns nothing. Both calls pass null for the created flag, which is optional.
  const auto raised = RaisedBy([&] {
    Public()->CreateImportWithoutLink(PathOf({product.Get()}).Get(), "QORIBasicTool", TargetPath().Get(), nullptr);
  });
  EXPECT_EQ(raised.errorClass, "QORMfErrInternalError");
  EXPECT_EQ(raised.text, L" Invalid Selection");
  EXPECT_FALSE(
      Public()->CreateImportWithoutLink(PathOf({}).Get(), "QORIGeometricalElement", TargetPath().Get(), nullptr));
}

TEST_F(TwoDocuments, APointCopiedWithoutLinkLandsInTheTargetsCurrentBody) {
  int created = 0;
  const QORISpecObject_var copy = Public()->CreateImportWithoutLink(SourcePath(point).Get(), "QORIGeometricalElement",
                                                                    TargetPath().Get(), &created);
  ASSERT_TRUE(copy);
  EXPECT_EQ(created, 1);
  EXPECT_EQ(std::string(copy->GetType().c_str()), "WbDatumPoint");
  // The copy has no link, so it is placed like a feature made by hand in the target. A linked
  // import from another document goes to the body for external references instead.
  EXPECT_EQ(copy->GetFather(), target.CurrentBody()) << "the current body takes wireframe";
}

}  // namespace

// The registration tells a query on the delegate which interface it answers. The geometry is
// registered without one, so the solid management can reach it through the added delegate alone.
QOR_REGISTER(ImportTestSolidManagement).Answers<QORISolidManagement>();
QOR_REGISTER(ImportTestGeometry);

namespace {

TEST_F(TwoDocuments, ALinkedImportOfALineIsALineOfTheTargetPart) {
  int created = 0;
  const QORISpecObject_var import =
      Public()->CreateImport(SourcePath(line).Get(), "QORIMfLine", TargetPath().Get(), &created);
  ASSERT_TRUE(import);
  EXPECT_EQ(created, 1);
  EXPECT_EQ(std::string(import->GetType().c_str()), "WbDatumLine");
  EXPECT_EQ(import->GetFather(), As<QORIPrtPart>(target.PartFeature())->GetBodyForExternalReferences())
      << "a link into another document is an external reference";
  EXPECT_EQ(RaisedBy([&] {
              // The target path ends at a point of the source part. The parts are compared and not
              // the elements, so a line and a point of one part are enough for the refusal.
              Public()->CreateImport(SourcePath(line).Get(), "QORIMfLine", SourcePath(point).Get(), nullptr);
            }).errorClass,
            "QORMfErrSelfExternalizeImport")
      << "a part imports nothing from itself";
}

TEST(ImportOfAPublishingBody, OnlyLinkModeTwoCopiesTheFirstElementTheBodyPublishes) {
  Workbench::Part source, target;
  // The pad is 100 by 50 by 20, so the solid that the main body publishes has a volume of 100000.
  // The import is measured against this at the end.
  source.Pad(Workbench::Rectangle(100, 50), 20);
  source.Update();
  const auto factory = As<QORIMfInternalImportFactory>(target.Document()->Container("QORPrtCont"));
  const auto body = PathOf({source.PartFeature().Get(), source.MainBody().Get()});
  const auto into = PathOf({target.PartFeature().Get()});
  // Modes 0 and 1 return nothing for a path that ends at a body, and they do so without raising.
  // Mode 2 goes on to the published element.
  for (const int mode : {0, 1})
    EXPECT_FALSE(factory->CreateImportFromGeometricalElement(body.Get(), mode, 1, into.Get(), 1)) << mode;
  const QORISpecObject_var import = factory->CreateImportFromGeometricalElement(body.Get(), 2, 1, into.Get(), 1);
  ASSERT_TRUE(import);
  const auto element = As<QORIGeometricalElement>(import);
  ASSERT_TRUE(element);
  EXPECT_NEAR(Workbench::WbFeatureServices::Volume(element->GetBodyResult()), 100 * 50 * 20, 1e-6)
      << "the import copies the solid the body publishes";
}

TEST(ImportCreationSwitches, AResultThatCannotBeBuiltLeavesNoFeatureAndItsErrorGoesOn) {
  // The switch set below belongs to the environment of the whole process. Without a process of its
  // own, this test would cut the results of other tests too.
  QOR_TEST_IN_OWN_PROCESS();
  // Every result of the process is cut to the box from -1 to 1, which holds nothing of the point.
  QORSetEnv("DEBUG_CREATION_IMPORT_RELIMITE", "1");
  Workbench::Part source, target;
  // With every coordinate at 100 the point lies well outside the box, so cutting leaves an empty
  // result and the import has to fail.
  const Workbench::Feature point = source.Point({100, 100, 100});
  source.Update();
  const auto factory = As<QORIMfInternalImportFactory>(target.Document()->Container("QORPrtCont"));
  const auto from = PathOf({source.PartFeature().Get(), point.Spec().Get()});
  const auto into = PathOf({target.PartFeature().Get()});
  const QORIContainer_var container = target.PartFeature()->GetFeatContainer();
  // The count is taken once, before both modes. A feature left behind by mode 0 would therefore
  // still show after mode 1.
  const int before = container->ListMembers(QORISpecObject::InterfaceName()).Size();
  for (const int mode : {0, 1}) {
    // Any error class will do here. What counts is that the error reaches the caller and that the
    // half-made feature is gone from the container by then.
    EXPECT_NE(
        RaisedBy([&] { factory->CreateImportFromGeometricalElement(from.Get(), mode, 1, into.Get(), 1); }).errorClass,
        "")
        << mode;
    EXPECT_EQ(container->ListMembers(QORISpecObject::InterfaceName()).Size(), before) << mode;
  }
}

}  // namespace
