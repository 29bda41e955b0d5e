// An import of an element of another part of an assembly, made through the products that place both parts:
// its input reaches the element through a context input of the edited part's product and a connector of
// the source's instance, the copy is placed where the assembly puts the element, and it follows the
// element when its instance moves or the element changes.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORIProxyFactory.h"
#include "Host/Features/QORIProxyObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORProxyLight.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Frame/QORSettingRepository.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLinkMigrate.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMfHiddenGeomElt.h"
#include "Host/Modeler/Import/QORIMechanicalImport.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Product/QORIMovable.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Product/QORIPrdCtxShape.h"
#include "Host/Product/QORPrdContexts.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Product/QORPrdStore.h"
#include "Host/Product/QORPrdStructure.h"
#include "Host/Product/QORProduct.h"
#include "Host/Product/QORProductConnector.h"
#include "Host/Product/QORXDLLinks.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfContextualPart.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORMfImport/QORMf3DGeometricalImport.h"
#include "Kivaform/QORMfImport/QORMfGeometricalElementImport.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORZvrBrepAccess/QORIZviAccess.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Support/QORTestPaths.h"

namespace {

using QORTestSupport::PathOf;

// A pure translation, so the expected points in the tests follow by adding the source's offset and
// subtracting the edited part's.
QORMathTransformation Moved(double x, double y, double z) { return QORMathTransformation(QORMathVector(x, y, z)); }

/// Where the vertex of a point feature's result stands; far away when it has none.
QORMathPoint VertexOf(const QORISpecObject_var& feature) {
  const auto element = As<QORIGeometricalElement>(feature);
  const QORBody_var body = element ? element->GetBodyResult() : QORBody_var();
  const QORListPtrQORCell vertices = body ? body->GetAllCells(0) : QORListPtrQORCell();
  // Exactly one vertex is required, so a body with two is treated like a missing one. The far
  // point then makes a distance check fail instead of ending the test run on a null pointer.
  auto* vertex = vertices.Size() == 1 ? dynamic_cast<QORVertex*>(vertices[1]) : nullptr;
  return vertex ? vertex->GetPoint()->GetMathPoint() : QORMathPoint(1e9, 1e9, 1e9);
}

// The product the part itself stands for, as opposed to its instances in an assembly. Instances
// are made from it, and contexts are counted on it.
QORIProduct_var ProductOf(const Workbench::Part& part) {
  return QORZvrGetProductsFromPart(As<QORIPrtPart>(part.PartFeature()));
}

QORIProduct_var Assembly(const wchar_t* name) {
  return As<QORIProduct>(QORMake<QORProduct>(QORUnicodeString(name), nullptr, 1));
}

QORISpecObject_var InputOf(const QORISpecObject_var& import) {
  const auto access = As<QORISpecAttrAccess>(import);
  // The input is a feature of its own, reached through the import's external specification
  // attribute. It holds the link, the stamp and the publication name that the tests look at.
  return access->GetSpecObject(QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access));
}

QORIPrdContextInput_var ContextInputOf(const QORISpecObject_var& import) {
  const auto access = As<QORISpecAttrAccess>(InputOf(import));
  // Goes from the import to its input, then to the object the input points at. The result is null
  // when that object is no context input, as with a direct link.
  return As<QORIPrdContextInput>(access->GetExternalObject(QORKeySetKivo::GetKeyMfInputPrdInput(access)));
}

/// A source part with two points of a geometrical set and an edited part, both placed in an assembly: the
/// source 10 mm along x, the edited part 5 mm up.
struct ContextualImport : ::testing::Test {
  Workbench::Part source, target;
  Workbench::Feature set = source.NewGeometricalSet();
  // The comma expression runs WorkIn as part of member initialisation, after the set exists and
  // before the points are made, so both points land in the set. The bool just gives the call its
  // slot in that order.
  bool inSet = (source.WorkIn(set), true);
  Workbench::Feature point = source.Point({1, 2, 3});
  Workbench::Feature second = source.Point({7, 8, 9});
  QORIProduct_var assembly = Assembly(L"Assembly");
  // The instances need the parts and the assembly to exist, so they are declared after them.
  QORIProduct_var sourceIn = PrdAddInstance(assembly, ProductOf(source), L"Source.1");
  QORIProduct_var targetIn = PrdAddInstance(assembly, ProductOf(target), L"Target.1");

  void SetUp() override {
    // The points need a built result before an import can copy one.
    source.Update();
    ASSERT_TRUE(sourceIn && targetIn);
    // With the source at (10, 0, 0) and the edited part at (0, 0, 5), the point (1, 2, 3) stands
    // at (11, 2, 3) in the assembly, which is (11, 2, -2) as seen from the edited part.
    As<QORIMovable>(sourceIn)->SetPosition(Moved(10, 0, 0));
    As<QORIMovable>(targetIn)->SetPosition(Moved(0, 0, 5));
  }
  QORISpecObject_var Import(const Workbench::Feature& element, const QORIProduct_var& place) {
    const auto factory = As<QORIMechanicalImportFactory>(target.Document()->Container("QORPrtCont"));
    const auto selection = PathOf({assembly.Get(), sourceIn.Get(), source.PartFeature().Get(), element.Spec().Get()});
    // The edited path starts from the top of the given place, not from the fixture's assembly, so
    // a test can import through any place of the edited part. The selection runs through the same
    // source instance each time.
    const QORIProduct_var top = PrdGetTopProduct(place);
    const auto edited = PathOf({top.Get(), place.Get(), target.PartFeature().Get()});
    const QORISpecObject_var import =
        factory->CreateImport(selection.Get(), "QORIGeometricalElement", edited.Get(), nullptr);
    // The import has its copied geometry after this update; the tests read its vertex straight
    // away.
    target.Update();
    return import;
  }
  QORISpecObject_var Import(const Workbench::Feature& element) { return Import(element, targetIn); }
};

TEST_F(ContextualImport, AnElementOfAnotherInstanceComesThroughAContextOfTheEditedPartsProduct) {
  const QORISpecObject_var import = Import(point);
  ASSERT_TRUE(import);
  // 1 + 10, 2 and 3 - 5: the source's offset is added and the edited part's is taken off.
  EXPECT_LT(VertexOf(import).DistanceTo(QORMathPoint(11, 2, -2)), 1e-9) << "placed as the assembly places it";
  EXPECT_EQ(As<QORIMechanicalImport>(import)->IsAContextualImport(), 1);
  EXPECT_EQ(As<QORIMechanicalImport>(import)->IsResultSynchronized(), 1);

  ASSERT_EQ(PrdGetContextCount(ProductOf(target)), 1);
  // Contexts are numbered from 1; the first is the instance through which the part was edited.
  EXPECT_EQ(PrdGetContext(ProductOf(target), 1), targetIn);
  const QORIPrdContextInput_var contextInput = ContextInputOf(import);
  ASSERT_TRUE(contextInput);
  ASSERT_EQ(PrdListContextInputs(ProductOf(target), 1).Size(), 1);
  // Both sides are turned into base handles, so the comparison is between objects and not between
  // two interfaces of one object.
  EXPECT_EQ(QORBaseUnknown_var(PrdListContextInputs(ProductOf(target), 1)[1]), QORBaseUnknown_var(contextInput));
  QORBaseUnknown_var connector;
  ASSERT_EQ(contextInput->GetConnector(connector), S_OK);
  // A connector has two ends: the instance it goes through, which gives the position, and the
  // element it reaches, which gives the geometry.
  EXPECT_EQ(As<QORIConnector>(connector)->GetConnectable(), QORBaseUnknown_var(sourceIn));
  EXPECT_EQ(As<QORIConnector>(connector)->GetConnectedObject(), QORBaseUnknown_var(point.Spec()));

  EXPECT_EQ(As<QORIMechanicalImport>(import)->GetSourceProduct(), QORBaseUnknown_var(sourceIn));
  EXPECT_EQ(As<QORIMechanicalImport>(import)->GetProductInWork(), QORBaseUnknown_var(targetIn));
  EXPECT_EQ(As<QORIMechanicalImport>(import)->GetSelectedFeatureInSourceProduct(), point.Spec());
  // The part itself is marked as contextual, besides the context recorded on its product.
  EXPECT_TRUE(As<QORIProperty>(target.PartFeature())->HasProperty("ContextualPart"));
  QORListValQORBaseUnknown_var products;
  ASSERT_TRUE(As<QORIMfContextualPart>(target.PartFeature()));
  As<QORIMfContextualPart>(target.PartFeature())->ListSourceProducts(products);
  ASSERT_EQ(products.Size(), 1);
  EXPECT_EQ(products[1], QORBaseUnknown_var(sourceIn));
}

TEST_F(ContextualImport, ReachesItsElementThroughItsContextInputsLinkWhichOpensTheElementsDocument) {
  // The process id in the directory name keeps two runs at the same time out of each other's
  // files.
  const std::filesystem::path file =
      QORTestSupport::TempDir(("ContextLink-" + std::to_string(::getpid())).c_str()) / "Source";
  // The source needs a file before it is closed, since the link later opens the document from it.
  source.Save(file.string());
  const std::string docId = source.Document()->GetDocId();
  const QORISpecObject_var import = Import(point);
  ASSERT_TRUE(import);
  QORIExternalLink_var inner;
  // The import offers no link of its own making here: it hands on the one that belongs to its
  // context input.
  ASSERT_EQ(As<QORIExternalLink>(import)->GetTargetExternalLink(inner), S_OK) << "the context input's own link";
  QORBaseUnknown_var target;
  ASSERT_EQ(inner->GetLinkTarget(target, 0), S_OK);
  EXPECT_EQ(target, QORBaseUnknown_var(point.Spec()));
  _SEQUENCE_octet moniker;
  ASSERT_EQ(inner->GetTargetMoniker(moniker), S_OK);
  EXPECT_EQ(moniker, _SEQUENCE_octet(docId.begin(), docId.end())) << "the document of the element";
  auto* implementation = dynamic_cast<QORMfGeometricalElementImport*>(As<QORIMechanicalImportInternal>(import).Get());
  bool loaded = false;
  ASSERT_EQ(implementation->IsPointedElementLoaded(loaded), S_OK);
  EXPECT_TRUE(loaded);

  // Read while the element is loaded. After reopening, the element is a new object, so it is
  // recognised by its name and not by its handle.
  const QORUnicodeString pointName = point.Spec()->GetName();
  // Replacing the part with an empty one lets go of the source and closes its document.
  source = Workbench::Part();
  ASSERT_EQ(implementation->IsPointedElementLoaded(loaded), S_OK);
  EXPECT_FALSE(loaded) << "the element's document is closed";
  // The link object from before the closing is still valid and still names the document, but the
  // argument 0 forbids loading, so there is no target.
  EXPECT_EQ(inner->GetLinkTarget(target, 0), E_FAIL);
  implementation->ForceLoad();
  ASSERT_EQ(implementation->IsPointedElementLoaded(loaded), S_OK);
  EXPECT_TRUE(loaded) << "opened from its file through the link";
  ASSERT_EQ(inner->GetLinkTarget(target, 0), S_OK);
  EXPECT_EQ(As<QORISpecObject>(target)->GetName(), pointName);
  // The document opened through the link belongs to no fixture member, so the test closes it
  // itself.
  QORDocumentServices::Close(QORDocumentServices::FindDocument(docId));
}

TEST_F(ContextualImport, ASecondElementOfTheSameAssemblyKeepsToTheContextThePartHas) {
  const QORISpecObject_var first = Import(point);
  ASSERT_TRUE(first);
  // Importing the same element through the same context gives back the existing import, not a
  // second copy.
  EXPECT_EQ(Import(point), first) << "the element is in the part through that context already";
  const QORISpecObject_var other = Import(second);
  ASSERT_TRUE(other);
  // The second point (7, 8, 9) becomes (7 + 10, 8, 9 - 5).
  EXPECT_LT(VertexOf(other).DistanceTo(QORMathPoint(17, 8, 4)), 1e-9);
  EXPECT_EQ(PrdGetContextCount(ProductOf(target)), 1);
  // One context carries both inputs, one for each imported element.
  EXPECT_EQ(PrdListContextInputs(ProductOf(target), 1).Size(), 2);
}

TEST_F(ContextualImport, TheImportFollowsItsElementWhenItsInstanceMovesOrTheElementChanges) {
  const QORScopedSetting followed("PartInfrastructure", "ImportUpdateStatus", 1);
  const QORISpecObject_var import = Import(point);
  ASSERT_TRUE(import);

  // Moving the instance changes no geometry in the source part, so the import has to take the
  // position into account to notice it.
  As<QORIMovable>(sourceIn)->SetPosition(Moved(20, 0, 0));
  EXPECT_EQ(As<QORIMechanicalImport>(import)->IsResultSynchronized(), 0) << "the import knows its source moved";
  target.Update();
  EXPECT_LT(VertexOf(import).DistanceTo(QORMathPoint(21, 2, -2)), 1e-9);
  EXPECT_EQ(As<QORIMechanicalImport>(import)->IsResultSynchronized(), 1);

  point.SetCoordinates({4, 5, 6});
  // The source is rebuilt first; the other way round, the import would copy the point before it
  // has moved.
  source.Update();
  target.Update();
  // (4, 5, 6) with the source now at 20 along x gives (4 + 20, 5, 6 - 5).
  EXPECT_LT(VertexOf(import).DistanceTo(QORMathPoint(24, 5, 1)), 1e-9);

  // Both instances move together, so the source keeps its place relative to the edited part and
  // the import stays in step.
  As<QORIMovable>(assembly)->SetPosition(Moved(0, 100, 0));
  EXPECT_EQ(As<QORIMechanicalImport>(import)->IsResultSynchronized(), 1) << "the whole assembly moved";
}

TEST_F(ContextualImport, AnInputGivenAnotherSourceReachesItThroughTheSameInstance) {
  const QORScopedSetting followed("PartInfrastructure", "ImportUpdateStatus", 1);
  const QORISpecObject_var import = Import(point);
  ASSERT_TRUE(import);
  // ChangeSource is given the bare element, without a path, so the instance has to be kept from
  // the connector already there.
  As<QORIMfInput>(InputOf(import))->ChangeSource(QORBaseUnknown_var(second.Spec()));
  QORBaseUnknown_var connector;
  ASSERT_EQ(ContextInputOf(import)->GetConnector(connector), S_OK);
  EXPECT_EQ(As<QORIConnector>(connector)->GetConnectedObject(), QORBaseUnknown_var(second.Spec()));
  // The far end of the connector has changed, its instance has not: the second point is therefore
  // placed with the same offset of 10.
  EXPECT_EQ(As<QORIConnector>(connector)->GetConnectable(), QORBaseUnknown_var(sourceIn));
  target.Update();
  EXPECT_LT(VertexOf(import).DistanceTo(QORMathPoint(17, 8, 4)), 1e-9);
}

TEST_F(ContextualImport, TheLastInputThatLeavesAContextTakesItAwayAndLeavesTheOtherInputsListed) {
  const auto factory = As<QORIMechanicalImportFactory>(target.Document()->Container("QORPrtCont"));
  // Both paths start at the part feature and name no product, so this import gets no context.
  const QORISpecObject_var direct =
      factory->CreateImport(PathOf({source.PartFeature().Get(), second.Spec().Get()}).Get(), "QORIGeometricalElement",
                            PathOf({target.PartFeature().Get()}).Get(), nullptr);
  ASSERT_TRUE(direct);
  const QORISpecObject_var first = Import(point), again = Import(second);
  ASSERT_TRUE(first && again);
  ASSERT_EQ(PrdListContextInputs(ProductOf(target), 1).Size(), 2);
  const auto contextual = As<QORIMfContextualPart>(target.PartFeature());
  // A new list is filled at each call, so the count shows the present state and nothing adds up
  // between checks.
  const auto listed = [&] {
    QORListValQORISpecObject_var imports;
    contextual->ListContextualImports(imports);
    return imports.Size();
  };
  // The part lists the direct import as well as the two made through the context, which makes 3.
  ASSERT_EQ(listed(), 3);

  // It is the input that is removed, not the import: the input is what the context holds on to.
  As<LifeCycleObject>(InputOf(first))->remove(0);
  EXPECT_EQ(PrdGetContextCount(ProductOf(target)), 1) << "another input still reads through the context";
  EXPECT_EQ(PrdListContextInputs(ProductOf(target), 1).Size(), 1);
  EXPECT_EQ(listed(), 2);

  As<LifeCycleObject>(InputOf(again))->remove(0);
  // With the second input gone the context is empty, so the context and the part's mark are both
  // taken away. The direct import, which never belonged to it, remains.
  EXPECT_EQ(PrdGetContextCount(ProductOf(target)), 0);
  EXPECT_FALSE(As<QORIProperty>(target.PartFeature())->HasProperty("ContextualPart"));
  EXPECT_EQ(listed(), 1) << "the input of the direct import stays listed";
}

TEST_F(ContextualImport, TheLastInputThatLeavesTheContextsTakesAwayEveryContextLeftEmpty) {
  const QORISpecObject_var import = Import(point);
  ASSERT_TRUE(import);
  // Two further places of the edited part in the same assembly, so their contexts can stand beside
  // the first.
  const QORIProduct_var elsewhere = PrdAddInstance(assembly, ProductOf(target), L"Target.2");
  const QORIProduct_var further = PrdAddInstance(assembly, ProductOf(target), L"Target.3");
  int index = 0;
  // These contexts are added by hand and get no input, so they start out empty while the first one
  // holds the import's.
  ASSERT_EQ(PrdAddContext(ProductOf(target), elsewhere, index), S_OK);
  ASSERT_EQ(PrdAddContext(ProductOf(target), further, index), S_OK);
  ASSERT_EQ(PrdGetContextCount(ProductOf(target)), 3);

  As<LifeCycleObject>(InputOf(import))->remove(0);
  // Removing the one input clears all three contexts, from 3 to 0, and not just the context it was
  // read through.
  EXPECT_EQ(PrdGetContextCount(ProductOf(target)), 0) << "no context holds an input any more";
}

/// The synchronisation of an import through its context, called whatever the import's synchronised state.
void SynchronizeThroughContext(const QORISpecObject_var& import) {
  auto* implementation = dynamic_cast<QORMf3DGeometricalImport*>(As<QORIMechanicalImportInternal>(import).Get());
  // ASSERT ends this helper, not the calling test, but it keeps a null pointer from being used
  // below. It needs the helper to return void.
  ASSERT_TRUE(implementation);
  implementation->SynchronizeResultOfContextualImport(0);
}

/// The class of the error a call throws, flushed; empty when it throws none.
template <typename Call>
std::string ErrorClassOf(Call call) {
  try {
    call();
  } catch (const QORThrown& thrown) {
    // The class name is copied out before the flush, so it does not depend on the error object
    // afterwards. An exception of another type passes through and fails the test.
    const std::string name = thrown->IsA();
    thrown.Flush();
    return name;
  }
  return {};
}

/// The message of the error a call throws, flushed; empty when it throws none.
template <typename Call>
std::wstring MessageOf(Call call) {
  try {
    call();
  } catch (const QORThrown& thrown) {
    // The text is copied before the error is flushed, for the same reason as the class name above.
    const std::wstring text = thrown->GetMessageText().Str();
    thrown.Flush();
    return text;
  }
  return {};
}

long StampOf(const QORISpecObject_var& import) {
  const auto access = As<QORISpecAttrAccess>(InputOf(import));
  // Reads the stamp that the import's input keeps of its source; 0 is what a failed
  // synchronisation leaves there.
  return access->GetInteger(access->GetAttrKey("_RefUpdateStamp"));
}

TEST_F(ContextualImport, BareGeometryTheConnectorReachesIsCopiedIntoPlaceWithItsCellsKeyedByDimension) {
  const QORISpecObject_var import = Import(point);
  ASSERT_TRUE(import);
  // The geometry result itself and not the feature, so the connector reaches an object with no
  // feature around it.
  const QORGeometry_var geometry = As<QORIGeometricalElement>(second.Spec())->GetGeometryResult();
  QORBaseUnknown_var connector;
  ASSERT_EQ(PrdGetConnector(sourceIn, geometry, connector), S_OK);
  // The same context input is given a new connector, so the import keeps its context while its
  // source changes.
  ASSERT_EQ(ContextInputOf(import)->LinkToConnector(connector), S_OK);

  SynchronizeThroughContext(import);
  EXPECT_LT(VertexOf(import).DistanceTo(QORMathPoint(17, 8, 4)), 1e-9) << "the second point, placed by the assembly";
  QORListValQORBaseUnknown_var cells;
  QORListValQORUnicodeString keys;
  // The scope of the import lists the cells of the copy with the key each one is named by. A
  // vertex has dimension 0, hence the key "0".
  QORMfGNServices::GetInitiatingScopeKey(QORMfGNServices::GetScope(import, nullptr, 0), cells, keys);
  ASSERT_EQ(keys.Size(), 1) << "one vertex, named by its dimension";
  EXPECT_EQ(keys[1], QORUnicodeString(L"0"));

  As<QORIMovable>(sourceIn)->SetPosition(Moved(20, 0, 0));
  SynchronizeThroughContext(import);
  // 7 + 20, 8 and 9 - 5. The position is read from the instance again at each synchronisation.
  EXPECT_LT(VertexOf(import).DistanceTo(QORMathPoint(27, 8, 4)), 1e-9) << "the copy follows its instance";
}

TEST_F(ContextualImport, AnElementThatNoLongerFitsIsNamedAfterTheProductOfItsPart) {
  const QORISpecObject_var import = Import(point);
  ASSERT_TRUE(import);
  // A line in place of a point: the import already has a vertex as its result, and a curve cannot
  // take its place.
  const Workbench::Feature line = source.Line({0, 0, 0}, {0, 10, 0});
  source.Update();
  QORBaseUnknown_var connector;
  ASSERT_EQ(PrdGetConnector(sourceIn, line.Spec(), connector), S_OK);
  ASSERT_EQ(ContextInputOf(import)->LinkToConnector(connector), S_OK);
  // Gives the part a name of its own, so a message that used the part's name would not pass for
  // one that uses the product's.
  source.PartFeature()->SetName(QORUnicodeString(L"Housing"));
  const QORUnicodeString product = PrdGetProductName(ProductOf(source));
  ASSERT_FALSE(product.IsEmpty());
  ASSERT_NE(product, source.PartFeature()->GetDisplayName()) << "the product and its part are told apart";
  const std::wstring text = MessageOf([&] { SynchronizeThroughContext(import); });
  ASSERT_FALSE(text.empty()) << "a point does not fit a line";
  // The text looked for is the product's name, an exclamation mark and the line's alias, in that
  // order.
  const std::wstring reference = (product + QORUnicodeString(L"!") + As<QORIAlias>(line.Spec())->GetAlias()).Str();
  EXPECT_NE(text.find(reference), std::wstring::npos) << text;
}

TEST_F(ContextualImport, AConnectorThatReachesNothingIsStoodForByItsLastPublicationWhileTheLevelAllows) {
  const QORISpecObject_var import = Import(point);
  ASSERT_TRUE(import);
  QORBaseUnknown_var connector;
  // The connector is fetched while the source is open; the publications below need it after the
  // source is closed.
  ASSERT_EQ(ContextInputOf(import)->GetConnector(connector), S_OK);
  source = Workbench::Part();
  ASSERT_FALSE(As<QORIConnector>(connector)->GetConnectedObject()) << "the element's document is closed";
  EXPECT_EQ(ErrorClassOf([&] { SynchronizeThroughContext(import); }), "QORMfErrSynchroMissingReference")
      << "nothing publishes the connector";
  // A failed synchronisation leaves the stamp at 0, so the import does not pass for being in step
  // with its source.
  EXPECT_EQ(StampOf(import), 0);

  const auto publications = As<QORIPrdPublications>(ProductOf(target));
  ASSERT_TRUE(publications);
  // The first publication holds the connector itself, which reaches nothing any more. The later
  // one wraps the same connector in a light proxy that can stand in for it.
  publications->Publish(L"Loaded", connector);
  publications->Publish(L"Light", QORBaseUnknown_var(QORMake<QORProxyLight>(
                                      target.Document()->Container("QORPrtCont").Get(), connector.Get(), 7, 1)));
  // With the level at 0 the error is the same as with no publication at all.
  QORLevels::Set("ZviAccessFromPub", 0);
  EXPECT_EQ(ErrorClassOf([&] { SynchronizeThroughContext(import); }), "QORMfErrSynchroMissingReference")
      << "publications are not asked without the level";
  // The level is put back before the last call, so the publications count again. That the error
  // class then changes shows that one was reached.
  QORLevels::Reset("ZviAccessFromPub");
  // The light access of the last publication is what the result is copied from; its proxy has no record in
  // the proxies' container, so the copy finds no result part to take.
  EXPECT_EQ(ErrorClassOf([&] { SynchronizeThroughContext(import); }), "QORMfErrAssociativeImportCreation");
}

TEST_F(ContextualImport, AnotherPlaceOfThePartUnderTheSameAssemblyBecomesAFurtherContext) {
  ASSERT_TRUE(Import(point));
  const QORIProduct_var again = PrdAddInstance(assembly, ProductOf(target), L"Target.2");
  // The second place is 1 mm up instead of 5, so a copy placed through the wrong context would
  // show in its z.
  As<QORIMovable>(again)->SetPosition(Moved(0, 0, 1));
  const QORISpecObject_var import = Import(second, again);
  ASSERT_TRUE(import);
  ASSERT_EQ(PrdGetContextCount(ProductOf(target)), 2);
  // The first context keeps its number and the new place becomes the second.
  EXPECT_EQ(PrdGetContext(ProductOf(target), 2), again);
  // 7 + 10, 8 and 9 - 1: the offset taken off is that of the second place.
  EXPECT_LT(VertexOf(import).DistanceTo(QORMathPoint(17, 8, 8)), 1e-9);
}

TEST_F(ContextualImport, APlaceInAnotherAssemblyConflictsWithTheContextThePartHas) {
  const QORIProduct_var assemblyElsewhere = Assembly(L"Elsewhere");
  const QORIProduct_var elsewhere = PrdAddInstance(assemblyElsewhere, ProductOf(target), L"Target.9");
  int index = 0;
  // The part already has a context in another assembly when the import is asked for through the
  // fixture's assembly.
  ASSERT_EQ(PrdAddContext(ProductOf(target), elsewhere, index), S_OK);
  const std::wstring text = MessageOf([&] { Import(point); });
  EXPECT_FALSE(text.empty()) << "a part takes no context beside one it shares no assembly with";
  // The message must name the assembly in the way, the place being edited and the place of the
  // source.
  for (const wchar_t* name : {L"Elsewhere", L"Target.1", L"Source.1"})
    EXPECT_NE(text.find(name), std::wstring::npos) << text;
  // The refused import leaves the existing context alone and adds none.
  EXPECT_EQ(PrdGetContextCount(ProductOf(target)), 1);
}

TEST_F(ContextualImport, WithDisableMultiCtxAPartKeepsToTheContextItHas) {
  // The environment variable below stays set for the rest of the process, so the test gets a
  // process of its own and the others do not see it.
  QOR_TEST_IN_OWN_PROCESS();
  ::setenv("DisableMultiCtx", "1", 1);
  ASSERT_TRUE(Import(point));
  const QORIProduct_var again = PrdAddInstance(assembly, ProductOf(target), L"Target.2");
  // The same second place is accepted as a further context in an earlier test; with the variable
  // set it is refused with an error.
  EXPECT_THROW(Import(second, again), QORThrown);
  EXPECT_EQ(PrdGetContextCount(ProductOf(target)), 1);
}

TEST_F(ContextualImport, WithTheDirectLinkPreferenceNoContextIsMadeButTheImportIsStillPlaced) {
  // Set before the import is made, since the kind of link is chosen at creation.
  const QORScopedSetting direct("PartInfrastructurePreferences", "DirectLink", 1);
  const QORISpecObject_var import = Import(point);
  ASSERT_TRUE(import);
  EXPECT_EQ(As<QORIMechanicalImport>(import)->IsAContextualImport(), 0);
  // The input points at something other than a context input, so the cast inside ContextInputOf
  // gives null.
  EXPECT_FALSE(ContextInputOf(import));
  EXPECT_EQ(PrdGetContextCount(ProductOf(target)), 0);
  EXPECT_FALSE(As<QORIProperty>(target.PartFeature())->HasProperty("ContextualPart"));
  // The same point as with a context: the positions of both instances still count when the copy is
  // first placed.
  EXPECT_LT(VertexOf(import).DistanceTo(QORMathPoint(11, 2, -2)), 1e-9);
  EXPECT_EQ(As<QORIMechanicalImport>(import)->GetProductInWork(), QORBaseUnknown_var(targetIn))
      << "the edited part's place in the assembly, not its reference product";
}

TEST_F(ContextualImport, TakesTheLastTokenOfItsPublicationsNameAndKeepsItsAliasWhenThereIsNoneToTake) {
  const QORISpecObject_var import = Import(point);
  ASSERT_TRUE(import);
  const auto input = As<QORISpecAttrAccess>(InputOf(import));
  // The attribute may be missing on an input that came without a publication, so the test adds it
  // before writing to it.
  if (!input->GetAttrKey("_CntrName")) InputOf(import)->AddAttribute("_CntrName", QORAttr::String, QORAttr::Neutral);
  const auto alias = As<QORIAlias>(import);
  const auto properties = As<QORIProperty>(import);
  struct Case {
    const wchar_t* published;
    HRESULT answer;
    const wchar_t* alias;
    const wchar_t* name;
  };
  // "!!" holds nothing but separators, so there is no token and the call fails with the alias left
  // alone. "Assembly!Source.1!Tip" ends in "Tip", which becomes the name while the alias is
  // cleared.
  for (const Case& with : {Case{L"!!", E_FAIL, L"Mine", L""}, Case{L"Assembly!Source.1!Tip", S_OK, L"", L"Tip"}}) {
    alias->SetAlias(QORUnicodeString(L"Mine"));
    // The alias and the property are reset in each pass, so no case can lean on what the case
    // before it left.
    if (properties->HasProperty("ZV_NameFromSynchro")) properties->RemoveProperty("ZV_NameFromSynchro");
    input->SetString(input->GetAttrKey("_CntrName"), QORUnicodeString(with.published));
    EXPECT_EQ(QORMfImportServices::InitImportNameWitPubName(import), with.answer) << with.published;
    const auto key = QORKeySetKivo::GetKeyMechanicalFeatureZVAlias(As<QORISpecAttrAccess>(import));
    // Asks whether the alias attribute holds a value at all, since the feature may still show some
    // name once its alias is gone.
    const bool aliased = key && As<QORISpecAttrAccess>(import)->TestAttributeValue(key);
    EXPECT_EQ(aliased, std::wstring(with.alias) == L"Mine") << with.published;
    QORPropertyValue name;
    const bool named = properties->GetProperty("ZV_NameFromSynchro", name) == S_OK;
    // The property value can hold several types; one that is no text is treated like a missing
    // name.
    const auto* text = named ? std::get_if<QORUnicodeString>(&name) : nullptr;
    EXPECT_EQ(text ? *text : QORUnicodeString(), QORUnicodeString(with.name)) << with.published;
  }
}

TEST_F(ContextualImport, APartIsolatedFromItsContextKeepsItsImportWhereItStandsAndFollowsNoMore) {
  const QORScopedSetting followed("PartInfrastructure", "ImportUpdateStatus", 1);
  const QORISpecObject_var import = Import(point);
  ASSERT_EQ(As<QORIMechanicalImport>(import)->IsAContextualImport(), 1);
  // The position at the moment of isolation, (11, 2, -2), is what must still be there at the end.
  const QORMathPoint before = VertexOf(import);

  ASSERT_EQ(As<QORIPrdCtxShape>(target.PartFeature())->IsolateFromContext(), S_OK);
  const auto still = As<QORIMechanicalImport>(import);
  // Isolation may take away the import interface altogether or just the contextual link, and the
  // check allows for both.
  EXPECT_FALSE(still && still->IsAContextualImport()) << "its link is broken";
  // Each of these changes would have moved a linked import: the first through the instance, the
  // second through the geometry.
  As<QORIMovable>(sourceIn)->SetPosition(Moved(20, 0, 0));
  point.SetCoordinates({4, 5, 6});
  source.Update();
  target.Update();
  EXPECT_LT(VertexOf(import).DistanceTo(before), 1e-9) << "neither a move nor a change of the source reaches it";
}

TEST_F(ContextualImport, ALinkThroughAContextBecomesADirectOneWhileTheSourceSitsWhereTheContextPlacesIt) {
  const QORScopedSetting followed("PartInfrastructure", "ImportUpdateStatus", 1);
  const QORISpecObject_var import = Import(point);
  const auto migrate = As<QORIExternalLinkMigrate>(import);
  ASSERT_TRUE(migrate) << "a contextual import offers the migration";
  QORUnicodeString message;
  // A direct link knows no positions. The source is at (10, 0, 0) and the edited part at (0, 0,
  // 5), so dropping the context would shift the copy, and the migration is refused.
  EXPECT_EQ(migrate->CanMigrateLink(&message), E_FAIL);
  EXPECT_EQ(message, QORMsgCatalog::BuildMessage("KivoError", "MfErrSubProductMoved", nullptr, 0, {}));

  // The source now has the same position as the edited part, so their offset is zero and a direct
  // link gives the same place.
  As<QORIMovable>(sourceIn)->SetPosition(Moved(0, 0, 5));
  target.Update();
  ASSERT_EQ(migrate->CanMigrateLink(&message), S_OK);
  const QORMathPoint before = VertexOf(import);
  ASSERT_EQ(migrate->MigrateLink(), S_OK);
  const auto access = As<QORISpecAttrAccess>(InputOf(import));
  // The same attribute that held the context input; after the migration the object behind it
  // answers as a link across documents instead.
  const auto link = As<QORIXDLInput>(access->GetExternalObject(QORKeySetKivo::GetKeyMfInputPrdInput(access)));
  ASSERT_TRUE(link) << "the input points at a direct link";
  QORBaseUnknown_var pointed;
  ASSERT_EQ(link->GetPointedElement(pointed, 0), S_OK);
  EXPECT_EQ(pointed, QORBaseUnknown_var(point.Spec()));
  EXPECT_EQ(As<QORIMechanicalImport>(import)->IsAContextualImport(), 0);
  EXPECT_EQ(PrdListContextInputs(ProductOf(target), 1).Size(), 0) << "the context input left the context";

  point.SetCoordinates({4, 5, 6});
  source.Update();
  target.Update();
  // The point goes from (1, 2, 3) to (4, 5, 6), a step of (3, 3, 3), which arrives unchanged
  // because no offset lies between the two parts.
  EXPECT_LT(VertexOf(import).DistanceTo(before + QORMathVector(3, 3, 3)), 1e-9)
      << "the import follows through the link";
}

}  // namespace

namespace {

/// The centre of a feature's result; far away when it has none.
QORMathPoint CentreOf(const QORISpecObject_var& feature) {
  const auto element = As<QORIGeometricalElement>(feature);
  const QORBody_var body = element ? element->GetBodyResult() : QORBody_var();
  // The centre of gravity works for a solid as well as for a line, where there is no single vertex
  // to look at.
  return body ? QORDynMassProperties3D(body.Get()).GetCenterOfGravity() : QORMathPoint(1e9, 1e9, 1e9);
}

/// The main body of a source part with a pad of 100 by 50 by 20, placed 10 mm along x in an assembly that
/// places the edited part 5 mm up.
struct ContextualBodyImport : ::testing::Test {
  Workbench::Part source, target;
  Workbench::Feature pad = source.Pad(Workbench::Rectangle(100, 50), 20);
  QORIProduct_var assembly = Assembly(L"Assembly");
  QORIProduct_var sourceIn = PrdAddInstance(assembly, ProductOf(source), L"Source.1");
  QORIProduct_var targetIn = PrdAddInstance(assembly, ProductOf(target), L"Target.1");

  void SetUp() override {
    source.Update();
    // The pad's centre (50, 25, 10) therefore stands at (60, 25, 5) as seen from the edited part.
    As<QORIMovable>(sourceIn)->SetPosition(Moved(10, 0, 0));
    As<QORIMovable>(targetIn)->SetPosition(Moved(0, 0, 5));
  }
};

TEST_F(ContextualBodyImport, AWholeBodyComesThroughTheContextAndFollowsItsInstance) {
  const QORScopedSetting followed("PartInfrastructure", "ImportUpdateStatus", 1);
  const auto factory = As<QORIMfInternalImportFactory>(target.Document()->Container("QORPrtCont"));
  // The tool's path ends at the main body, not at an element. The call returns a new body in the
  // edited part, and the import itself is its one child.
  const QORISpecObject_var body = factory->CreateImportFromTool(
      PathOf({assembly.Get(), sourceIn.Get(), source.PartFeature().Get(), source.MainBody().Get()}).Get(), 1, 1,
      PathOf({assembly.Get(), targetIn.Get(), target.PartFeature().Get()}).Get());
  ASSERT_TRUE(body);
  // The import has to be taken from the body, as the factory does not return it.
  const QORListValQORISpecObject_var imports = As<QORIDescendants>(body)->GetDirectChildren("QORISpecObject");
  ASSERT_EQ(imports.Size(), 1);
  const QORISpecObject_var import = imports[1];
  target.Update();
  EXPECT_EQ(As<QORIMechanicalImport>(import)->IsAContextualImport(), 1);
  EXPECT_LT(CentreOf(import).DistanceTo(QORMathPoint(60, 25, 5)), 1e-6);

  As<QORIMovable>(sourceIn)->SetPosition(Moved(0, 0, 0));
  target.Update();
  // With the source back at the origin, the 10 along x is gone while the edited part's 5 is still
  // taken off z.
  EXPECT_LT(CentreOf(import).DistanceTo(QORMathPoint(50, 25, 5)), 1e-6);
}

}  // namespace

namespace {

/// A point imported from a source part through the context of the edited part in an assembly that lies in
/// a document of its own, the source 10 mm along x and the edited part 5 mm up. The assembly and the edited
/// part are saved, closed and opened again, the assembly first or the part first; the source stays open.
struct SavedContextualImport : ::testing::TestWithParam<bool> {
  // A member and not a local, so the setting holds through SetUp, the closing and the reopening.
  // Declared first, it is also the last to be undone.
  const QORScopedSetting followed{"PartInfrastructure", "ImportUpdateStatus", 1};
  std::filesystem::path directory = QORTestSupport::TempDir(("SavedContext-" + std::to_string(::getpid())).c_str());
  Workbench::Part source, target;
  Workbench::Feature set = source.NewGeometricalSet();
  bool inSet = (source.WorkIn(set), true);
  Workbench::Feature point = source.Point({1, 2, 3});
  // Null until SetUp makes it and again in the middle of Reopen, which TearDown has to allow for.
  QORDocument_var assemblyDocument;
  QORIProduct_var assembly, sourceIn, targetIn;
  std::string importName;

  void SetUp() override {
    source.Update();
    ASSERT_EQ(QORDocumentServices::New(kPrdAssemblyDocumentType, assemblyDocument), S_OK);
    // The root product is made by the document's own container, so the assembly is saved and
    // opened with that document.
    assembly = As<QORIAsmPiecesFactory>(assemblyDocument->Container(kPrdContainerName))
                   ->CreateProduct(QORUnicodeString(L"Assembly"), 1);
    sourceIn = PrdAddInstance(assembly, ProductOf(source), L"Source.1");
    targetIn = PrdAddInstance(assembly, ProductOf(target), L"Target.1");
    ASSERT_TRUE(sourceIn && targetIn);
    As<QORIMovable>(sourceIn)->SetPosition(Moved(10, 0, 0));
    As<QORIMovable>(targetIn)->SetPosition(Moved(0, 0, 5));
    const auto factory = As<QORIMechanicalImportFactory>(target.Document()->Container("QORPrtCont"));
    const QORISpecObject_var import = factory->CreateImport(
        PathOf({assembly.Get(), sourceIn.Get(), source.PartFeature().Get(), point.Spec().Get()}).Get(),
        "QORIGeometricalElement", PathOf({assembly.Get(), targetIn.Get(), target.PartFeature().Get()}).Get(), nullptr);
    ASSERT_TRUE(import);
    // The import must be in step before saving, as the test expects it to be in step right after
    // opening.
    target.Update();
    // The import object goes away with its document, so it is remembered by name to be found
    // again.
    importName = import->GetName().ConvertToChar();
    QORDocumentServices::SaveAs(assemblyDocument, Path("Assembly"));
    target.Save(Path("Target").ConvertToChar());
  }
  void TearDown() override {
    // The assembly document is opened by the fixture itself and held by no Part, so it must be
    // closed by hand.
    if (assemblyDocument) QORDocumentServices::Close(assemblyDocument);
  }

  QORUnicodeString Path(const char* name) const { return QORUnicodeString((directory / name).string().c_str()); }
  /// Closes the assembly and the edited part and opens both again in the order of the test.
  void Reopen() {
    // The handles point into the document about to close and are dropped first; they are filled
    // again from the reopened one.
    assembly = sourceIn = targetIn = {};
    QORDocumentServices::Close(assemblyDocument);
    assemblyDocument = {};
    // Lets go of the edited part, which closes its document, so that the open below reads the
    // file.
    target = Workbench::Part();
    // With the parameter true the assembly is opened before the part, with false after it. The
    // links between the two must be found again in either order.
    if (GetParam()) assemblyDocument = QORDocumentServices::Open(Path("Assembly"));
    target = Workbench::Part::Open(Path("Target").ConvertToChar());
    if (!GetParam()) assemblyDocument = QORDocumentServices::Open(Path("Assembly"));
    assembly = PrdGiveDocRootProduct(assemblyDocument.Get());
    // The assembly has two components, so whichever is not Source.1 must be the edited part's
    // instance.
    for (const QORBaseUnknown_var& component : PrdListComponents(assembly)) {
      const QORIProduct_var instance = As<QORIProduct>(component);
      (PrdGetProductName(instance) == QORUnicodeString(L"Source.1") ? sourceIn : targetIn) = instance;
    }
  }
};

TEST_P(SavedContextualImport, FindsItsContextInputAndConnectorAgainAndFollowsAMoveMadeAfterwards) {
  Reopen();
  ASSERT_TRUE(sourceIn && targetIn);
  const QORISpecObject_var import = target.Find(importName).Spec();
  ASSERT_TRUE(import);
  const auto mechanical = As<QORIMechanicalImport>(import);
  EXPECT_EQ(mechanical->IsAContextualImport(), 1);
  // Asked before any update, so the answer rests on what was saved and not on a new copy.
  EXPECT_EQ(mechanical->IsResultSynchronized(), 1) << "nothing moved or changed since it was saved";
  EXPECT_LT(VertexOf(import).DistanceTo(QORMathPoint(11, 2, -2)), 1e-9);

  ASSERT_EQ(PrdGetContextCount(ProductOf(target)), 1);
  EXPECT_EQ(PrdGetContext(ProductOf(target), 1), targetIn);
  const QORIPrdContextInput_var contextInput = ContextInputOf(import);
  ASSERT_TRUE(contextInput);
  QORBaseUnknown_var connector;
  ASSERT_EQ(contextInput->GetConnector(connector), S_OK);
  // The connector was saved with the edited part, yet it must meet the instance of the newly
  // opened assembly and the point of the source that stayed open.
  EXPECT_EQ(As<QORIConnector>(connector)->GetConnectable(), QORBaseUnknown_var(sourceIn));
  EXPECT_EQ(As<QORIConnector>(connector)->GetConnectedObject(), QORBaseUnknown_var(point.Spec()));
  EXPECT_EQ(mechanical->GetSourceProduct(), QORBaseUnknown_var(sourceIn));
  EXPECT_EQ(mechanical->GetProductInWork(), QORBaseUnknown_var(targetIn));

  // A move made after opening has to reach the import, so the link must be working again and not
  // just readable.
  As<QORIMovable>(sourceIn)->SetPosition(Moved(20, 0, 0));
  EXPECT_EQ(mechanical->IsResultSynchronized(), 0) << "the import knows its source moved";
  target.Update();
  // 1 + 20, 2 and 3 - 5, with the edited part's position read back from the file.
  EXPECT_LT(VertexOf(import).DistanceTo(QORMathPoint(21, 2, -2)), 1e-9);
  EXPECT_EQ(mechanical->IsResultSynchronized(), 1);
}

// Bool runs the test twice, and the names tell which document is opened first.
INSTANTIATE_TEST_SUITE_P(Opening, SavedContextualImport, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AssemblyFirst" : "PartFirst"; });

}  // namespace

namespace {

/// What an application's hidden element answers: an import marked "Hidden" stands for a piece of the result
/// of a master that the user sees.
class MarkedHidden : public QORIMfHiddenGeomElt {
  QOR_CLASS(MarkedHidden);

 public:
  // Names no master; for these tests it is enough that the interface is answered.
  QORISpecObject_var GetFinalMasterFeature() override { return {}; }
};

int MarkedHiddenPreCond(QORBaseUnknown* object, const QORIID&) {
  const auto properties = As<QORIProperty>(QORBaseUnknown_var(object));
  // Answers 1 when the property is there, whatever its value, and 0 for an object without
  // properties.
  return properties && properties->HasProperty("Hidden") ? 1 : 0;
}

}  // namespace

// Extends datum points with the hidden interface, but under the condition above, so points without
// the mark behave as before.
QOR_REGISTER(MarkedHidden).Kind(2).Extends("WbDatumPoint").AnswersWhen<QORIMfHiddenGeomElt>(MarkedHiddenPreCond);

namespace {

/// A point and a line of a source part, imported into an edited part through the context of an assembly
/// that places the source 10 mm along x and the edited part 5 mm up. The edited part's document has a
/// proxies' container, where a proxy of a source element records a copy of its geometry: what a publication
/// of the element's connector is read from once the source's document is closed.
struct PublishedSourceImport : ::testing::Test {
  Workbench::Part source, target;
  Workbench::Feature set = source.NewGeometricalSet();
  bool inSet = (source.WorkIn(set), true);
  Workbench::Feature point = source.Point({1, 2, 3});
  Workbench::Feature line = source.Line({0, 0, 0}, {0, 10, 0});
  QORIProduct_var assembly = Assembly(L"Assembly");
  QORIProduct_var sourceIn = PrdAddInstance(assembly, ProductOf(source), L"Source.1");
  QORIProduct_var targetIn = PrdAddInstance(assembly, ProductOf(target), L"Target.1");
  // Must be in the edited part's document before a proxy is made, because Record writes into it.
  QORContainer_var proxies;

  void SetUp() override {
    source.Update();
    As<QORIMovable>(sourceIn)->SetPosition(Moved(10, 0, 0));
    As<QORIMovable>(targetIn)->SetPosition(Moved(0, 0, 5));
    proxies = QORDocumentServices::MakeContainer("QORCtorProxyCont", "QORCtorProxyCont");
    ASSERT_EQ(target.Document()->AddContainer(proxies), S_OK);
  }
  QORISpecObject_var Import(const Workbench::Feature& element) {
    const auto factory = As<QORIMechanicalImportFactory>(target.Document()->Container("QORPrtCont"));
    const auto selection = PathOf({assembly.Get(), sourceIn.Get(), source.PartFeature().Get(), element.Spec().Get()});
    const auto edited = PathOf({assembly.Get(), targetIn.Get(), target.PartFeature().Get()});
    const QORISpecObject_var import =
        factory->CreateImport(selection.Get(), "QORIGeometricalElement", edited.Get(), nullptr);
    target.Update();
    return import;
  }
  /// The scope number under which a proxy of the element records its geometry in the proxies' container.
  std::uint32_t Record(const Workbench::Feature& element) {
    QORIProxyObject_var proxy;
    // EXPECT and not ASSERT, because the function returns a value; a failure is reported and the
    // number stays 0.
    EXPECT_EQ(As<QORIProxyFactory>(element.Spec())
                  ->CreateProxy(QORBaseUnknown_var(static_cast<QORIContainer*>(proxies.Get())), &proxy),
              S_OK);
    std::uint32_t ordinal = 0;
    EXPECT_EQ(As<QORIProxyAccess>(proxy)->GetOrdinal(ordinal), S_OK);
    return ordinal;
  }
  /// Publishes in the edited part's product a light proxy of the import's connector, read from the record of
  /// that number.
  void PublishConnectorOf(const QORISpecObject_var& import, std::uint32_t ordinal, const wchar_t* name) {
    // Needs the import to have a context input already, so it is called after Import.
    QORBaseUnknown_var connector;
    ASSERT_EQ(ContextInputOf(import)->GetConnector(connector), S_OK);
    As<QORIPrdPublications>(ProductOf(target))
        ->Publish(name, QORBaseUnknown_var(QORMake<QORProxyLight>(target.Document()->Container("QORPrtCont").Get(),
                                                                  connector.Get(), 7, ordinal)));
  }
};

TEST_F(PublishedSourceImport, AnElementWhoseDocumentIsClosedIsCopiedFromTheRecordOfItsPublication) {
  const QORISpecObject_var pointImport = Import(point), lineImport = Import(line);
  ASSERT_TRUE(pointImport && lineImport);
  // Both records are made while the source is open, since a proxy takes its copy from the live
  // element.
  PublishConnectorOf(pointImport, Record(point), L"Point");
  PublishConnectorOf(lineImport, Record(line), L"Line");
  source = Workbench::Part();
  // Moved after the source was closed: the record gives the shape, while the position must still
  // come from the instance.
  As<QORIMovable>(sourceIn)->SetPosition(Moved(20, 0, 0));
  auto* status = dynamic_cast<QORMfGeometricalElementImport*>(As<QORIMechanicalImportInternal>(pointImport).Get());
  ASSERT_TRUE(status);
  QORBaseUnknown_var reference;
  int throughTool = 0;
  // The status check and the synchronisation have to agree on what they compare with, so the
  // reference must be the publication's access here too.
  status->GetReferenceForSynchronizedStatus(reference, throughTool);
  EXPECT_TRUE(As<QORIZviAccess>(reference)) << "the element is judged by the access its publication stands for";

  // The point's record gives a vertex body, the line's its curve.
  EXPECT_EQ(ErrorClassOf([&] { SynchronizeThroughContext(pointImport); }), "");
  // The recorded point (1, 2, 3), placed by the new offset: 1 + 20, 2 and 3 - 5.
  EXPECT_LT(VertexOf(pointImport).DistanceTo(QORMathPoint(21, 2, -2)), 1e-9) << "placed where the instance now is";
  EXPECT_EQ(ErrorClassOf([&] { SynchronizeThroughContext(lineImport); }), "");
  // The line from (0, 0, 0) to (0, 10, 0) has its middle at (0, 5, 0), which goes to (20, 5, -5).
  EXPECT_LT(CentreOf(lineImport).DistanceTo(QORMathPoint(20, 5, -5)), 1e-9);
  const QORGeometry_var curve = As<QORIGeometricalElement>(lineImport)->GetGeometryResult();
  ASSERT_TRUE(curve);
  // A shorter piece of the line could have the same centre, so the far end at y = 10 is checked as
  // well.
  EXPECT_NEAR(curve->GetBoundingBox().GetHigh().GetY(), 10, 1e-6) << "the whole line";
}

TEST_F(PublishedSourceImport, AHiddenImportWhosePublicationKeepsNoRecordFailsItsSynchronisation) {
  const QORISpecObject_var import = Import(point);
  ASSERT_TRUE(import);
  // Marked after it was made, so the import is created as an ordinary point and then treated as
  // hidden from here on.
  As<QORIProperty>(import)->SetProperty("Hidden", {});
  ASSERT_EQ(QORMfBRepUtils::IsElemWithScope(QORBaseUnknown_var(import), 1), 3) << "the import is a hidden element";
  // No record is made in this test, so the number 99 leads to nothing in the proxies' container.
  PublishConnectorOf(import, 99, L"Unrecorded");
  source = Workbench::Part();

  // The hidden import takes nothing and loses its scope, as the creation of its result does; the
  // synchronisation says so instead of passing.
  EXPECT_EQ(ErrorClassOf([&] { SynchronizeThroughContext(import); }), "QORMfErrSynchroMissingReference");
  EXPECT_EQ(StampOf(import), 0) << "left out of step with its source";
  // The stamp alone would not show the whole state: the scope must be gone too, so no names remain
  // for cells that have no result behind them.
  EXPECT_FALSE(QORMfGNServices::GetScope(import, nullptr, 0));
}

}  // namespace
