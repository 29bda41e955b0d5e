// A whole body of another part imported through the body itself: the checks against imports that loop, the
// preview placed in the receiving part, and the new body that the import makes there.

#include <gtest/gtest.h>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Product/QORPrdStructure.h"
#include "Host/Product/QORProduct.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "tests/Support/QORTestPaths.h"
#include "tests/Support/QORTestRaised.h"

namespace {

using QORTestSupport::RaisedBy;

using QORTestSupport::PathOf;

// Two parts, one with a 100 x 50 x 20 pad in its main body and one left empty to receive it. The
// tests ask the source's main body for its import interface and hand it two paths, one to the tool
// and one to the receiving part. GoogleTest builds the fixture anew for each test, so an import
// made into the target does not reach the next test.
struct ToolImport : ::testing::Test {
  Workbench::Part source, target;
  // Members are initialised in declaration order, so the pad must stay below the part it is built
  // in.
  Workbench::Feature pad = source.Pad(Workbench::Rectangle(100, 50), 20);

  void SetUp() override {
    source.Update();
    target.Update();
  }
  QORISpecImport_var Import() const { return As<QORISpecImport>(source.MainBody()); }
  // A source path names the part feature and then the body. Without that second element it names
  // no tool, and the check lets it pass.
  QORPathElement_var BodyPath() const { return PathOf({source.PartFeature().Get(), source.MainBody().Get()}); }
  QORPathElement_var TargetPath() const { return PathOf({target.PartFeature().Get()}); }
};

TEST_F(ToolImport, BodiesAnswerForThemselves) {
  EXPECT_TRUE(Import());
  EXPECT_TRUE(As<QORISpecImport>(source.NewBody().Spec()));
  EXPECT_FALSE(As<QORISpecImport>(pad.Spec()));
}

TEST_F(ToolImport, AToolMayGoIntoAnotherPartButNotIntoItsOwn) {
  QORUnicodeString message;
  EXPECT_EQ(Import()->CheckImport(BodyPath().Get(), TargetPath().Get(), nullptr, 1, message), S_OK);
  // The same part stands at both ends here. This refusal is raised as an error instead of being
  // returned, so it is caught and read by its class. A null source path, further down, comes back
  // as E_FAIL.
  const auto ownPart = PathOf({source.PartFeature().Get()});
  EXPECT_EQ(RaisedBy([&] { Import()->CheckImport(BodyPath().Get(), ownPart.Get(), nullptr, 1, message); }).errorClass,
            "QORMfErrSelfExternalizeImport");
  EXPECT_EQ(Import()->CheckImport(PathOf({source.PartFeature().Get()}).Get(), TargetPath().Get(), nullptr, 1, message),
            S_OK)
      << "a path without tool is none of its business";
  EXPECT_EQ(Import()->CheckImport(nullptr, TargetPath().Get(), nullptr, 1, message), E_FAIL);
}

TEST_F(ToolImport, AToolThatExportsNothingIsRefusedAndShowsNothing) {
  // A body without features has no solid to export. The check then returns E_FAIL and the preview
  // is an empty handle; neither call raises.
  const auto empty = source.NewBody();
  const auto path = PathOf({source.PartFeature().Get(), empty.Spec().Get()});
  QORUnicodeString message;
  EXPECT_EQ(As<QORISpecImport>(empty.Spec())->CheckImport(path.Get(), TargetPath().Get(), nullptr, 1, message), E_FAIL);
  EXPECT_FALSE(As<QORISpecImport>(empty.Spec())->GetImportedBody(path.Get(), TargetPath().Get()));
}

TEST_F(ToolImport, ThePreviewIsACopyOfTheSolidInTheReceivingPart) {
  QORMathTransformation placement;
  EXPECT_EQ(Import()->GetImportPosition(BodyPath().Get(), TargetPath().Get(), placement), S_OK);
  const QORBody_var preview = Import()->GetImportedBody(BodyPath().Get(), TargetPath().Get());
  ASSERT_TRUE(preview);
  EXPECT_NEAR(Workbench::WbFeatureServices::Volume(preview), 100 * 50 * 20, 1e-6);
  QORListValQORBaseUnknown_var exported;
  As<QORIMechanicalExport>(source.MainBody())->ListExportedElements(exported);
  ASSERT_FALSE(exported.IsEmpty());
  // The list counts from 1, so the first element is at 1, and it may be read only once the list is
  // known not to be empty.
  const QORBody_var solid = As<QORIGeometricalElement>(exported[1])->GetBodyResult();
  EXPECT_NE(preview, solid) << "a copy, not the source's own body";
  EXPECT_FALSE(Import()->GetImportedBody(nullptr, TargetPath().Get()));
}

TEST_F(ToolImport, TheImportIsANewBodyOfTheTargetPartWithTheToolsProperties) {
  // Set on the source before the import, so that finding the property on the new body shows that
  // the import carried it over.
  As<QORIProperty>(source.MainBody())->SetProperty("Material", {});
  QORUnicodeString message;
  int created = 0;
  const auto made =
      As<QORISpecObject>(Import()->Import(BodyPath().Get(), TargetPath().Get(), nullptr, 1, message, &created));
  ASSERT_TRUE(made);
  EXPECT_EQ(created, 1);
  EXPECT_TRUE(As<QORIMechanicalTool>(made));
  EXPECT_EQ(made->GetFather(), target.PartFeature());
  EXPECT_EQ(made->GetFeatContainer(), target.PartFeature()->GetFeatContainer());
  EXPECT_TRUE(As<QORIProperty>(made)->HasProperty("Material"));
  EXPECT_EQ(target.Document()->DocumentsToSave().size(), 1u) << "the source's document is saved with it";
  // The new body has a single direct child, and the result of that child holds the imported solid,
  // with the volume 100 * 50 * 20 = 100000.
  const auto imports = As<QORIDescendants>(made)->GetDirectChildren(QORISpecObject::InterfaceName());
  ASSERT_EQ(imports.Size(), 1);
  const auto element = As<QORIGeometricalElement>(imports[1]);
  EXPECT_NEAR(Workbench::WbFeatureServices::Volume(element->GetBodyResult()), 100 * 50 * 20, 1e-6);

  EXPECT_FALSE(Import()->Import(BodyPath().Get(), PathOf({}).Get(), nullptr, 1, message, &created))
      << "no part to receive it";
}

}  // namespace

namespace {

/// Three parts, B importing from C and C from A, B and C instantiated in an assembly.
struct ImportChain : ::testing::Test {
  Workbench::Part a, b, c;
  QORIProduct_var assembly = As<QORIProduct>(QORMake<QORProduct>(QORUnicodeString(L"Assembly"), nullptr, 1));

  void SetUp() override {
    // The parts get their solids before any link is made, so that each main body has something to
    // export when Check asks it.
    for (Workbench::Part* part : {&a, &b, &c}) {
      part->Pad(Workbench::Rectangle(10, 10), 10);
      part->Update();
    }
    for (Workbench::Part* part : {&b, &c})
      PrdAddInstance(assembly, QORZvrGetProductsFromPart(As<QORIPrtPart>(part->PartFeature())), L"Instance");
    ImportPoint(a, c);
    ImportPoint(c, b);
  }
  // ASSERT_TRUE may stand only in a function that returns void. When it fails it leaves this
  // helper, not SetUp, which goes on.
  static void ImportPoint(Workbench::Part& from, Workbench::Part& into) {
    const auto point = from.Point({1, 2, 3});
    from.Update();
    ASSERT_TRUE(As<QORIMechanicalImportFactory>(into.Document()->Container("QORPrtCont"))
                    ->CreateImport(PathOf({from.PartFeature().Get(), point.Spec().Get()}).Get(),
                                   "QORIGeometricalElement", PathOf({into.PartFeature().Get()}).Get(), nullptr));
  }
  static HRESULT Check(const Workbench::Part& from, const Workbench::Part& into) {
    QORUnicodeString message;
    return As<QORISpecImport>(from.MainBody())
        ->CheckImport(PathOf({from.PartFeature().Get(), from.MainBody().Get()}).Get(),
                      PathOf({into.PartFeature().Get()}).Get(), nullptr, 1, message);
  }
};

TEST_F(ImportChain, ABodyMayNotGoIntoAPartItImportsFromHoweverIndirectly) {
  // Putting b into a would close the ring a, b, c, a, since b already imports from c and c from a;
  // the check has to follow more than one link to see it. The next line is the direct case, as c
  // itself imports from a.
  EXPECT_EQ(RaisedBy([&] { Check(b, a); }).errorClass, "QORMfErrSelfDescendingImport");
  EXPECT_EQ(RaisedBy([&] { Check(c, a); }).errorClass, "QORMfErrSelfDescendingImport");
  // Starts as a failure, so that S_OK below can only come from a check that returned without
  // raising.
  HRESULT accepted = E_FAIL;
  EXPECT_EQ(RaisedBy([&] { accepted = Check(a, b); }).errorClass, "");
  EXPECT_EQ(accepted, S_OK) << "the other way round";
}

}  // namespace
