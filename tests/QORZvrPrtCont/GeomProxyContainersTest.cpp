// The geometry and B-rep containers of a proxy structure: found among the proxy container's members, made
// there on demand with the settings of the document they stand beside, and registered as a triple.

#include <gtest/gtest.h>

#include "Host/Documents/QORContainerOfContainers.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORInit.h"
#include "Host/Kernel/QORGeoFactoryProtected.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Kivaform/QORZvrPrtCont/QORGeomProxyContainers.h"
#include "Kivaform/QORZvrPrtCont/QORITriContAccess.h"
#include "Kivaform/QORZvrPrtCont/QORITriContRelatives.h"

namespace {

// Each test gets a fresh part document with an empty proxy container beside the document's own
// geometry and B-rep containers. TearDown closes the document even after a failed assertion.
class GeomProxyContainers : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK);
    const auto proxy = QORDocumentServices::MakeContainer("QORCtorProxyCont", "QORCtorProxyCont");
    ASSERT_EQ(document_->AddContainer(proxy), S_OK);
    proxy_ = As<QORIContainer>(proxy);
  }
  void TearDown() override { QORDocumentServices::Close(document_); }

  QORDocument_var document_;
  QORIContainer_var proxy_;
};

TEST_F(GeomProxyContainers, NothingIsFoundOrMadeWithoutTheCreateFlag) {
  QORIContainer_var brep, geometry;
  EXPECT_EQ(GetGeomProxyBRepCont(proxy_.Get(), 0, brep), E_FAIL);
  EXPECT_EQ(GetGeomProxyGeomCont(proxy_.Get(), 0, geometry, nullptr), E_FAIL);
  EXPECT_FALSE(brep);
  EXPECT_FALSE(geometry);
  // Listing by the base interface counts members of any kind, so 0 shows that the failed look-ups
  // added nothing.
  EXPECT_EQ(proxy_->ListMembers("QORBaseUnknown").Size(), 0);
  // A missing host is reported as E_POINTER, apart from the E_FAIL of a container that is not
  // there, and the create flag makes no difference to it.
  EXPECT_EQ(GetGeomProxyBRepCont(nullptr, 1, brep), E_POINTER);
  EXPECT_EQ(GetGeomProxyGeomCont(nullptr, 1, geometry, nullptr), E_POINTER);
}

TEST_F(GeomProxyContainers, TheCreateFlagMakesEachContainerOnceAndTheHostHearsOfIt) {
  int created = 0;
  // Registered on the proxy container before the first creation, so both creations are counted.
  GetDefaultCallbackManager(proxy_->GetImpl(0))
      ->AddCallback(kEvtContainerCreated, nullptr, [&](const char*, QORBaseUnknown*, QORBaseUnknown*) { ++created; });
  QORIContainer_var brep, again, geometry;
  ASSERT_EQ(GetGeomProxyBRepCont(proxy_.Get(), 1, brep), S_OK);
  EXPECT_TRUE(brep->GetImpl(0)->IsAKindOf("QORMFBRP"));
  EXPECT_EQ(GetGeomProxyBRepCont(proxy_.Get(), 1, again), S_OK);
  EXPECT_TRUE(again->IsEqual(brep.Get())) << "found, not made again";
  ASSERT_EQ(GetGeomProxyGeomCont(proxy_.Get(), 1, geometry, nullptr), S_OK);
  EXPECT_TRUE(geometry->GetImpl(0)->IsAKindOf("RZLGeom"));
  // Three calls carry the create flag, but the second finds the B-rep container already there,
  // which leaves two creations.
  EXPECT_EQ(created, 2);
  EXPECT_EQ(proxy_->ListMembers("QORIContainer").Size(), 2);
  EXPECT_FALSE(document_->Container("QORMFBRP")->IsEqual(brep.Get())) << "the document's own stays apart";
}

TEST_F(GeomProxyContainers, AFoundGeometryContainerTakesTheSettingsOfTheLinkedDocument) {
  QORGeoFactory* documents = As<QORIBrpGraphAccess>(document_->Container("QORMFBRP"))->GetGeoFactory();
  // Changed before the proxy's containers exist, so settings taken over at creation would show in
  // the first check below.
  ASSERT_EQ(QORGeoFactoryProtected::SetSettings(*documents, 0.01, 0, 2), S_OK);
  QORIContainer_var brep, geometry;
  ASSERT_EQ(GetGeomProxyBRepCont(proxy_.Get(), 1, brep), S_OK);
  ASSERT_EQ(GetGeomProxyGeomCont(proxy_.Get(), 1, geometry, nullptr), S_OK);
  // The same factory pointer serves all the later checks, so they show the settings changing in
  // place and not a new factory being made.
  QORGeoFactory* own = As<QORIBrpGraphAccess>(brep)->GetGeoFactory();
  EXPECT_DOUBLE_EQ(own->GetResolution(), 0.001) << "no linkable object, no settings taken";

  const QORBaseUnknown_var linkable = document_->Container("QORPrtCont");
  // The container exists by now, so the create flag makes nothing new. Together with the linkable
  // object it lets the found container take the document's settings: resolution 0.01 and scale
  // category 2.
  ASSERT_EQ(GetGeomProxyGeomCont(proxy_.Get(), 1, geometry, linkable.Get()), S_OK);
  EXPECT_DOUBLE_EQ(own->GetResolution(), 0.01);
  EXPECT_EQ(own->GetScaleCategory(), 2);
  ASSERT_EQ(QORGeoFactoryProtected::SetSettings(*documents, 0.001, 0, 1), S_OK);
  // The document is back at 0.001 and the container is found, yet its factory stays at 0.01
  // because the flag is 0.
  ASSERT_EQ(GetGeomProxyGeomCont(proxy_.Get(), 0, geometry, linkable.Get()), S_OK);
  EXPECT_DOUBLE_EQ(own->GetResolution(), 0.01) << "a look-up without the create flag binds nothing";
}

TEST_F(GeomProxyContainers, TheProxyContainerGivesItsTripleOnceBothMembersExist) {
  const auto access = As<QORITriContAccess>(proxy_);
  ASSERT_TRUE(access);
  QORIContainer_var specification, geometry, brep;
  // The triple is given whole or not at all: with no member, or with the B-rep container alone,
  // the call fails.
  EXPECT_EQ(access->GetTriConts(specification, geometry, brep), E_FAIL);
  ASSERT_EQ(GetGeomProxyBRepCont(proxy_.Get(), 1, brep), S_OK);
  EXPECT_EQ(access->GetTriConts(specification, geometry, brep), E_FAIL) << "the geometry container is missing";
  // Kept in a handle of its own, so the triple is later compared with the container that was made
  // and not with its own output.
  QORIContainer_var madeGeometry;
  ASSERT_EQ(GetGeomProxyGeomCont(proxy_.Get(), 1, madeGeometry, nullptr), S_OK);
  ASSERT_EQ(access->GetTriConts(specification, geometry, brep), S_OK);
  // The proxy container itself takes the specification's place in the triple.
  EXPECT_TRUE(specification->IsEqual(proxy_.Get()));
  EXPECT_TRUE(geometry->IsEqual(madeGeometry.Get()));

  // Registered, the structure is found again from its B-rep member.
  ASSERT_EQ(As<QORITriContRelatives>(proxy_)->Register(), S_OK);
  QORIContainer_var foundSpecification, foundGeometry, foundBRep;
  ASSERT_EQ(As<QORITriContRelatives>(brep)->GetRelatives(foundSpecification, foundGeometry, foundBRep), S_OK);
  EXPECT_TRUE(foundSpecification->IsEqual(proxy_.Get()));
  EXPECT_TRUE(foundGeometry->IsEqual(madeGeometry.Get()));
}

}  // namespace
