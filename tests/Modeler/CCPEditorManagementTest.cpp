// The frame's copy-paste record: the object pasted onto, in its container only, and the path of a feature.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Modeler/Services/QORZviServicesAccess.h"
#include "Host/Runtime/QORMetaClass.h"

// Declares the late type the test features are made of and asks the copy-paste record for paths in
// two ways: by the paste target set beforehand, and by a feature together with an interface name.
// The target is set through a static call, so it is shared by all management objects and has to be
// cleared between tests. The delegate type further down lets a feature answer an interface it does
// not have itself.
QOR_DECLARE_LATE_TYPES(CCPEditorManagementTest, {"PasteRecordBody", "QORSpecObject"});

namespace {

// An interface that features of the test do not answer themselves, and a delegate that answers it for them.
class ITestPasteShown : public virtual QORBaseUnknown {
  QOR_INTERFACE(ITestPasteShown);
};

class TestPasteShown : public ITestPasteShown {
  QOR_CLASS(TestPasteShown);
};

QOR_REGISTER(TestPasteShown).Answers<ITestPasteShown>();

struct PasteRecord : ::testing::Test {
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  QORFeatCont_var other = QORMake<QORFeatCont>("QORFeatCont");
  QORSpecObject_var body = container->CreateFeature(QORLateType::Intern("PasteRecordBody"));
  QORIZviCCPEditorManagement_var management;
  void SetUp() override { ASSERT_EQ(QORZviServicesAccess::CreateZviCCPEditorManagement(management), S_OK); }
  ~PasteRecord() override {
    // The target goes before the containers close, since its path leads to a feature of one of
    // them. Left set, it would also break the first check of the target test, which expects no
    // path yet.
    QORZviCCPEditorManagement::SetPasteTarget(nullptr, QORZviCCPNoPosition);
    container->Close();
    other->Close();
  }
  QORIContainer_var Of(const QORFeatCont_var& features) { return As<QORIContainer>(features); }
};

TEST_F(PasteRecord, TheTargetIsGivenWithItsPositionForAPasteIntoItsContainerOnly) {
  int position = -1;
  QORISpecObject_var feature;
  EXPECT_FALSE(management->GetPath(1, "", Of(container), position, feature));

  const auto path = QORMake<QORPathElement>(body.Get());
  QORZviCCPEditorManagement::SetPasteTarget(path.Get(), QORZviCCPInside);
  const QORPathElement_var given = management->GetPath(1, "", Of(container), position, feature);
  ASSERT_TRUE(given);
  // The caller gets a path of its own, equal to the one that was set but a different object.
  EXPECT_NE(given.Get(), path.Get());
  EXPECT_TRUE(given->IsSamePath(*path));
  EXPECT_EQ(position, QORZviCCPInside);
  EXPECT_EQ(feature, As<QORISpecObject>(body));
  // With code 1 the container decides: the other container gets no path for the same target. With
  // code 3 even a null container is given one.
  EXPECT_FALSE(management->GetPath(1, "", Of(other), position, feature));
  EXPECT_TRUE(management->GetPath(3, "", QORIContainer_var(), position, feature));
}

TEST_F(PasteRecord, AFeaturesPathEndsAtItWhenItAnswersTheInterfaceAsked) {
  int position = 0;
  QORISpecObject_var feature = As<QORISpecObject>(body);
  const QORPathElement_var path =
      management->GetPath(QORIZviCCPEditorManagement::kPathOfFeature, "QORISpecObject", {}, position, feature);
  ASSERT_TRUE(path);
  // The path handed out ends at the feature asked about, compared by identity and not by interface
  // handle.
  EXPECT_EQ(path->GetLeaf()->Identity(), body->Identity());
  EXPECT_FALSE(management->GetPath(QORIZviCCPEditorManagement::kPathOfFeature, "QORICutAndPastableModelFennExt", {},
                                   position, feature));
}

TEST_F(PasteRecord, AFeaturesPathThatADelegateAnswersForKeepsTheFeaturesCountAndTheDelegatesCount) {
  const auto delegate = QORMake<TestPasteShown>();
  ASSERT_EQ(body->AddDelegatedInterface(delegate.Get()), 0);
  // Both counts are read after the delegate is attached, so any reference the attaching takes is
  // already in the baseline.
  const std::int32_t bodyCount = body->GetReferenceCount();
  const std::int32_t delegateCount = delegate->GetReferenceCount();
  {
    // The inner block releases the path and the feature handle before the counts are compared;
    // while they live they could hold references of their own.
    int position = 0;
    QORISpecObject_var feature = As<QORISpecObject>(body);
    const QORPathElement_var path =
        management->GetPath(QORIZviCCPEditorManagement::kPathOfFeature, "ITestPasteShown", {}, position, feature);
    ASSERT_TRUE(path) << "the delegate's answer is the feature's";
    EXPECT_EQ(path->GetLeaf()->Identity(), body->Identity());
  }
  EXPECT_EQ(body->GetReferenceCount(), bodyCount);
  EXPECT_EQ(delegate->GetReferenceCount(), delegateCount);
  EXPECT_EQ(body->RemoveDelegatedInterface(delegate.Get(), 0), 0);
}

}  // namespace
