// The algorithm configurations of a part: cached while handed out, stored as features of the part,
// replaced and removed by kind.

#include <gtest/gtest.h>

#include <filesystem>

#include "Host/Runtime/QORBreadcrumb.h"
#include "PartAlgoConfigsFixture.h"
#include "tests/Support/QORTestFiles.h"

namespace {

TEST_F(PartConfigs, HandsOutTheCachedConfigurationUntilItIsStored) {
  const int before = Stored();
  QORSoftwareConfiguration_var first, second;
  ASSERT_EQ(configs_->GetConfig(&kTestKind, first), S_OK);
  ASSERT_EQ(configs_->GetConfig(&kTestKind, second), S_OK);
  EXPECT_EQ(first.Get(), second.Get());
  EXPECT_EQ(first->GetReferenceCount(), 3) << "the cache holds one reference, each handle one";
  EXPECT_EQ(configs_->IsConfigStored(&kTestKind), S_FALSE);

  first->ForceModification(4242, 3);
  ASSERT_EQ(configs_->StoreConfig(&kTestKind), S_OK);
  EXPECT_EQ(Stored(), before + 1);
  EXPECT_EQ(configs_->IsConfigStored(&kTestKind), S_OK);
  EXPECT_EQ(configs_->StoreConfig(&kTestKind), S_FALSE);
  EXPECT_EQ(Stored(), before + 1);

  QORSoftwareConfiguration_var rebuilt;
  ASSERT_EQ(configs_->GetConfig(&kTestKind, rebuilt), S_OK);
  EXPECT_NE(rebuilt.Get(), first.Get());
  EXPECT_EQ(rebuilt->Stream(0), first->Stream(0));
  EXPECT_EQ(rebuilt->GetLevel(4242), 3);
}

TEST_F(PartConfigs, RefusesMissingIdsAndStoresNothingThatWasNotHandedOut) {
  const GUID null{};
  QORSoftwareConfiguration_var handed;
  EXPECT_EQ(configs_->GetConfig(nullptr, handed), E_INVALIDARG);
  EXPECT_EQ(configs_->GetConfig(&null, handed), E_INVALIDARG);
  EXPECT_FALSE(handed);

  QORBreadcrumbRecorder recorder;
  const int before = Stored();
  EXPECT_EQ(configs_->StoreConfig(&null), E_FAIL);
  EXPECT_EQ(configs_->StoreConfig(&kTestKind), E_FAIL);
  EXPECT_EQ(recorder.Codes(), (std::vector<int>{100, 200}));
  EXPECT_TRUE(recorder.Has(200, "QORMfPartAlgoConfigs::StoreConfig"));
  EXPECT_EQ(Stored(), before);
}

TEST_F(PartConfigs, ReplacesOnlyAStoredKind) {
  const auto given = WithLevel(4242, 1);
  EXPECT_EQ(configs_->ReplaceConfig(&kTestKind, given.Get()), S_FALSE);
  EXPECT_EQ(configs_->ReplaceConfig(&kTestKind, nullptr), E_INVALIDARG);
  {
    QORSoftwareConfiguration_var handed;
    ASSERT_EQ(configs_->GetConfig(&kTestKind, handed), S_OK);
    EXPECT_NE(handed.Get(), given.Get()) << "a refused replacement is not cached";
    ASSERT_EQ(configs_->StoreConfig(&kTestKind), S_OK);
  }
  const int stored = Stored();
  ASSERT_EQ(configs_->ReplaceConfig(&kTestKind, given.Get()), S_OK);
  EXPECT_EQ(Stored(), stored);
  QORSoftwareConfiguration_var read;
  ASSERT_EQ(configs_->GetConfig(&kTestKind, read), S_OK);
  EXPECT_EQ(read->GetLevel(4242), 1);
}

TEST_F(PartConfigs, RemovingACachedKindDropsTheCacheOnly) {
  QORSoftwareConfiguration_var first;
  ASSERT_EQ(configs_->GetConfig(&kTestKind, first), S_OK);
  EXPECT_EQ(configs_->RemoveConfig(&kTestKind), S_FALSE);
  QORSoftwareConfiguration_var second;
  ASSERT_EQ(configs_->GetConfig(&kTestKind, second), S_OK);
  EXPECT_NE(first.Get(), second.Get());

  ASSERT_EQ(configs_->StoreConfig(&kTestKind), S_OK);
  EXPECT_EQ(configs_->RemoveConfig(&kTestKind), S_OK);
  EXPECT_EQ(configs_->IsConfigStored(&kTestKind), S_FALSE);
}

TEST_F(PartConfigs, LooksUpTheLastFeatureOfAKindAndRemovesTheFirst) {
  const auto older = WithLevel(4242, 1), newer = WithLevel(4242, 2);
  AppendFeature(TextOf(kTestKind), older.Get());
  AppendFeature(TextOf(kTestKind), newer.Get());
  {
    QORSoftwareConfiguration_var read;
    ASSERT_EQ(configs_->GetConfig(&kTestKind, read), S_OK);
    EXPECT_EQ(read->GetLevel(4242), 2);
  }
  const int before = Stored();
  ASSERT_EQ(configs_->RemoveConfig(&kTestKind), S_OK);
  EXPECT_EQ(Stored(), before - 1);
  EXPECT_EQ(configs_->IsConfigStored(&kTestKind), S_OK);
  QORSoftwareConfiguration_var read;
  ASSERT_EQ(configs_->GetConfig(&kTestKind, read), S_OK);
  EXPECT_EQ(read->GetLevel(4242), 2);
}

TEST_F(PartConfigs, MatchesLegacyIdsAndIgnoresFeaturesWithoutIdOrStream) {
  AppendFeature("", WithLevel(4242, 5).Get());
  EXPECT_EQ(configs_->IsConfigStored(&kTestKind), S_FALSE);
  AppendFeature(TextOf(kTestKind), nullptr);
  EXPECT_EQ(configs_->IsConfigStored(&kTestKind), S_FALSE);
  {
    // An unreadable stored configuration gives a new one.
    QORSoftwareConfiguration_var read;
    ASSERT_EQ(configs_->GetConfig(&kTestKind, read), S_OK);
    EXPECT_EQ(read->GetLevel(4242), -1);
  }

  configs_->RemoveConfig(&IID_VISU_3D_SOFT_CONFIGURATION);
  AppendFeature("64e47565_536a4e1a_bda87890_c815a87", WithLevel(4242, 9).Get());
  EXPECT_EQ(configs_->IsConfigStored(&IID_VISU_3D_SOFT_CONFIGURATION), S_OK);
  const auto retrieved = QORZvlVisu3DAlgoConfig::RetrieveConfigOnPart(part_);
  ASSERT_TRUE(retrieved);
  EXPECT_EQ(retrieved->GetLevel(4242), 9);
}

TEST_F(PartConfigs, AStoredConfigurationSurvivesSaveAndOpen) {
  {
    QORSoftwareConfiguration_var handed;
    ASSERT_EQ(configs_->GetConfig(&kTestKind, handed), S_OK);
    handed->ForceModification(4242, 6);
    ASSERT_EQ(configs_->StoreConfig(&kTestKind), S_OK);
  }
  const auto path = QORTestSupport::TempDir("part-algo-configs") / "configs.part";
  const QORUnicodeString name(path.string().c_str());
  QORDocumentServices::SaveAs(document_, name);
  part_ = nullptr;
  configs_ = nullptr;
  QORDocumentServices::Close(document_);
  document_ = QORDocumentServices::Open(name);
  ASSERT_TRUE(document_);

  const auto reopened = As<QORIPrtContainer>(Container())->GetPart();
  ASSERT_TRUE(reopened);
  const auto configs = As<QORIZviPartAlgoConfigs>(reopened);
  ASSERT_EQ(configs->IsConfigStored(&kTestKind), S_OK);
  QORSoftwareConfiguration_var read;
  ASSERT_EQ(configs->GetConfig(&kTestKind, read), S_OK);
  EXPECT_EQ(read->GetLevel(4242), 6);
}

}  // namespace
