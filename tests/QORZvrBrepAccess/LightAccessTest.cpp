// Light accesses to the published results of a workbench part, made from its publications: what the proxy
// of a publication gives of its target, and what the access answers while the proxies' containers are
// out of reach.

#include <gtest/gtest.h>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocPersistencyExits.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORIProxyObject.h"
#include "Host/Modeler/QORIMfDimResults.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Visualization/QORNotification.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrAccess.h"
#include "Workbench/Builder/Part.h"

namespace {

/// A light proxy of a target in the part's document, standing in for the host's own: it knows whether the
/// target is loaded and in step, and counts its synchronisations.
class LightProxy : public QORIProxyObject, public QORIProxyAccess, public QORILinkableObject {
  QOR_CLASS(LightProxy);

 public:
  using QORIProxyObject::IID;
  using QORIProxyObject::InterfaceName;
  HRESULT IsSynchronized() override { return synchronized ? 0 : 1; }
  HRESULT Synchronize() override {
    ++synchronizations;
    synchronized = true;
    return S_OK;
  }
  HRESULT IsTargetLoaded() override { return loaded ? S_OK : E_FAIL; }
  HRESULT GetTarget(const QORIID&, QORBaseUnknown_var& found, int mode) override {
    if (mode == 1) loaded = true;
    if (!loaded || !target) return E_FAIL;
    found = target;
    return S_OK;
  }
  HRESULT FindPointingObjects(QORListValQORBaseUnknown_var&) override { return S_OK; }
  HRESULT GetDiezele(std::int32_t& value) override {
    value = diezele;
    return diezele < 1 ? E_FAIL : S_OK;
  }
  HRESULT Reserved() override { return S_OK; }
  HRESULT GetOrdinal(std::uint32_t& value) override {
    value = ordinal;
    return S_OK;
  }
  QORHandle<QORDocument> GetDocument() override { return document; }
  QORHandle<QORContainer> GetContainer() override { return {}; }

  QORBaseUnknown_var target;
  QORHandle<QORDocument> document;
  bool loaded = true;
  bool synchronized = true;
  int synchronizations = 0;
  std::int32_t diezele = 0;
  std::uint32_t ordinal = 0;
};

}  // namespace

QOR_REGISTER(LightProxy).Answers<QORIProxyObject, QORIProxyAccess, QORILinkableObject>();

namespace {

class LightAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    part.Update();
    publications = As<QORIPrdPublications>(QORZvrGetProductsFromPart(As<QORIPrtPart>(part.PartFeature())));
    ASSERT_TRUE(publications);
    proxy = QORMake<LightProxy>();
    proxy->target = QORBaseUnknown_var(pad.Spec().Get());
    proxy->document = part.Document();
    proxy->diezele = 12;
    proxy->ordinal = 34;
  }
  QORIZviAccess_var AccessOf(const QORBaseUnknown_var& published) {
    publications->Publish(L"Published", published);
    QORIZviAccess_var access;
    EXPECT_EQ(QORZvrCreateAccess::CreateZvrAccessFromPub(publications->GetPublication(L"Published"), access), S_OK);
    return access;
  }

  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  QORIPrdPublications_var publications;
  QORHandle<LightProxy> proxy;
};

TEST_F(LightAccess, OnlyAPublicationThatKeepsAProxyGivesAnAccess) {
  EXPECT_FALSE(AccessOf(QORBaseUnknown_var(pad.Spec().Get()))) << "the feature itself is loaded: no light access";
  const QORIZviAccess_var access = AccessOf(QORBaseUnknown_var(proxy.Get()));
  ASSERT_TRUE(access);
  EXPECT_EQ(access->GetPublication()->GetName(), QORUnicodeString(L"Published"));
  std::int32_t diezele = 0;
  EXPECT_EQ(access->GetDiezele(diezele), S_OK);
  EXPECT_EQ(diezele, 12);
  EXPECT_EQ(dynamic_cast<QORZvrAccess*>(access->GetImpl(0))->GetOrdinal(), 34u);
  EXPECT_EQ(As<QORILinkableObject>(access)->GetDocument(), part.Document());
  EXPECT_EQ(access->GetReserved1(), E_FAIL);

  QORIZviAccess_var none;
  EXPECT_EQ(QORZvrCreateAccess::CreateZvrAccessFromPub(QORIPrdPublication_var(), none), E_FAIL);
  EXPECT_EQ(QORZvrCreateAccess::CreateZvrAccessFromPub(QORIPrdContextInput_var(), none), E_FAIL);
  QORIZviAccess_var held = access;
  EXPECT_EQ(QORZvrCreateAccess::CreateZvrAccessFromPub(QORIPrdContextInput_var(), held), S_OK);
}

TEST_F(LightAccess, TheTargetIsGivenAsItIsAndItsStatusSaysWhatItIsNot) {
  const QORIZviAccess_var access = AccessOf(QORBaseUnknown_var(proxy.Get()));
  ASSERT_TRUE(access);
  QORISpecObject_var spec;
  int status = -1;
  EXPECT_EQ(access->GetSpecTarget(spec, status, 0), S_OK);
  EXPECT_EQ(spec, pad.Spec());

  proxy->loaded = false;
  QORBaseUnknown_var target;
  EXPECT_EQ(access->GetTarget(target, status, 0), E_FAIL);
  EXPECT_EQ(status, QORIZviAccess::NoTarget);
  EXPECT_EQ(access->GetTarget(target, status, 1), S_OK) << "mode 1 loads the target";

  proxy->target = QORBaseUnknown_var(QORMake<QORNotification>().Get());
  QORILinkableObject_var linkable;
  status = -1;
  EXPECT_EQ(access->GetLinkableTarget(linkable, status, 0), S_OK);
  EXPECT_EQ(status, QORIZviAccess::NotLinkable);
  proxy->target = QORBaseUnknown_var(part.Document()->Container("QORPrtCont").Get());
  EXPECT_EQ(access->GetSpecTarget(spec, status, 0), S_OK);
  EXPECT_EQ(status, QORIZviAccess::NotASpecification);
  proxy->target = {};
  EXPECT_EQ(access->GetSpecTarget(spec, status, 0), E_FAIL);
  EXPECT_EQ(status, QORIZviAccess::NoTarget);
}

TEST_F(LightAccess, WithoutItsRecordTheAccessHasNoGeometryBodyScopeOrDimension) {
  proxy->ordinal = 0;
  const QORIZviAccess_var access = AccessOf(QORBaseUnknown_var(proxy.Get()));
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
  EXPECT_FALSE(As<QORIMfTriDimResult>(access));
  EXPECT_FALSE(As<QORIMfZeroDimResult>(access));
}

TEST_F(LightAccess, AGeometryAskedInModeOneBringsAnUnsynchronizedProxyInStepFirst) {
  const QORIZviAccess_var access = AccessOf(QORBaseUnknown_var(proxy.Get()));
  ASSERT_TRUE(access);
  proxy->synchronized = false;
  proxy->loaded = false;
  QORGeometry_var geometry;
  int status = -1;
  access->GetGeometry(geometry, status, 0);
  EXPECT_EQ(proxy->synchronizations, 0) << "mode 0 takes the proxy as it is";
  access->GetGeometry(geometry, status, 1);
  EXPECT_EQ(proxy->synchronizations, 1);
  EXPECT_TRUE(proxy->loaded);
}

TEST(GeomProxyContainer, CreatesAccessesAndAnswersItsPersistencyExits) {
  QORContainer_var container = QORMake<QORContainer>("QORCtorProxyCont");
  const QORBaseUnknown_var unknown(container.Get());
  const auto exits = As<QORIDocPersistencyExits>(unknown);
  ASSERT_TRUE(exits);
  EXPECT_EQ(exits->AfterLoad(), S_OK);
  EXPECT_EQ(exits->BeforeSave(), S_OK);
  EXPECT_EQ(exits->AfterSave(), S_OK);
  EXPECT_EQ(exits->BeforeClose(), S_OK);
  const auto create = As<QORICreateAccess>(unknown);
  ASSERT_TRUE(create);
  QORIZviAccess_var access;
  EXPECT_EQ(create->CreateZvrAccessFromPub(QORIPrdPublication_var(), access), E_FAIL);
}

}  // namespace
