// Light accesses to the published results of a workbench part, made from its publications: what the light
// proxy of a publication gives of its target, and what the access answers while the proxies' containers are
// out of reach.

#include <gtest/gtest.h>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocPersistencyExits.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORIProxyObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORProxyLight.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/GeometricalElements/QORIMfDimResults.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Visualization/QORNotification.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrAccess.h"
#include "Kivaform/QORZvrPrtCont/QORDocTriContTable.h"
#include "Kivaform/QORZvrPrtCont/QORGeomProxyContainers.h"
#include "Kivaform/QORZvrPrtCont/QORIDocTriCont.h"
#include "Kivaform/QORZvrPrtCont/QORITriContRelatives.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"

namespace {

/// A part saved to its own file, whose pad a light proxy of the first part stands for. Its document goes with
/// it, also when an access opened it again from the file.
struct TargetPart {
  // Members are initialized in the order they are declared, so the part and its pad already exist
  // when this body runs. The body then goes update, save, read the id. The id is kept as a string
  // because the tests close this document, after which it can only be looked up by id.
  explicit TargetPart(const char* folder) : path((QORTestSupport::TempDir(folder) / "target.part").string()) {
    part.Update();
    part.Save(path);
    docId = part.Document()->GetDocId();
  }
  ~TargetPart() {
    // The lookup goes by id and not through the part, since a test may have closed the part's
    // document and an access in mode 1 may have opened another one from the file. Nothing is
    // closed when the id finds no document.
    if (const QORDocument_var reopened = QORDocumentServices::FindDocument(docId)) QORDocumentServices::Close(reopened);
  }
  QORILinkableObject_var PadLink() const { return As<QORILinkableObject>(pad.Spec()); }

  std::string path;
  Workbench::Part part;
  // Declared after the part because its initializer calls it. The height of 10 is also the length
  // that one test changes to 15.
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(40, 30), 10);
  std::string docId;
};

// Publishes an object in a part and asks for the access made from that publication. Most tests
// vary just the proxy: its target, or the two numbers kept with it. The part lives in memory and
// is never saved here; tests that need a target in a file add a TargetPart.
class LightAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    // The part is updated before its publications are fetched and before the proxy is made on the
    // pad.
    part.Update();
    publications = As<QORIPrdPublications>(QORZvrGetProductsFromPart(As<QORIPrtPart>(part.PartFeature())));
    ASSERT_TRUE(publications);
    // The default proxy points at the pad of the same part, so its target is loaded throughout.
    // The numbers 12 and 34 are what the tests expect back as diezele and ordinal.
    proxy = ProxyOf(As<QORILinkableObject>(pad.Spec()).Get(), 12, 34);
  }
  /// A light proxy kept in the part's feature container.
  QORProxyLight_var ProxyOf(QORBaseUnknown* target, std::int32_t diezele = 12, std::uint32_t ordinal = 34) {
    // The container is passed as a raw pointer from a temporary handle, so the document's own hold
    // on the container is what keeps it alive.
    return QORMake<QORProxyLight>(part.Document()->Container("QORPrtCont").Get(), target, diezele, ordinal);
  }
  // Publishes under one fixed name, so a second call in a test uses the name "Published" again.
  // S_OK is expected even where no access results, as with the feature in the first test; callers
  // therefore have to check the returned handle.
  QORIZviAccess_var AccessOf(const QORBaseUnknown_var& published) {
    publications->Publish(L"Published", published);
    QORIZviAccess_var access;
    EXPECT_EQ(QORZvrCreateAccess::CreateZvrAccessFromPub(publications->GetPublication(L"Published"), access), S_OK);
    return access;
  }
  // The explicit conversion selects the overload above. Passing the light handle unchanged would
  // match this function again and recurse without end.
  QORIZviAccess_var AccessOf(const QORProxyLight_var& light) { return AccessOf(QORBaseUnknown_var(light)); }

  Workbench::Part part;
  // Initialized from the part, so it has to stay declared below it.
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  QORIPrdPublications_var publications;
  QORProxyLight_var proxy;
};

TEST_F(LightAccess, OnlyAPublicationThatKeepsAProxyGivesAnAccess) {
  EXPECT_FALSE(AccessOf(pad.Spec())) << "the feature itself is loaded: no light access";
  const QORIZviAccess_var access = AccessOf(proxy);
  ASSERT_TRUE(access);
  EXPECT_EQ(access->GetPublication()->GetName(), QORUnicodeString(L"Published"));
  std::int32_t diezele = 0;
  EXPECT_EQ(access->GetDiezele(diezele), S_OK);
  EXPECT_EQ(diezele, 12);
  // The ordinal is read from the implementation object, which is reached through GetImpl and a
  // cast; the diezele above comes from the access interface itself.
  auto* impl = dynamic_cast<QORZvrAccess*>(access->GetImpl(0));
  ASSERT_NE(impl, nullptr);
  EXPECT_EQ(impl->GetOrdinal(), 34u);
  EXPECT_TRUE(impl->IsAKindOf("QORImplementationAdapter"));
  EXPECT_EQ(impl->GetName(1), nullptr);
  EXPECT_TRUE(impl->GetName_B(0).empty());
  EXPECT_EQ(As<QORILinkableObject>(access)->GetDocument(), part.Document());
  EXPECT_EQ(access->GetReserved1(), E_FAIL);

  // A null publication and a null context input both fail while the handle is empty.
  QORIZviAccess_var none;
  EXPECT_EQ(QORZvrCreateAccess::CreateZvrAccessFromPub(QORIPrdPublication_var(), none), E_FAIL);
  EXPECT_EQ(QORZvrCreateAccess::CreateZvrAccessFromPub(QORIPrdContextInput_var(), none), E_FAIL);
  // The same null context input succeeds when the handle passed in already holds an access. The
  // outcome thus depends on the last argument as well as on the first, and a caller reusing a
  // handle gets S_OK.
  QORIZviAccess_var held = access;
  EXPECT_EQ(QORZvrCreateAccess::CreateZvrAccessFromPub(QORIPrdContextInput_var(), held), S_OK);
}

// Separates two kinds of answer. A target of the wrong kind still gives S_OK, with the mismatch
// told by the status, while a proxy without a target gives E_FAIL. A caller has to read both the
// result and the status.
TEST_F(LightAccess, TheTargetIsGivenAsItIsAndItsStatusSaysWhatItIsNot) {
  const QORIZviAccess_var access = AccessOf(proxy);
  ASSERT_TRUE(access);
  QORISpecObject_var spec;
  int status = -1;
  // The proxy was made on the pad's linkable interface, yet the target comes back as the pad's
  // specification.
  EXPECT_EQ(access->GetSpecTarget(spec, status, 0), S_OK);
  EXPECT_EQ(spec, pad.Spec());

  const QORContainer_var features = part.Document()->Container("QORPrtCont");
  // A container is linkable but is no specification, so one target shows both outcomes:
  // GetSpecTarget succeeds with NotASpecification, and GetLinkableTarget returns the container
  // itself.
  const QORIZviAccess_var onContainer = AccessOf(ProxyOf(features.Get()));
  ASSERT_TRUE(onContainer);
  EXPECT_EQ(onContainer->GetSpecTarget(spec, status, 0), S_OK);
  EXPECT_EQ(status, QORIZviAccess::NotASpecification);
  QORILinkableObject_var linkable;
  EXPECT_EQ(onContainer->GetLinkableTarget(linkable, status, 0), S_OK);
  EXPECT_EQ(linkable, features);

  const auto notification = QORMake<QORNotification>();
  const QORIZviAccess_var onNotification = AccessOf(ProxyOf(notification.Get()));
  ASSERT_TRUE(onNotification);
  // Reset so that the status checked below must have been written by this call and not left over
  // from the container's.
  status = -1;
  EXPECT_EQ(onNotification->GetLinkableTarget(linkable, status, 0), S_OK);
  EXPECT_EQ(status, QORIZviAccess::NotLinkable);

  // The proxy itself exists and can be published, so an access is made; the missing target only
  // shows when it is asked for.
  const QORIZviAccess_var onNothing = AccessOf(ProxyOf(nullptr));
  ASSERT_TRUE(onNothing);
  EXPECT_EQ(onNothing->GetSpecTarget(spec, status, 0), E_FAIL);
  EXPECT_EQ(status, QORIZviAccess::NoTarget);
}

// The last argument decides whether a target out of memory may be loaded: 0 takes what is there, 1
// opens the file.
TEST_F(LightAccess, ATargetWhoseDocumentIsClosedIsLoadedOnlyInModeOne) {
  TargetPart target("LightAccessClosed");
  // The proxy has to be made while the target's document is open, because it needs the pad as an
  // object. Closing comes after, and leaves the proxy with a target that is no longer loaded.
  proxy = ProxyOf(target.PadLink().Get());
  QORDocumentServices::Close(target.part.Document());
  const QORIZviAccess_var access = AccessOf(proxy);
  ASSERT_TRUE(access);
  QORBaseUnknown_var found;
  int status = -1;
  // An unloaded target is reported like a missing one, with E_FAIL and NoTarget. Mode 0 must be
  // asked first, since mode 1 leaves the document open and the target would then be found.
  EXPECT_EQ(access->GetTarget(found, status, 0), E_FAIL);
  EXPECT_EQ(status, QORIZviAccess::NoTarget);
  EXPECT_EQ(access->GetTarget(found, status, 1), S_OK) << "mode 1 opens the target's file";
  const auto feature = As<QORISpecObject>(found);
  ASSERT_TRUE(feature);
  // The storage name shows that the feature came from the saved file. The document opened this way
  // is closed by the destructor of TargetPart, which finds it by its id.
  EXPECT_EQ(As<QORILinkableObject>(feature)->GetDocument()->StorageName(), QORUnicodeString(target.path.c_str()));
}

TEST_F(LightAccess, WithoutItsRecordTheAccessHasNoGeometryBodyScopeOrDimension) {
  // The target is still the loaded pad and the diezele is still 12; only the ordinal changes, from
  // 34 to 0. The failures below therefore come from the ordinal and not from an unreachable
  // target.
  const QORIZviAccess_var access = AccessOf(ProxyOf(As<QORILinkableObject>(pad.Spec()).Get(), 12, 0));
  ASSERT_TRUE(access);
  QORGeometry_var geometry;
  int status = -1;
  EXPECT_EQ(access->GetGeometry(geometry, status, 0), E_FAIL);
  EXPECT_EQ(status, QORIZviAccess::NoTarget);
  QORBody_var body;
  EXPECT_EQ(access->GetBody(body, status, 0), E_FAIL);
  EXPECT_EQ(status, QORIZviAccess::NoTarget);
  QORBrpScope* scope = nullptr;
  EXPECT_EQ(access->GetScope(scope), E_FAIL);
  // The dimension interfaces are refused at the query itself: the handle is null, so there is no
  // call whose result could be checked.
  EXPECT_FALSE(As<QORIMfTriDimResult>(access));
  EXPECT_FALSE(As<QORIMfZeroDimResult>(access));
}

// Follows one proxy through three states: in step when made, out of step once the pad changes, and
// in step again after a request in mode 1. Whether the target's document is open serves as the
// sign that a mode loaded it.
TEST_F(LightAccess, AGeometryAskedInModeOneBringsAnUnsynchronizedProxyInStepFirst) {
  TargetPart target("LightAccessUnsynchronized");
  proxy = ProxyOf(target.PadLink().Get());
  const auto object = As<QORIProxyObject>(proxy);
  ASSERT_TRUE(object);
  // Zero means in step, so the result must not be read as a boolean. It becomes 1 after the length
  // goes from 10 to 15 and the part is updated.
  EXPECT_EQ(object->IsSynchronized(), 0);
  target.pad.SetLength(15);
  target.part.Update();
  EXPECT_EQ(object->IsSynchronized(), 1) << "the target changed since";
  // Read before closing, since the checks below look for the document by this id once the part's
  // document is closed.
  const std::string docId = target.part.Document()->GetDocId();
  QORDocumentServices::Close(target.part.Document());

  const QORIZviAccess_var access = AccessOf(proxy);
  ASSERT_TRUE(access);
  QORGeometry_var geometry;
  int status = -1;
  // The result is left unchecked in both modes, because the test concerns the side effects:
  // whether the document gets opened and whether the proxy is brought in step. The mode 0 call has
  // to run first, as mode 1 changes both.
  access->GetGeometry(geometry, status, 0);
  EXPECT_FALSE(QORDocumentServices::FindDocument(docId)) << "mode 0 takes the proxy as it is";
  EXPECT_NE(object->IsSynchronized(), 0);
  access->GetGeometry(geometry, status, 1);
  EXPECT_TRUE(QORDocumentServices::FindDocument(docId));
  EXPECT_EQ(object->IsSynchronized(), 0);
}

TEST_F(LightAccess, TheProxyInterfacesOfALightProxyPassToItAndFindWhatPointsAtIt) {
  // The queries start from the base handle, so the interfaces have to be found on the object
  // itself and not through its static type.
  const QORBaseUnknown_var light(proxy);
  const auto access = As<QORIProxyAccess>(light);
  ASSERT_TRUE(access);
  std::int32_t diezele = 0;
  std::uint32_t ordinal = 0;
  EXPECT_EQ(access->GetDiezele(diezele), S_OK);
  EXPECT_EQ(access->GetOrdinal(ordinal), S_OK);
  EXPECT_EQ(diezele, 12);
  EXPECT_EQ(ordinal, 34u);
  std::int32_t none = 0;
  // With no target and both numbers 0, the proxy has no diezele to give and reports a failure
  // rather than a 0.
  EXPECT_EQ(As<QORIProxyAccess>(ProxyOf(nullptr, 0, 0))->GetDiezele(none), E_FAIL);

  const auto object = As<QORIProxyObject>(light);
  ASSERT_TRUE(object);
  EXPECT_EQ(object->IsTargetLoaded(), S_OK);
  // Without any holder the search still succeeds and gives an empty list, so S_OK alone does not
  // mean that something points at the proxy.
  QORListValQORBaseUnknown_var pointing;
  EXPECT_EQ(object->FindPointingObjects(pointing), S_OK);
  EXPECT_EQ(pointing.Size(), 0);
  // A point becomes the holder by storing the proxy in an attribute. The attribute must be added
  // before its key can be fetched by name, and the key is needed to set the value.
  const QORISpecObject_var holder = part.Point({1, 2, 3}).Spec();
  ASSERT_EQ(holder->AddAttribute("Light", QORAttr::Specobject, QORAttr::Neutral), S_OK);
  ASSERT_EQ(
      As<QORISpecAttrAccess>(holder)->SetSpecObject(As<QORISpecAttrAccess>(holder)->GetAttrKey("Light"), light.Get()),
      S_OK);
  // The same search now finds the point, so the answer follows the attribute's value at the time
  // of the call. The list counts from 1.
  EXPECT_EQ(object->FindPointingObjects(pointing), S_OK);
  ASSERT_EQ(pointing.Size(), 1);
  EXPECT_EQ(As<QORISpecObject>(pointing[1]), holder);
}

TEST(GeomProxyContainer, CreatesAccessesAndAnswersItsPersistencyExits) {
  // The container is made on its own and added to no document, so the persistency exits and the
  // creation of accesses are answered without one.
  QORContainer_var container = QORMake<QORContainer>("QORCtorProxyCont");
  const QORBaseUnknown_var unknown = container;
  const auto exits = As<QORIDocPersistencyExits>(unknown);
  ASSERT_TRUE(exits);
  EXPECT_EQ(exits->AfterLoad(), S_OK);
  EXPECT_EQ(exits->BeforeSave(), S_OK);
  EXPECT_EQ(exits->AfterSave(), S_OK);
  EXPECT_EQ(exits->BeforeClose(), S_OK);
  const auto create = As<QORICreateAccess>(unknown);
  ASSERT_TRUE(create);
  QORIZviAccess_var access;
  // The container's way in answers a null publication with E_FAIL, as the static function does.
  EXPECT_EQ(create->CreateZvrAccessFromPub(QORIPrdPublication_var(), access), E_FAIL);
}

TEST(GeomProxyContainer, AnOpenedPartFindsTheContainersOfItsProxyStructureAgain) {
  const std::string path = (QORTestSupport::TempDir("proxy-structure") / "proxies.part").string();
  {
    // The building part ends with this block, so the checks after it work on a second Part read
    // from the file.
    Workbench::Part part;
    part.Pad(Workbench::Rectangle(40, 30), 10);
    part.Update();
    // The container joins the document before its geometry and B-rep containers are requested.
    // Those two calls complete a second structure beside the part's own, and the save that follows
    // has to carry both.
    const QORContainer_var made = QORDocumentServices::MakeContainer("QORCtorProxyCont", "QORCtorProxyCont");
    ASSERT_EQ(part.Document()->AddContainer(made), S_OK);
    QORIContainer_var geometry, brep;
    ASSERT_EQ(GetGeomProxyGeomCont(As<QORIContainer>(made).Get(), 1, geometry, nullptr), S_OK);
    ASSERT_EQ(GetGeomProxyBRepCont(As<QORIContainer>(made).Get(), 1, brep), S_OK);
    part.Save(path);
  }
  const Workbench::Part opened = Workbench::Part::Open(path);
  const QORDocument_var& document = opened.Document();
  const auto proxies = As<QORIContainer>(document->Container("QORCtorProxyCont"));
  ASSERT_TRUE(proxies);
  QORDocTriContTable* table = nullptr;
  ASSERT_EQ(As<QORIDocTriCont>(document)->GetTriContTable(table), S_OK);
  EXPECT_EQ(table->Size(), 2) << "the part's containers and the proxy structure, registered once read";

  QORIContainer_var specification, geometry, brep;
  // The relatives come in a fixed order: specification, geometry, B-rep. In this structure the
  // proxy container itself takes the place of the specification.
  ASSERT_EQ(As<QORITriContRelatives>(proxies)->GetRelatives(specification, geometry, brep), S_OK);
  EXPECT_TRUE(specification->IsEqual(proxies.Get()));
  EXPECT_TRUE(geometry->GetImpl(0)->IsAKindOf("RZLGeom"));
  EXPECT_TRUE(brep->GetImpl(0)->IsAKindOf("QORMFBRP"));
  // The kind checks above would also hold for the part's own containers, which have the same
  // kinds. Only comparing identities shows that the two structures were not mixed while reading.
  EXPECT_FALSE(geometry->IsEqual(document->Container("RZLGeom").Get())) << "the structure's own, read back";
  EXPECT_FALSE(brep->IsEqual(document->Container("QORMFBRP").Get()));
  QORIContainer_var fromBRep[3];
  // Starts from the B-rep member instead of the proxy container; index 0 is the specification,
  // which must lead back to the same structure.
  ASSERT_EQ(As<QORITriContRelatives>(brep)->GetRelatives(fromBRep[0], fromBRep[1], fromBRep[2]), S_OK);
  EXPECT_TRUE(fromBRep[0]->IsEqual(proxies.Get())) << "each member finds its structure";
  QORIContainer_var part[3];
  // Starts from the part's feature container; index 2 is the B-rep container, here the one the
  // document finds by name.
  ASSERT_EQ(As<QORITriContRelatives>(document->Container("QORPrtCont"))->GetRelatives(part[0], part[1], part[2]), S_OK);
  EXPECT_TRUE(part[2]->IsEqual(document->Container("QORMFBRP").Get())) << "the part keeps its own structure apart";
}

}  // namespace
