// The configuration services behind a feature handle and the top data of kernel operators, on features
// made through the start-ups of a part document.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Modeler/Configuration/QORKivoVersionning.h"
#include "Host/Modeler/Configuration/QORZvlAlgoConfigServices.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORGNVersionning.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/MF0GEOM/QORZvrAlgoConfigServices.h"
#include "Support/QORTestRaised.h"
#include "tests/MF0GEOM/ConfigurationFixture.h"

// A kind of feature without any algorithm configuration.
QOR_DECLARE_STARTUPS(ConfigServicesTests, {"UnconfiguredFeature", "", "", "", {}});

namespace {

using QORTestSupport::RaisedBy;

// Lets a test start from a chosen stored state: Write puts raw octets in a feature's configuration
// attribute without going through the services, so they meet whatever it left there.
class ConfigServices : public PartDocumentFixture {
 protected:
  // The assertion inside ends only this helper, so a write that fails is recorded as a failure
  // while the calling test runs on.
  static void Write(const QORISpecObject_var& feature, const _SEQUENCE_octet& value) {
    const auto access = As<QORISpecAttrAccess>(feature);
    ASSERT_EQ(access->SetOctets(access->GetAttrKey(MaAlgorithmConfiguration), value), S_OK);
  }
};

}  // namespace

// The numbers are written out, so the test also pins the value of each status: reordering the
// enumerators breaks it. 7 and -1 lie just outside the range 0 to 6, and both give the error name.
TEST(ConfigStatusNames, EveryStatusHasItsNameAndOtherValuesAnError) {
  const struct {
    int status;
    const char* name;
  } cases[] = {{0, "Invalid"}, {1, "NotDefined"}, {2, "NotAuthorized"}, {3, "NotValuated"}, {4, "Open"},
               {5, "Empty"},   {6, "Valuated"},   {7, "***Error***"},   {-1, "***Error***"}};
  for (const auto& each : cases)
    EXPECT_EQ(QORMfAlgoConfigServices::ConvertStatus(static_cast<QORMfConfigStatus>(each.status)),
              QORUnicodeString(each.name))
        << each.status;
}

// Follows one configuration through its whole round: handed out with a request to store it,
// stored, then read back as valuated with nothing left to store.
TEST_F(ConfigServices, AConfigurationToStoreIsCompletedWithTheRunningLevelsAndStoredSo) {
  const QORISpecObject_var pad = Make(MfFeatureGeom);
  Write(pad, {});  // the catch-up configuration: an old kernel level and nothing else
  Handed handed;
  ASSERT_EQ(QORMfAlgoConfigServices::GetConfiguration(pad, handed.configuration, handed.toStore), S_OK);
  ASSERT_EQ(handed.toStore, 1);
  // The expected levels are asked of the running software instead of being written as numbers, so
  // the test still holds when those levels move on.
  EXPECT_EQ(handed.configuration->GetLevel(QORRZLModificationId), GetTNQRZLLevel());
  EXPECT_EQ(GetGNVersionningLevel(handed.configuration.Get()), GetBestGNVersionningLevel());
  EXPECT_EQ(QORKivoVersionning::GetKivoVersionningLevel(handed.configuration.Get()),
            QORKivoVersionning::GetCurrentKivoVersionningLevel());

  // This must be the very object that GetConfiguration handed out, since another one is refused
  // while a configuration waits to be stored.
  ASSERT_EQ(QORMfAlgoConfigServices::StoreConfiguration(pad, handed.configuration.Get()), S_OK);
  Handed stored;
  // Starts on a value other than the expected one, so that Valuated can come only from the call.
  QORMfConfigStatus status = QORMfConfigInvalid;
  ASSERT_EQ(QORMfAlgoConfigServices::ReadConfigurationInfos(pad, stored.configuration, stored.toStore, status), S_OK);
  EXPECT_EQ(status, QORMfConfigValuated);
  EXPECT_EQ(stored.toStore, 0);
  EXPECT_EQ(stored.configuration->GetLevel(QORRZLModificationId), GetTNQRZLLevel());
  EXPECT_EQ(QORKivoVersionning::GetKivoVersionningLevel(stored.configuration.Get()),
            QORKivoVersionning::GetCurrentKivoVersionningLevel());
}

// The counterpart of the completed configuration: one that is already stored keeps its levels,
// however old, so a feature made at an earlier level is not moved silently to the running one.
TEST_F(ConfigServices, AConfigurationReadBackIsReturnedAsStored) {
  const QORISpecObject_var pad = Make(MfFeatureGeom);
  const auto old = GetRZLSoftwareConfiguration(3);
  // A bare pointer to what the handle above owns; the handle has to stay in scope while the
  // pointer is used.
  QORSoftwareConfiguration* forced = old.Get();
  ASSERT_EQ(QORMfAlgoConfigServices::ForceNewConfiguration(pad, forced), S_OK);
  QORMfConfigStatus status = QORMfConfigInvalid;
  ASSERT_EQ(QORMfAlgoConfigServices::GetConfigurationStatus(pad, status), S_OK);
  EXPECT_EQ(status, QORMfConfigValuated);

  Handed handed;
  ASSERT_EQ(QORMfAlgoConfigServices::GetConfiguration(pad, handed.configuration, handed.toStore), S_OK);
  EXPECT_EQ(handed.toStore, 0);
  // Level 3 was forced and level 3 comes back. The two levels that were never set read as 0 and
  // are not filled in, unlike those of the configuration completed for storage.
  EXPECT_EQ(handed.configuration->GetLevel(QORRZLModificationId), 3);
  EXPECT_EQ(GetGNVersionningLevel(handed.configuration.Get()), 0);
  EXPECT_EQ(QORKivoVersionning::GetKivoVersionningLevel(handed.configuration.Get()), 0);

  // Nothing to write for a configuration read back, whichever object is given.
  const auto other = QORMake<QORSoftwareConfiguration>();
  // With nothing waiting to be stored, an unrelated object is accepted and ignored. The same call
  // gives E_INVALIDARG when GetConfiguration has just answered 1 in toStore.
  EXPECT_EQ(QORMfAlgoConfigServices::StoreConfiguration(pad, other.Get()), S_OK);
  EXPECT_EQ(QORMfAlgoConfigServices::ResetCache(pad), S_OK);
}

// Here a fresh feature, with nothing written to it by the test, already asks for its configuration
// to be stored.
TEST_F(ConfigServices, OnlyTheConfigurationHandedOutIsStored) {
  const QORISpecObject_var pad = Make(MfFeatureGeom);
  Handed handed;
  ASSERT_EQ(QORMfAlgoConfigServices::GetConfiguration(pad, handed.configuration, handed.toStore), S_OK);
  ASSERT_EQ(handed.toStore, 1);
  const auto other = QORMake<QORSoftwareConfiguration>();
  // The object is a valid configuration, so the refusal rests on its not being the one handed out.
  EXPECT_EQ(QORMfAlgoConfigServices::StoreConfiguration(pad, other.Get()), E_INVALIDARG);
  QORMfConfigStatus status = QORMfConfigInvalid;
  QORMfAlgoConfigServices::GetConfigurationStatus(pad, status);
  // The refused call wrote nothing. It did not drop the pending configuration either: the store
  // that follows, with the right object, succeeds.
  EXPECT_EQ(status, QORMfConfigNotValuated);
  EXPECT_EQ(QORMfAlgoConfigServices::StoreConfiguration(pad, handed.configuration.Get()), S_OK);
  QORMfAlgoConfigServices::GetConfigurationStatus(pad, status);
  EXPECT_EQ(status, QORMfConfigValuated);
}

TEST_F(ConfigServices, AForcingThatIsRefusedIsReportedAsSuch) {
  const QORISpecObject_var pad = Make(MfFeatureGeom);
  Write(pad, {0x4E});  // not authorised to keep a configuration
  const auto made = QORMake<QORSoftwareConfiguration>();
  QORSoftwareConfiguration* forced = made.Get();
  // This refusal comes back as a return code, whereas forcing an empty configuration raises an
  // error, as the test of internal failures shows.
  EXPECT_EQ(QORMfAlgoConfigServices::ForceNewConfiguration(pad, forced), E_FAIL);
  Handed handed;
  // S_FALSE is a success code, so a caller that tests only with SUCCEEDED cannot tell this case
  // from S_OK. It has to compare the code itself, or read toStore, which is 0.
  EXPECT_EQ(QORMfAlgoConfigServices::GetConfiguration(pad, handed.configuration, handed.toStore), S_FALSE);
  EXPECT_EQ(handed.toStore, 0);
}

// Two kinds of feature are refused alike, a null handle and a feature whose start-up has no
// configuration. After them comes a null configuration on a feature that does have one.
TEST_F(ConfigServices, FeaturesWithoutConfigurationAreRefused) {
  const QORISpecObject_var plain = Make("UnconfiguredFeature");
  ASSERT_TRUE(plain);
  const auto made = QORMake<QORSoftwareConfiguration>();
  QORSoftwareConfiguration* configuration = made.Get();
  for (const QORISpecObject_var& feature : {plain, QORISpecObject_var()}) {
    EXPECT_EQ(QORMfAlgoConfigServices::CreateConfigurationData(feature), E_INVALIDARG);
    EXPECT_EQ(QORMfAlgoConfigServices::StoreConfiguration(feature, configuration), E_INVALIDARG);
    EXPECT_EQ(QORMfAlgoConfigServices::ForceNewConfiguration(feature, configuration), E_INVALIDARG);
    EXPECT_EQ(QORMfAlgoConfigServices::InitializeConfig(feature), E_INVALIDARG);
    EXPECT_EQ(QORMfAlgoConfigServices::ResetCache(feature), E_INVALIDARG);
    // The configuration is an output: what it held before is let go.
    QORSoftwareConfiguration_var stale = made;
    // Starts at -1 so that the 0 expected below proves that the refused call wrote its output.
    int toStore = -1;
    EXPECT_EQ(QORMfAlgoConfigServices::GetConfiguration(feature, stale, toStore), E_INVALIDARG);
    EXPECT_FALSE(stale);
    EXPECT_EQ(toStore, 0);
  }
  QORMfConfigStatus status = QORMfConfigValuated;
  // The order of these two calls matters: the status enters as Valuated, the null handle leaves it
  // so, and only then does the unconfigured feature turn it to Invalid.
  EXPECT_EQ(QORMfAlgoConfigServices::GetConfigurationStatus(QORISpecObject_var(), status), E_INVALIDARG);
  EXPECT_EQ(status, QORMfConfigValuated);  // untouched for a null handle
  EXPECT_EQ(QORMfAlgoConfigServices::GetConfigurationStatus(plain, status), E_INVALIDARG);
  EXPECT_EQ(status, QORMfConfigInvalid);

  Handed read;
  // Set back because the call before left Invalid here, and the check below would then pass even
  // if the status were never written.
  status = QORMfConfigValuated;
  EXPECT_EQ(QORMfAlgoConfigServices::ReadConfigurationInfos(plain, read.configuration, read.toStore, status),
            E_INVALIDARG);
  EXPECT_EQ(read.toStore, 0);
  EXPECT_EQ(status, QORMfConfigInvalid);

  const QORISpecObject_var pad = Make(MfFeatureGeom);
  QORSoftwareConfiguration* none = nullptr;
  // The feature is acceptable this time, so the refusal can come only from the null configuration.
  EXPECT_EQ(QORMfAlgoConfigServices::StoreConfiguration(pad, nullptr), E_INVALIDARG);
  EXPECT_EQ(QORMfAlgoConfigServices::ForceNewConfiguration(pad, none), E_INVALIDARG);
}

TEST_F(ConfigServices, ThePointerVariantsAcceptOnlyMechanicalFeatures) {
  const QORISpecObject_var pad = Make(MfFeatureGeom);
  const QORISpecObject_var relations = Make("RelationExpCtr");  // configured, but no mechanical feature
  const auto made = QORMake<QORSoftwareConfiguration>();
  // One null pointer and one real object of the wrong kind, so that both the null check and the
  // check of the kind are exercised.
  const QORISpecObject* const refusedObjects[] = {nullptr, relations.Get()};
  for (const QORISpecObject* refused : refusedObjects) {
    EXPECT_EQ(QORZvrAlgoConfigServices::CreateConfigurationData(refused), E_INVALIDARG);
    EXPECT_EQ(QORZvrAlgoConfigServices::StoreConfiguration(refused, made.Get()), E_INVALIDARG);
    Handed handed;
    EXPECT_EQ(QORZvrAlgoConfigServices::GetConfiguration(refused, handed.configuration, handed.toStore), E_INVALIDARG);
    EXPECT_EQ(handed.configuration, nullptr);
    EXPECT_EQ(handed.toStore, 0);
  }
  EXPECT_EQ(QORZvrAlgoConfigServices::StoreConfiguration(pad.Get(), nullptr), E_INVALIDARG);

  // From here the accepted path runs in full: create, get, then store the object that was handed
  // out.
  EXPECT_EQ(QORZvrAlgoConfigServices::CreateConfigurationData(pad.Get()), S_OK);
  Handed handed;
  ASSERT_EQ(QORZvrAlgoConfigServices::GetConfiguration(pad.Get(), handed.configuration, handed.toStore), S_OK);
  EXPECT_EQ(handed.toStore, 1);
  EXPECT_EQ(QORZvrAlgoConfigServices::StoreConfiguration(pad.Get(), handed.configuration.Get()), S_OK);
  QORMfConfigStatus status = QORMfConfigInvalid;
  // The status is read through the handle services although the store went through the pointer
  // variants, which shows that both work on the same stored configuration.
  QORMfAlgoConfigServices::GetConfigurationStatus(pad, status);
  EXPECT_EQ(status, QORMfConfigValuated);
}

// Checks the class, the text, the code and the source position of two errors raised in the same
// implementation file.
TEST_F(ConfigServices, EachInternalFailureIsRaisedFromItsOwnLine) {
  const QORISpecObject_var odd = Make(MfFeatureGeom);
  Write(odd, {0x41});  // one octet that is neither marker
  const QORISpecObject_var fresh = Make(MfFeatureGeom);
  // Built with no content at all, which is what makes the forcing below raise instead of returning
  // a code.
  const auto empty = QORMake<QORSoftwareConfiguration>(nullptr, 0L, 0);
  QORSoftwareConfiguration* forced = empty.Get();
  // The calls are wrapped so that nothing raises while the table is built. They capture by
  // reference, so the features and the pointer above must outlive the loop.
  const struct {
    std::function<void()> call;
    const wchar_t* text;
  } cases[] = {{[&] {
                  QORMfConfigStatus status = QORMfConfigInvalid;
                  QORMfAlgoConfigServices::GetConfigurationStatus(odd, status);
                },
                L"Invalid Sequence Octet"},
               {[&] { QORMfAlgoConfigServices::ForceNewConfiguration(fresh, forced); },
                L"Not Authorized AlgoConfig  - Empty Config"}};
  std::vector<QORRaiseRecord> raises;
  for (const auto& each : cases) {
    // A new recorder for each case, in place before the call, so that it holds the raise of that
    // case alone and the count of 1 is meaningful.
    QORBreadcrumbRecorder recorder;
    const auto raised = RaisedBy(each.call);
    EXPECT_EQ(raised.errorClass, "QORMfErrInternalError");
    EXPECT_EQ(raised.text, each.text);
    // Fatal on purpose: it guards the access to the first raise on the next line, and it ensures
    // that two records exist when their lines are compared after the loop.
    ASSERT_EQ(recorder.Raises().size(), 1u);
    raises.push_back(recorder.Raises()[0]);
  }
  // Both raises share their code and their file, so the line is what tells them apart. Merging
  // them into a common helper that raises for both would break this.
  EXPECT_NE(raises[0].line, raises[1].line);
  for (const auto& raise : raises) {
    EXPECT_EQ(raise.code, 33339);
    EXPECT_NE(raise.file.find("QORMfAlgorithmConfigurationImpl.cpp"), std::string::npos) << raise.file;
  }
}

TEST(TopData, ATopDataIsMadeOnItsConfigurationAndJournal) {
  QORSoftwareConfiguration_var current;
  ASSERT_EQ(QORMfAlgoConfigServices::CreateCurrentConfiguration(current), S_OK);
  ASSERT_TRUE(current);
  EXPECT_EQ(current->GetLevel(QORRZLModificationId), GetTNQRZLLevel());
  EXPECT_EQ(current->GetReferenceCount(), 1) << "the caller's handle holds the only reference";
  QORSoftwareConfiguration* configuration = current.Get();

  auto journal = std::make_unique<QORRZLJournalList>(configuration);
  // Kept to show afterwards that the service used the journal it was given and did not replace it.
  QORRZLJournalList* given = journal.get();
  std::unique_ptr<QORTopData> topData;
  ASSERT_EQ(QORMfAlgoConfigServices::CreateTopData(configuration, journal, topData), S_OK);
  EXPECT_EQ(journal.get(), given);
  ASSERT_NE(topData, nullptr);
  EXPECT_EQ(topData->GetJournal(), given);
  EXPECT_EQ(topData->GetSoftwareConfiguration(), configuration);

  std::unique_ptr<QORRZLJournalList> made;
  std::unique_ptr<QORTopData> other;
  // With an empty journal the service makes one and hands it back through the same argument, so
  // the caller owns it in both cases.
  ASSERT_EQ(QORMfAlgoConfigServices::CreateTopData(configuration, made, other), S_OK);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetParent(), nullptr);
  EXPECT_EQ(made->GetConfiguration(), configuration);
  EXPECT_EQ(other->GetJournal(), made.get());
  // The configuration stays the caller's handle's: the top data and its journal go.
  QORSoftwareConfiguration_var kept;
  // An empty handle goes in the place of the configuration, because the service empties the handle
  // it is given, as the next test shows; passing the caller's own would let the configuration go.
  EXPECT_EQ(QORMfAlgoConfigServices::DeleteTopData(kept, journal, topData), S_OK);
  EXPECT_EQ(journal, nullptr);
  EXPECT_EQ(topData, nullptr);
  EXPECT_EQ(QORMfAlgoConfigServices::DeleteTopData(kept, made, other), S_OK);
  EXPECT_EQ(current->GetReferenceCount(), 1) << "the journals gave back what they held of the configuration";

  std::unique_ptr<QORRZLJournalList> untouched;
  std::unique_ptr<QORTopData> none;
  EXPECT_EQ(QORMfAlgoConfigServices::CreateTopData(nullptr, untouched, none), E_INVALIDARG);
  EXPECT_EQ(untouched, nullptr);
  EXPECT_EQ(none, nullptr);
  // Deleting outputs that are all empty is accepted, so a caller can clean up after a failed
  // creation without testing them first.
  EXPECT_EQ(QORMfAlgoConfigServices::DeleteTopData(kept, untouched, none), S_OK);
}

TEST(TopData, AFreshContextCarriesTheCurrentConfiguration) {
  QORSoftwareConfiguration_var configuration;
  std::unique_ptr<QORRZLJournalList> journal;
  std::unique_ptr<QORTopData> topData;
  ASSERT_EQ(QORMfAlgoConfigServices::CreateTopDataWithCurrentConfiguration(configuration, journal, topData), S_OK);
  ASSERT_TRUE(configuration && journal && topData);
  EXPECT_EQ(topData->GetSoftwareConfiguration(), configuration.Get());
  EXPECT_EQ(topData->GetJournal(), journal.get());
  EXPECT_EQ(GetGNVersionningLevel(configuration.Get()), GetBestGNVersionningLevel());
  // A second handle, needed to read the count once the context's own handle has been emptied.
  const QORSoftwareConfiguration_var watched = configuration;
  // The top data adds no reference of its own, which is why the count is 3 and not 4. After the
  // deletion the caller's and the journal's are gone: 3 - 2 = 1.
  EXPECT_EQ(watched->GetReferenceCount(), 3) << "the caller's, the journal's and this test's";
  EXPECT_EQ(QORMfAlgoConfigServices::DeleteTopData(configuration, journal, topData), S_OK);
  EXPECT_TRUE(!configuration && !journal && !topData);
  EXPECT_EQ(watched->GetReferenceCount(), 1) << "nothing of the context holds the configuration any more";
}

namespace {

// A journal that counts its ends, to see whether a service freed the one it was handed.
class CountedJournal : public QORRZLJournalList {
 public:
  // The counter is held by reference, so it must outlive the journal.
  CountedJournal(QORSoftwareConfiguration* configuration, int& ended)
      : QORRZLJournalList(configuration), ended_(ended) {}
  // Reached through a pointer to the base class, since the outputs own their journal as a
  // QORRZLJournalList.
  ~CountedJournal() override { ++ended_; }

 private:
  int& ended_;
};

}  // namespace

TEST(TopData, AFreshContextFreesWhatItsOutputsHeldBefore) {
  using Create =
      HRESULT (*)(QORSoftwareConfiguration_var&, std::unique_ptr<QORRZLJournalList>&, std::unique_ptr<QORTopData>&);
  // Both entry points have the same signature, so one loop holds them to the same contract.
  const struct {
    const char* entry;
    Create create;
  } entries[] = {{"library", &QORMfAlgoConfigServices::CreateTopDataWithCurrentConfiguration},
                 {"host", &QORZvlAlgoConfigServices::CreateTopDataWithCurrentConfiguration}};
  for (const auto& each : entries) {
    SCOPED_TRACE(each.entry);
    const QORSoftwareConfiguration_var before(new QORSoftwareConfiguration());
    // Declared before the journal, so that on an early return the journal is destroyed first and
    // its destructor still finds the counter.
    int journalsEnded = 0;
    QORSoftwareConfiguration_var configuration = before;
    std::unique_ptr<QORRZLJournalList> journal = std::make_unique<CountedJournal>(before.Get(), journalsEnded);
    auto topData = std::make_unique<QORTopData>(before.Get(), journal.get());
    ASSERT_EQ(before->GetReferenceCount(), 3) << "this test's, the output's and the journal's";

    // All three outputs go in full, as when a caller uses the same variables for a second context.
    ASSERT_EQ(each.create(configuration, journal, topData), S_OK);
    // Exactly 1: 0 would mean that the old journal leaked, 2 that it was freed twice.
    EXPECT_EQ(journalsEnded, 1) << "the journal the outputs held is freed";
    EXPECT_EQ(before->GetReferenceCount(), 1) << "neither the output nor a journal holds the old configuration";
    ASSERT_TRUE(configuration && journal && topData);
    // The old configuration is still held by this test, so its address cannot have been reused and
    // different pointers do mean different objects.
    EXPECT_NE(configuration.Get(), before.Get());
    EXPECT_EQ(journal->GetConfiguration(), configuration.Get());
    EXPECT_EQ(topData->GetJournal(), journal.get());
    EXPECT_EQ(topData->GetSoftwareConfiguration(), configuration.Get());
    EXPECT_EQ(QORMfAlgoConfigServices::DeleteTopData(configuration, journal, topData), S_OK);
  }
}
