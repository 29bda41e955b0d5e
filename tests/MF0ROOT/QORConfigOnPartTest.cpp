// The stored text of configuration identifiers: its layout, its legacy forms, and its bounds.

#include <gtest/gtest.h>

#include <string>

#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0ROOT/QORConfigOnPart.h"

namespace {

constexpr GUID kLeadingZeros = {0x00000012, 0x0003, 0x0400, {0x00, 0x00, 0x00, 0x05, 0x60, 0x07, 0x00, 0x00}};
constexpr GUID kPaired = {0xfc945bd6, 0xe28b, 0x4da1, {0x82, 0x6f, 0xa2, 0x52, 0xcc, 0x4a, 0xb5, 0xa5}};

std::string TextOf(const QORRawBytes& stored) { return std::string(reinterpret_cast<const char*>(stored.data())); }

QORRawBytes Bytes(const std::string& text) { return QORRawBytes(text.begin(), text.end()); }

GUID Read(const QORRawBytes& stored) {
  QORConfigOnPart decoded;
  EXPECT_EQ(decoded.unstreamIID(stored), 0);
  return decoded.getIID();
}

TEST(ConfigOnPart, WritesEachKindAsFourGroupsOfItsByteImage) {
  const struct {
    GUID id;
    const char* text;
  } cases[] = {
      {IID_VISU_3D_SOFT_CONFIGURATION, "6575e464_6a531a4e_bda87890_c815a87"},
      {IID_COLOR_SOFT_CONFIGURATION, "e86e241_1fb8_51963263_91"},
      {IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION, "f5649df3_f88b584a_b8081fc5_930fc509"},
      {kLeadingZeros, "12000000_3000004_5_60070000"},
      {GUID{}, "0_0_0_0"},
  };
  for (const auto& entry : cases) {
    QORRawBytes stored;
    ASSERT_EQ(QORConfigOnPart(entry.id, nullptr).streamIID(stored), 0);
    ASSERT_EQ(stored.size(), 36u);
    EXPECT_EQ(TextOf(stored), entry.text);
    for (std::size_t index = std::string(entry.text).size(); index < stored.size(); ++index)
      EXPECT_EQ(stored[index], 0) << entry.text << " at " << index;
    EXPECT_TRUE(QORGuidEqual(Read(stored), entry.id)) << entry.text;
  }
}

TEST(ConfigOnPart, ReadsEveryLegacyFormAsItsKind) {
  const struct {
    const char* text;
    GUID id;
  } cases[] = {
      {"6575e464_6a531a4e_bda87890_c815a87", IID_VISU_3D_SOFT_CONFIGURATION},
      {"64e47565_536a4e1a_bda87890_c815a87", IID_VISU_3D_SOFT_CONFIGURATION},
      {"e86e241_1fb8_51963263_91", IID_COLOR_SOFT_CONFIGURATION},
      {"41e2860e_b81f_51963263_91", IID_COLOR_SOFT_CONFIGURATION},
      {"f5649df3_f88b584a_b8081fc5_930fc509", IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION},
      {"f39d64f5_8bf84a58_b8081fc5_930fc509", IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION},
      {"d65b94fc_8be2a14d_826fa252_cc4ab5a5", kPaired},
      {"fc945bd6_e28b4da1_826fa252_cc4ab5a5", kPaired},
  };
  for (const auto& entry : cases) {
    QORRawBytes stored = Bytes(entry.text);
    stored.resize(36, 0);
    EXPECT_TRUE(QORGuidEqual(Read(stored), entry.id)) << entry.text;
  }
}

TEST(ConfigOnPart, ReadsMissingGroupsAsZeroAndStopsAtTheFirstOtherCharacter) {
  const GUID read = Read(Bytes("1_2zz"));
  const GUID expected = {0x01000000, 0x0000, 0x0200, {0, 0, 0, 0, 0, 0, 0, 0}};
  EXPECT_TRUE(QORGuidEqual(read, expected));
}

TEST(ConfigOnPart, ReadsNoFurtherThanTheStoredLength) {
  // No NUL ends these bytes: the text ends with the sequence.
  EXPECT_TRUE(QORGuidEqual(Read(Bytes("e86e241_1fb8_51963263_91")), IID_COLOR_SOFT_CONFIGURATION));
  const QORRawBytes shortened = Bytes("12000000_3000004_5_60070000");
  EXPECT_TRUE(QORGuidEqual(Read(shortened), kLeadingZeros));
  // Beyond 36 bytes nothing is read.
  QORRawBytes longer = Bytes("1_2_3_4");
  longer.resize(36, 0);
  longer.insert(longer.end(), {'f', 'f'});
  const GUID expected = {0x01000000, 0x0000, 0x0200, {0, 0, 0, 3, 0, 0, 0, 4}};
  EXPECT_TRUE(QORGuidEqual(Read(longer), expected));
}

TEST(ConfigOnPart, AnEmptySequenceGivesTheNullIdAndFails) {
  QORBreadcrumbRecorder recorder;
  QORConfigOnPart decoded(IID_COLOR_SOFT_CONFIGURATION, nullptr);
  EXPECT_EQ(decoded.unstreamIID(QORRawBytes()), 100);
  EXPECT_TRUE(QORGuidIsNull(decoded.getIID()));
  EXPECT_EQ(recorder.Count(100), 1);
  EXPECT_TRUE(recorder.Has(100, "QORConfigOnPart::unstreamIID"));
}

TEST(ConfigOnPart, CopiesShareTheConfigurationAndEachReleasesItsOwnReference) {
  auto configuration = QORMake<QORSoftwareConfiguration>();
  configuration->ForceModification(4242, 7);
  QORConfigOnPart first(IID_VISU_3D_SOFT_CONFIGURATION, configuration);
  EXPECT_EQ(configuration->GetReferenceCount(), 2);
  {
    const QORConfigOnPart copy(first);
    QORConfigOnPart assigned;
    assigned = first;
    assigned = copy;
    EXPECT_EQ(copy.getQORSoftwareConfiguration(), configuration.Get());
    EXPECT_EQ(assigned.getQORSoftwareConfiguration(), configuration.Get());
    EXPECT_TRUE(QORGuidEqual(assigned.getIID(), IID_VISU_3D_SOFT_CONFIGURATION));
  }
  // The copies are gone; the first still holds a live configuration.
  ASSERT_EQ(first.getQORSoftwareConfiguration(), configuration.Get());
  EXPECT_EQ(first.getQORSoftwareConfiguration()->GetLevel(4242), 7);
}

}  // namespace
