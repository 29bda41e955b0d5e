// What a B-rep feature with contract answers to the rest of the modeler beyond itself: the warnings it
// listens to, the reset of its delegate and the attributes its analysis ignores, on a feature made from its
// start-up without a definition.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Delegation/QORIZviDelegateDispatcher.h"
#include "Host/Modeler/Delegation/QORIZviDelegateListener.h"
#include "Host/Modeler/Update/QORIZviGlobalDispatcher.h"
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

/// A delegate listener that counts the modifications it is told of.
class ListenerStandIn : public QORIZviDelegateListener {
  QOR_CLASS(ListenerStandIn);

 public:
  int modified = 0;
  HRESULT OnDelegateRemove() override { return S_OK; }
  HRESULT OnDelegateModify() override {
    ++modified;
    return S_OK;
  }
  HRESULT OnDelegateUpdate() override { return S_OK; }
};

QOR_REGISTER(DelegateStandIn).Answers<QORIZviGeometryAccess, QORIZvrParentChildDescriptor>();
QOR_REGISTER(ListenerStandIn).Answers<QORIZviDelegateListener>();

struct ContractFeature : ::testing::Test {
  Workbench::Part part;
  QORIContainer_var container = part.PartFeature()->GetFeatContainer();
  QORISpecObject_var feature;
  QORIZvrBrepFtrClassicPrivate_var priv;

  void SetUp() override {
    const QORISpecObject_var startUp =
        FindStartUp("QORISpecObject", "BRepFtrWithContract", "BRepFtrWithContract", container);
    ASSERT_TRUE(startUp);
    feature = startUp->Instanciate(QORUnicodeString(), container, 0);
    ASSERT_TRUE(feature);
    priv = As<QORIZvrBrepFtrClassicPrivate>(feature);
    ASSERT_TRUE(priv);
  }
  QORISpecAttrKey_var Key(const char* name) { return As<QORISpecAttrAccess>(feature)->GetAttrKey(name); }
  /// The delegate the feature holds; none when it cannot be rebuilt from its (empty) definition.
  QORIZviGeometryAccess_var Delegate() {
    QORIZviGeometryAccess_var delegate;
    priv->GetDelegate(delegate);
    return delegate;
  }
  int Ignored(const char* name) {
    const auto descriptor = As<QORIZvrParentChildDescriptor>(feature);
    EXPECT_TRUE(descriptor);
    QORISpecAttrKey_var key = Key(name);
    return descriptor ? descriptor->IsAnIgnoredAttribute(key) : -1;
  }
};

TEST_F(ContractFeature, OnlyAModificationWarningMakesItNotifyItsListeners) {
  // Without a definition the feature has no delegate: the listener waits with the feature and is told.
  const auto waiting = QORMake<ListenerStandIn>();
  ASSERT_EQ(As<QORIZviDelegateDispatcher>(feature)->AddDelegateListener(waiting), S_OK);
  const auto listener = As<QORIZviGlobalListener>(feature);
  ASSERT_TRUE(listener);
  QORZvrWarning modified(3, QORIZviGlobalDispatcher_var());
  QORZvrWarning current(2, QORIZviGlobalDispatcher_var());
  EXPECT_EQ(listener->Warn(&modified), S_OK);
  EXPECT_EQ(waiting->modified, 1);
  EXPECT_EQ(listener->Warn(&current), S_OK);
  EXPECT_EQ(listener->Warn(nullptr), S_OK);
  EXPECT_EQ(waiting->modified, 1);
}

TEST_F(ContractFeature, ResettingTheDelegateDropsIt) {
  priv->SetDelegate(QORMake<DelegateStandIn>());
  ASSERT_TRUE(Delegate());
  EXPECT_EQ(QORMfBrepFtrServices::ResetDelegate(feature), S_OK);
  EXPECT_FALSE(Delegate());

  // Another feature is left alone.
  EXPECT_EQ(QORMfBrepFtrServices::ResetDelegate(part.PartFeature()), S_OK);
  EXPECT_EQ(QORMfBrepFtrServices::ResetDelegate(QORBaseUnknown_var()), S_OK);
}

TEST_F(ContractFeature, ItsAnalysisIgnoresWhatItsDelegateIgnores) {
  EXPECT_EQ(Ignored("Label"), 0) << "no delegate";
  priv->SetDelegate(QORMake<DelegateStandIn>());
  EXPECT_EQ(Ignored("Label"), 1);
  EXPECT_EQ(Ignored("ResolutionTool"), 0);
}

}  // namespace
