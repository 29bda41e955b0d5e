// What a B-rep feature with contract answers to the rest of the modeler beyond itself: the warnings it
// listens to, the reset of its delegate and the attributes its analysis ignores. The feature's own private
// side stands in as an extension of its start-up's type that records what it is asked.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/QORIZviGlobalDispatcher.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfAnalyse/QORZvrParentChildDescriptorAdapter.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrClassicPrivate.h"
#include "Kivaform/QORZvrBrepFtr/QORMfBrepFtrServices.h"
#include "Workbench/Builder/Part.h"

namespace {

/// A delegate whose descriptor ignores the "Label" attribute.
class DelegateStandIn : public QORIZviGeometryAccess, public QORZvrParentChildDescriptorAdapter {
  QOR_CLASS(DelegateStandIn);

 public:
  HRESULT GetContract(QORIZviContract_var&) override { return E_NOTIMPL; }
  HRESULT GetAccessType(int&) override { return E_NOTIMPL; }
  HRESULT GetFeature(QORISpecObject_var&) override { return E_NOTIMPL; }
  HRESULT GetBRepType(int&, int&) override { return E_NOTIMPL; }
  HRESULT GetBRepAccess(QORIBRepAccess_var&) override { return E_NOTIMPL; }
  HRESULT GetResolutionFeature(QORISpecObject_var&) override { return E_NOTIMPL; }
  HRESULT GetCells(const QORIGeometricalElement_var&, QORListValQORBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetCells(QORListValQORBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetDimension(int&) override { return E_NOTIMPL; }
  HRESULT GetUpdateStamp(int&) override { return E_NOTIMPL; }
  HRESULT GetTopologies(const QORIGeometricalElement_var&, QORListValQORBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetTopologies(QORListValQORBaseUnknown_var&) override { return E_NOTIMPL; }
  int IsAnIgnoredAttribute(QORISpecAttrKey_var& key) override { return key && key->GetName() == "Label" ? 1 : 0; }
};

class ClassicPrivateStandIn : public QORIZvrBrepFtrClassicPrivate {
  QOR_CLASS(ClassicPrivateStandIn);

 public:
  int notified = 0;
  int resets = 0;
  QORIZviGeometryAccess_var delegate;
  bool throwOnDelegate = false;

  HRESULT NotifyListenersOnModify() override {
    ++notified;
    return S_OK;
  }
  HRESULT ResetContractsAndDelegate() override {
    ++resets;
    if (throwOnDelegate) QORMake<QORError>()->Throw(__FILE__, __LINE__, 0);
    delegate = {};
    return S_OK;
  }
  HRESULT GetDelegate(QORIZviGeometryAccess_var& out) override {
    if (throwOnDelegate) QORMake<QORError>()->Throw(__FILE__, __LINE__, 0);
    out = delegate;
    return delegate ? S_OK : E_FAIL;
  }
  HRESULT Check(int&) override { return E_NOTIMPL; }
  HRESULT BuildBrepFtrFromSpec() override { return E_NOTIMPL; }
  HRESULT ReleaseSelectorCache() override { return E_NOTIMPL; }
  HRESULT UpdateDelegate() override { return E_NOTIMPL; }
  HRESULT BuildBrepFtrContractFromSpecAndModifyDelegate() override { return E_NOTIMPL; }
  HRESULT GetLabel(QORISpecObject_var&) override { return E_NOTIMPL; }
  HRESULT GetInitialFeature(QORISpecObject_var&) override { return E_NOTIMPL; }
  HRESULT GetResolutionFeature(QORISpecObject_var&) override { return E_NOTIMPL; }
  HRESULT GetResolutionTool(QORISpecObject_var&) override { return E_NOTIMPL; }
  HRESULT GetContractResolutionInfo(int&) override { return E_NOTIMPL; }
  HRESULT GetContractFeatureInfo(int&) override { return E_NOTIMPL; }
  HRESULT SetLabel(QORBaseUnknown_var) override { return E_NOTIMPL; }
  HRESULT SetInitialFeature(QORBaseUnknown_var) override { return E_NOTIMPL; }
  HRESULT SetResolutionFeature(QORBaseUnknown_var) override { return E_NOTIMPL; }
  HRESULT SetResolutionTool(QORBaseUnknown_var) override { return E_NOTIMPL; }
  HRESULT SetContractResolutionInfo(int) override { return E_NOTIMPL; }
  HRESULT SetContractFeatureInfo(int) override { return E_NOTIMPL; }
  HRESULT SetDelegate(QORBaseUnknown_var) override { return E_NOTIMPL; }
  HRESULT GetBrepFtrContract(QORIZviBrepFtrContract_var&) override { return E_NOTIMPL; }
  HRESULT SetBrepFtrContract(QORBaseUnknown_var) override { return E_NOTIMPL; }
  HRESULT GetResolutionContract(QORIZviContract_var&) override { return E_NOTIMPL; }
  HRESULT SetResolutionContract(QORBaseUnknown_var) override { return E_NOTIMPL; }
  HRESULT GetNotifyFlag(std::uint8_t&) override { return E_NOTIMPL; }
  HRESULT SetNotifyFlag(std::uint8_t) override { return E_NOTIMPL; }
};

QOR_REGISTER(DelegateStandIn).Answers<QORIZviGeometryAccess, QORIZvrParentChildDescriptor>();
QOR_REGISTER(ClassicPrivateStandIn).Kind(2).Extends("BRepFtrWithContract").Answers<QORIZvrBrepFtrClassicPrivate>();

struct ContractFeature : ::testing::Test {
  Workbench::Part part;
  QORIContainer_var container = part.PartFeature()->GetFeatContainer();
  QORISpecObject_var feature;
  ClassicPrivateStandIn* priv = nullptr;

  void SetUp() override {
    const QORISpecObject_var startUp =
        FindStartUp("QORISpecObject", "BRepFtrWithContract", "BRepFtrWithContract", container);
    ASSERT_TRUE(startUp);
    feature = startUp->Instanciate(QORUnicodeString(), container, 0);
    ASSERT_TRUE(feature);
    priv = dynamic_cast<ClassicPrivateStandIn*>(As<QORIZvrBrepFtrClassicPrivate>(feature).Get());
    ASSERT_NE(priv, nullptr);
  }
  QORISpecAttrKey_var Key(const char* name) { return As<QORISpecAttrAccess>(feature)->GetAttrKey(name); }
  int Ignored(const char* name) {
    const auto descriptor = As<QORIZvrParentChildDescriptor>(feature);
    EXPECT_TRUE(descriptor);
    QORISpecAttrKey_var key = Key(name);
    return descriptor ? descriptor->IsAnIgnoredAttribute(key) : -1;
  }
};

TEST_F(ContractFeature, OnlyAModificationWarningMakesItNotifyItsListeners) {
  const auto listener = As<QORIZviGlobalListener>(feature);
  ASSERT_TRUE(listener);
  QORZvrWarning modified(3, QORIZviGlobalDispatcher_var());
  QORZvrWarning current(2, QORIZviGlobalDispatcher_var());
  EXPECT_EQ(listener->Warn(&modified), S_OK);
  EXPECT_EQ(priv->notified, 1);
  EXPECT_EQ(listener->Warn(&current), S_OK);
  EXPECT_EQ(listener->Warn(nullptr), S_OK);
  EXPECT_EQ(priv->notified, 1);
}

TEST_F(ContractFeature, ResettingTheDelegateDropsIt) {
  priv->delegate = As<QORIZviGeometryAccess>(QORMake<DelegateStandIn>());
  EXPECT_EQ(QORMfBrepFtrServices::ResetDelegate(feature), S_OK);
  EXPECT_EQ(priv->resets, 1);
  EXPECT_FALSE(priv->delegate);

  // Another feature is left alone; a modeler error becomes a failure.
  EXPECT_EQ(QORMfBrepFtrServices::ResetDelegate(part.PartFeature()), S_OK);
  EXPECT_EQ(QORMfBrepFtrServices::ResetDelegate(QORBaseUnknown_var()), S_OK);
  priv->throwOnDelegate = true;
  EXPECT_EQ(QORMfBrepFtrServices::ResetDelegate(feature), E_FAIL);
}

TEST_F(ContractFeature, ItsAnalysisIgnoresWhatItsDelegateIgnores) {
  EXPECT_EQ(Ignored("Label"), 0) << "no delegate";
  priv->delegate = As<QORIZviGeometryAccess>(QORMake<DelegateStandIn>());
  EXPECT_EQ(Ignored("Label"), 1);
  EXPECT_EQ(Ignored("ResolutionTool"), 0);
  priv->throwOnDelegate = true;
  EXPECT_EQ(Ignored("Label"), 0);
}

}  // namespace
