// A part instantiated in an assembly lists what it imports from other parts: its imports, the parts their
// sources lie in, each once, and the products through which they are reached.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/Update/QORIPartition.h"
#include "Host/Product/QORPrdStructure.h"
#include "Host/Product/QORProduct.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORMfImport/QORIMfContextualPart.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORMfImport/QORMfContextualPartExt.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestPaths.h"

namespace {

/// The partition of a part's constraints, as a constraint modeler offers it on the parts that are
/// contextual only.
class ContextualPartition : public QORIPartition {
  QOR_CLASS(ContextualPartition);

 public:
  // The tests here only ask whether a part answers QORIPartition, so there are no blocks to clear
  // and success is all this has to report.
  HRESULT ClearBlocs() override { return S_OK; }
};

using QORTestSupport::PathOf;

/// A target part whose product is instantiated in an assembly, and a source part with a pad and a point.
struct ContextualPart : ::testing::Test {
  // Members are initialised in declaration order. The parts must stay above the pad and the point,
  // whose initialisers already call into the source.
  Workbench::Part source, target;
  Workbench::Feature pad = source.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature point = source.Point({1, 2, 3});
  QORIProduct_var assembly = As<QORIProduct>(QORMake<QORProduct>(QORUnicodeString(L"Assembly"), nullptr, 1));

  // Only the source has geometry, so only the source is updated before its body and point are
  // imported.
  void SetUp() override { source.Update(); }
  QORBaseUnknown_var Container() const { return target.Document()->Container("QORPrtCont"); }
  QORIProduct_var TargetProduct() const { return QORZvrGetProductsFromPart(As<QORIPrtPart>(target.PartFeature())); }
  // The part feature is asked anew at each call, so the answer follows the state of the product at
  // that moment. It is null until the product is instantiated, which is why a test adds an
  // instance before it dereferences the result.
  QORIMfContextualPart_var Contextual() const { return As<QORIMfContextualPart>(target.PartFeature()); }
  QORPathElement_var TargetPath() const { return PathOf({target.PartFeature().Get()}); }
  /// A new body of the target holding an import of the source's main body.
  QORISpecObject_var ImportTheBody() {
    return As<QORIMfInternalImportFactory>(Container())
        ->CreateImportFromTool(PathOf({source.PartFeature().Get(), source.MainBody().Get()}).Get(), 1, 1,
                               TargetPath().Get());
  }
  // Goes through the general import factory, while the body goes through the internal one. The
  // tests thus see both kinds of import in one target part.
  QORISpecObject_var ImportThePoint() {
    return As<QORIMechanicalImportFactory>(Container())
        ->CreateImport(PathOf({source.PartFeature().Get(), point.Spec().Get()}).Get(), "QORIGeometricalElement",
                       TargetPath().Get(), nullptr);
  }
};

TEST_F(ContextualPart, OnlyAPartWhoseProductIsInstantiatedIsContextual) {
  ASSERT_TRUE(TargetProduct());
  // The product exists already but lies in no assembly. Having a product is therefore not enough
  // to make the part contextual.
  EXPECT_FALSE(Contextual());
  const QORIProduct_var instance = PrdAddInstance(assembly, TargetProduct(), L"Target.1");
  ASSERT_TRUE(instance);
  ASSERT_TRUE(Contextual());
  EXPECT_EQ(Contextual()->CheckContextualPart(), S_OK);
}

TEST_F(ContextualPart, ThePartitionOfAPartIsOfferedUnderTheSameCondition) {
  const QORBaseUnknown_var part(target.PartFeature());
  EXPECT_FALSE(As<QORIPartition>(part));
  // The condition is also called directly, so that a failure can be told apart from one in the
  // registration that uses it.
  EXPECT_EQ(QORMfContextualPartPreCond(part.Get(), QORIPartition::IID()), 0);
  const QORIProduct_var instance = PrdAddInstance(assembly, TargetProduct(), L"Target.1");
  EXPECT_TRUE(As<QORIPartition>(part));
  EXPECT_EQ(QORMfContextualPartPreCond(part.Get(), QORIPartition::IID()), 1);
  EXPECT_EQ(QORMfContextualPartPreCond(part.Get(), QORIPrtPart::IID()), 0) << "for no other interface";
}

TEST_F(ContextualPart, ImportsOfOnePartGiveThatPartOnce) {
  const QORIProduct_var instance = PrdAddInstance(assembly, TargetProduct(), L"Target.1");
  ASSERT_TRUE(ImportTheBody());
  // The same body is imported a second time on purpose. Two imports then share one source, which
  // is what the count of source parts below depends on.
  ASSERT_TRUE(ImportTheBody());
  const QORISpecObject_var pointImport = ImportThePoint();
  ASSERT_TRUE(pointImport);

  QORListValQORISpecObject_var imports;
  EXPECT_EQ(Contextual()->ListContextualImports(imports), S_OK);
  EXPECT_EQ(imports.Size(), 3) << "one for each input of the part";
  bool listed = false;
  // The order of the list is not relied on, so the point's import is searched for instead of being
  // expected at a position.
  for (const QORISpecObject_var& import : imports) listed = listed || import == pointImport;
  EXPECT_TRUE(listed);

  QORListValQORISpecObject_var parts;
  EXPECT_EQ(Contextual()->ListSourceParts(parts), S_OK);
  ASSERT_EQ(parts.Size(), 1) << "the source part once, for both bodies";
  // These lists count from 1, so this is the first and only element.
  EXPECT_EQ(parts[1], source.PartFeature());

  QORListValQORBaseUnknown_var products;
  EXPECT_EQ(Contextual()->ListSourceProducts(products), S_OK);
  EXPECT_EQ(products.Size(), 0) << "imports linked directly pass through no product";
}

TEST_F(ContextualPart, AnInputWhoseImportWasDeletedGivesNothing) {
  const QORIProduct_var instance = PrdAddInstance(assembly, TargetProduct(), L"Target.1");
  const QORISpecObject_var import = ImportThePoint();
  ASSERT_TRUE(import);
  const auto access = As<QORISpecAttrAccess>(import);
  // The import feature stays in the part. Only its attribute for the external specification is
  // removed, and that alone is enough for the part to list no import.
  access->UnsetAttributeValue(QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access));
  QORListValQORISpecObject_var imports;
  Contextual()->ListContextualImports(imports);
  EXPECT_EQ(imports.Size(), 0);
}

}  // namespace

// Ties the test's partition to MechanicalPart through the same condition the tests call directly:
// a part answers QORIPartition only while QORMfContextualPartPreCond accepts it.
QOR_REGISTER(ContextualPartition)
    .Kind(2)
    .Extends("MechanicalPart")
    .AnswersWhen<QORIPartition>(QORMfContextualPartPreCond);
