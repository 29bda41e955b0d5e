// The start-ups factory of a feature container, and the algorithm configuration that a feature keeps in
// its attribute, through a build, a save and an open.

#include <gtest/gtest.h>

#include <filesystem>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/Configuration/QORIAlgorithmConfiguration.h"
#include "Host/Modeler/StartUps/QORIMechanicalStartUpsFactory.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "tests/MF0GEOM/ConfigurationFixture.h"

// A kind of feature that keeps a configuration, declared without the attribute.
QOR_DECLARE_STARTUPS(ConfigurationTests, {"RelationExpCtr", "", "", "", {}});

namespace {

// Helpers to look at the configuration attribute from both ends: Status reads it as the interface
// classifies it, and Write puts raw octets in it, past the interface, to produce states that a
// normal build would not leave.
class Configurations : public PartDocumentFixture {
 protected:
  static QORMfConfigStatus Status(const QORIAlgorithmConfiguration_var& configuration) {
    // The start value is one that no test expects, so a call that succeeds without writing its
    // output is noticed.
    QORMfConfigStatus status = QORMfConfigInvalid;
    EXPECT_EQ(configuration->GetConfigurationStatus(status), S_OK);
    return status;
  }
  static void Write(const QORISpecObject_var& feature, const _SEQUENCE_octet& value) {
    const auto access = As<QORISpecAttrAccess>(feature);
    // A fatal assertion leaves only this helper, not the test that called it; the test goes on
    // with the failure recorded.
    ASSERT_EQ(access->SetOctets(access->GetAttrKey(MaAlgorithmConfiguration), value), S_OK);
  }
};

}  // namespace

TEST_F(Configurations, TheStartUpsAreFoundByTypeAndTheWireframeGeometriesMadeOnce) {
  const auto factory = As<QORIMechanicalStartUpsFactory>(Container());
  ASSERT_TRUE(factory);
  EXPECT_TRUE(factory->GetGeomEltStartUp(Container()));
  // Asking repeatedly must give the same start-up, not a new one each time. The two names for the
  // geometrical element lead to one object as well.
  EXPECT_TRUE(factory->GetGeomEltOfStartUp(Container()) == factory->GetGeomEltStartUp(Container()));
  EXPECT_TRUE(factory->GetSolidGeomStartUp(Container()) == factory->GetSolidGeomStartUp(Container()));
  EXPECT_EQ(factory->GetSolidGeomStartUp(Container())->GetType(), QORString(MfSolidGeom));
  // A null container gives a null start-up rather than an exception.
  EXPECT_FALSE(factory->GetGeom3DWFStartUp(QORIContainer_var()));
  const QORISpecObject_var openBody = factory->GetOpenBodyStartUp(Container());
  ASSERT_TRUE(openBody);
  EXPECT_EQ(openBody->GetType(), QORString("WFSTool"));

  const QORISpecObject_var line = factory->GetLineGeomStartUp(Container());
  ASSERT_TRUE(line);
  EXPECT_EQ(line->GetType(), QORString(MfLineGeom));
  EXPECT_TRUE(line->IsSubTypeOf(MfGeom3DWF));
  // The second request must find the line start-up made by the first. The point one is a separate
  // object although both are wireframe geometries.
  EXPECT_TRUE(factory->GetLineGeomStartUp(Container()) == line);
  EXPECT_FALSE(factory->GetPointGeomStartUp(Container()) == line);
}

// Three states without any content are kept apart: no attribute at all is NotDefined, an attribute
// never written is NotValuated, and one written with zero octets is Empty. One octet is read as a
// mark, while the three octets of the last case count as a stored configuration.
TEST_F(Configurations, TheAttributeReadsAsAStatus) {
  const QORISpecObject_var pad = Make(MfFeatureGeom);
  const auto configuration = As<QORIAlgorithmConfiguration>(pad);
  ASSERT_TRUE(configuration);
  EXPECT_EQ(Status(As<QORIAlgorithmConfiguration>(Make("RelationExpCtr"))), QORMfConfigNotDefined);
  EXPECT_EQ(Status(configuration), QORMfConfigNotValuated);
  const struct {
    _SEQUENCE_octet value;
    QORMfConfigStatus status;
  } cases[] = {{{}, QORMfConfigEmpty},
               {{0x4E}, QORMfConfigNotAuthorized},
               {{0x4F}, QORMfConfigOpen},
               {{1, 2, 3}, QORMfConfigValuated}};
  for (const auto& each : cases) {
    Write(pad, each.value);
    EXPECT_EQ(Status(configuration), each.status) << each.value.size();
  }
  Write(pad, {0x41});
  QORMfConfigStatus status = QORMfConfigOpen;
  // A single octet that is neither of the two known marks is not taken for a configuration:
  // reading it throws.
  EXPECT_THROW(configuration->GetConfigurationStatus(status), QORThrown);
}

// The build still gets a configuration object, never a null one, but it is empty and toStore is 0.
// Storing and creating data both fail, as there is no attribute to write to.
TEST_F(Configurations, AFeatureWithoutTheAttributeBuildsClosedAndStoresNothing) {
  const auto configuration = As<QORIAlgorithmConfiguration>(Make("RelationExpCtr"));
  Handed handed;
  EXPECT_EQ(configuration->GetConfiguration(handed.configuration, handed.toStore), S_OK);
  ASSERT_NE(handed.configuration, nullptr);
  EXPECT_EQ(handed.configuration->IsEmpty(), 1);
  EXPECT_EQ(handed.toStore, 0);
  EXPECT_EQ(configuration->StoreConfiguration(), E_FAIL);
  EXPECT_EQ(configuration->CreateConfigurationData(), E_FAIL);
}

// Follows the life of a cached configuration: the first request makes it, later ones share it, and
// storing writes it and lets it go. The order of the steps matters, because the reference counts
// depend on who holds it at that moment.
TEST_F(Configurations, ANewFeatureStoresTheCurrentConfigurationOfItsFirstBuild) {
  const auto configuration = As<QORIAlgorithmConfiguration>(Make(MfFeatureGeom));
  ASSERT_EQ(configuration->CreateConfigurationData(), S_OK);
  Handed first, second;
  ASSERT_EQ(configuration->GetConfiguration(first.configuration, first.toStore), S_OK);
  EXPECT_EQ(first.toStore, 1);
  EXPECT_EQ(first.configuration->GetLevel(QORRZLModificationId), QORRZLCurrentLevel);
  ASSERT_EQ(configuration->GetConfiguration(second.configuration, second.toStore), S_OK);
  EXPECT_EQ(second.configuration, first.configuration);
  // First, second and the cache hold one object, which makes 3. After the store only the two
  // handed out remain, so the count falls to 2.
  EXPECT_EQ(first.configuration->GetReferenceCount(), 3) << "the two handed out and the cache's";
  // No forcing during a build.
  QORSoftwareConfiguration* forced = first.configuration.Get();
  EXPECT_EQ(configuration->ForceConfiguration(forced), E_FAIL);

  EXPECT_EQ(configuration->StoreConfiguration(), S_OK);
  EXPECT_EQ(Status(configuration), QORMfConfigValuated);
  EXPECT_EQ(first.configuration->GetReferenceCount(), 2) << "the store empties the cache";
  // The handle starts non-null and the flag at 1, so null and 0 prove that both outputs were
  // written. This copy takes a reference of its own and has to come after the count above.
  QORSoftwareConfiguration_var cached = first.configuration;
  int flag = 1;
  configuration->GetCachedConfiguration(cached, flag);
  EXPECT_FALSE(cached);
  EXPECT_EQ(flag, 0);
}

TEST_F(Configurations, AStoredConfigurationIsFoundAgainAfterSaveAndOpen) {
  const QORISpecObject_var pad = Make(MfFeatureGeom);
  // Handles into the closed document cannot be used to find the feature again, so its identifier
  // is noted before the save.
  const std::int32_t identifier = pad->GetUniqueIdentifier();
  // A level other than the current one is forced, so finding 3 again later proves that the stored
  // value was read and no new configuration was made.
  const auto old = GetRZLSoftwareConfiguration(3);
  QORSoftwareConfiguration* forced = old.Get();
  ASSERT_EQ(As<QORIAlgorithmConfiguration>(pad)->ForceConfiguration(forced), S_OK);

  const auto path = std::filesystem::temp_directory_path() / "geomchain-configuration.part";
  QORDocumentServices::SaveAs(document_, QORUnicodeString(path.string().c_str()));
  QORDocumentServices::Close(document_);
  document_ = QORDocumentServices::Open(QORUnicodeString(path.string().c_str()));
  ASSERT_TRUE(document_);
  std::filesystem::remove(path);

  QORISpecObject_var reopened;
  for (const QORBaseUnknown_var& member : Container()->ListMembers("QORISpecObject")) {
    const auto feature = As<QORISpecObject>(member);
    // Start-ups are members of the container too and are passed over, so only a real feature with
    // the noted identifier is accepted.
    if (feature && !feature->IsStartUp() && feature->GetUniqueIdentifier() == identifier) reopened = feature;
  }
  ASSERT_TRUE(reopened);
  const auto configuration = As<QORIAlgorithmConfiguration>(reopened);
  EXPECT_EQ(Status(configuration), QORMfConfigValuated);
  Handed handed;
  ASSERT_EQ(configuration->GetConfiguration(handed.configuration, handed.toStore), S_OK);
  // The configuration came from the attribute, so there is nothing new to store. Compare the first
  // build above, where the flag is 1.
  EXPECT_EQ(handed.toStore, 0);
  EXPECT_EQ(handed.configuration->GetLevel(QORRZLModificationId), 3);
  EXPECT_EQ(handed.configuration->GetModificationNb(), old->GetModificationNb());
  EXPECT_EQ(configuration->StoreConfiguration(), E_FAIL);  // read, not new: nothing to write
}

TEST_F(Configurations, MarkedAttributesHandOutTheirConfigurations) {
  const QORISpecObject_var pad = Make(MfFeatureGeom);
  const auto configuration = As<QORIAlgorithmConfiguration>(pad);
  Write(pad, {0x4E});
  {
    Handed handed;
    // S_FALSE is neither the success of a normal build nor a failure: the caller does get a
    // configuration, but an empty one that it must not store.
    EXPECT_EQ(configuration->GetConfiguration(handed.configuration, handed.toStore), S_FALSE);
    EXPECT_EQ(handed.configuration->IsEmpty(), 1);
    EXPECT_EQ(handed.toStore, 0);
    // The cache is emptied so that the next steps start from the attribute. Otherwise the refusal
    // to force below could come from a build under way, not from the mark.
    configuration->ResetCache();
  }
  QORSoftwareConfiguration* current = nullptr;
  {
    const auto made = QORMake<QORSoftwareConfiguration>();
    current = made.Get();
    EXPECT_EQ(configuration->ForceConfiguration(current), E_FAIL);  // not authorised
  }
  Write(pad, {});
  {
    Handed handed;
    ASSERT_EQ(configuration->GetConfiguration(handed.configuration, handed.toStore), S_OK);
    // An attribute present but empty gives level 5, not the current level that a never written
    // attribute gets, and the result is to be stored. After the store the status moves from Empty
    // to Valuated.
    EXPECT_EQ(handed.configuration->GetLevel(QORRZLModificationId), 5);
    EXPECT_EQ(handed.toStore, 1);
    EXPECT_EQ(configuration->StoreConfiguration(), S_OK);
  }
  EXPECT_EQ(Status(configuration), QORMfConfigValuated);
  // Opening also works on an attribute that already holds a stored configuration, and replaces it
  // by the open mark.
  EXPECT_EQ(configuration->InitializeOpenConfiguration(), S_OK);
  EXPECT_EQ(Status(configuration), QORMfConfigOpen);
}

// For this type GetConfiguration gives an empty configuration with nothing to store, whereas
// ReadConfigurationInfos on the same unwritten attribute says that there is something to store.
// The special case thus lies in GetConfiguration alone.
TEST_F(Configurations, AnIntersectionNotYetValuatedBuildsClosed) {
  const auto configuration = As<QORIAlgorithmConfiguration>(Make("WFSIntersect"));
  Handed handed;
  ASSERT_EQ(configuration->GetConfiguration(handed.configuration, handed.toStore), S_OK);
  EXPECT_EQ(handed.configuration->IsEmpty(), 1);
  EXPECT_EQ(handed.toStore, 0);
  // Without this the second reading could be answered from the configuration cached by the first.
  configuration->ResetCache();
  Handed normal;
  QORMfConfigStatus status = QORMfConfigInvalid;
  ASSERT_EQ(configuration->ReadConfigurationInfos(normal.configuration, normal.toStore, status), S_OK);
  EXPECT_EQ(status, QORMfConfigNotValuated);
  EXPECT_EQ(normal.toStore, 1);
}
