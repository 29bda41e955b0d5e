// Bodies go to bytes and back with their tags and their sharing; damaged bytes are refused.

#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QORKernelStream.h"
#include "Host/Kernel/QORRZLCoordSystemBodyAttr.h"
#include "tests/Kernel/KernelFixture.h"

// Both bodies go into one stream, and a face they share must come back as one object, not as two
// equal ones. Cells are compared position by position, so the order in which a body lists them has
// to survive the trip along with their tags and dimensions.
TEST_F(KernelTest, BodiesComeBackWithTheirTagsAndTheirSharing) {
  QORBody_var box = Box(40, 30, 10);
  // The cylinder, of radius 4, starts below the box and ends above its top, so the hole goes right
  // through.
  QORBody_var tool = Cylinder(20, 15, 4, -1, 12);
  QORBody_var drilled = Boolean(QORBooleanType::Difference, box.Get(), tool.Get());
  QORListPtrQORBody bodies;
  bodies.Append(box.Get());
  bodies.Append(drilled.Get());
  const std::vector<std::uint8_t> bytes = QORKernelStream::Stream(bodies);

  // The bodies come back under their old tags, so they are read into a factory where those tags
  // are still free.
  QORGeoFactory_var other = QORCreateGeoFactory();
  QORListValQORBody_var back = QORKernelStream::Unstream(bytes, other.Get());
  ASSERT_EQ(back.Size(), 2);
  for (int position = 1; position <= 2; ++position) {
    const QORListPtrQORCell before = bodies[position]->GetAllCells(), after = back[position]->GetAllCells();
    // This check stops the test on a mismatch, because the loop below uses the same positions in
    // both lists.
    ASSERT_EQ(after.Size(), before.Size());
    for (int index = 1; index <= before.Size(); ++index) {
      EXPECT_EQ(after[index]->GetPersistentTag(), before[index]->GetPersistentTag());
      EXPECT_EQ(after[index]->GetDimension(), before[index]->GetDimension());
    }
    EXPECT_EQ(back[position]->GetPersistentTag(), bodies[position]->GetPersistentTag());
  }
  // A side face that the drilling kept is one object in both bodies read back.
  int shared = 0;
  // Each face of the drilled body that the box also holds adds one. The hole changes the top and
  // the bottom and adds its own wall, which leaves the four sides.
  for (QORCell* cell : back[2]->GetAllCells(2)) shared += back[1]->ContainsCell(cell);
  EXPECT_EQ(shared, 4);
  // The box is 40 x 30 x 10 = 12000, and the hole takes away pi x 4 x 4 x 10 = 160 pi.
  EXPECT_NEAR(QORDynCreateMassProperties3D(back[2].Get())->GetVolume(), 12000 - kPi * 160, 1e-6);
}

namespace {
/// The class, the catalog key and the message of the host error that `work` throws; empty when it throws none.
template <class Work>
std::string RaisedBy(Work&& work) {
  try {
    work();
  } catch (const QORThrown& thrown) {
    // The text is put together before the flush, while the error can still be asked for it. Its
    // form is the class, a space, the key, a colon and the message, which is how the expected
    // texts are spelled.
    const std::string raised =
        std::string(thrown->IsA()) + " " + thrown->GetMsgId() + ": " + thrown->GetNLSRequest().ConvertToChar();
    thrown.Flush();
    return raised;
  }
  // The empty string equals none of the expected texts, so a test that waits for an error also
  // fails when nothing is thrown.
  return {};
}

constexpr const char* kStreamDamaged =
    "QORKernelError StreamDamaged: The stored geometry is damaged and cannot be read.";
}  // namespace

// The damaged streams are all read into the same factory, so the one object count after the loop
// shows that no refused read left anything behind, not even one refused only at its last octets.
TEST_F(KernelTest, DamagedStreamsAreRefusedAndMakeNothing) {
  QORBody_var box = Box(1, 2, 3);
  const std::vector<std::uint8_t> bytes = QORKernelStream::Stream(box.Get());
  QORGeoFactory_var other = QORCreateGeoFactory();
  // Nothing; the mark cut short; the text's length cut short; a text longer than what is left; the last count
  // (of axis systems) cut short.
  std::vector<std::vector<std::uint8_t>> damaged = {
      {},
      {bytes.begin(), bytes.begin() + 2},
      {bytes.begin(), bytes.begin() + 6},
      {bytes.begin(), bytes.begin() + 10},
      {bytes.begin(), bytes.end() - 3},
  };
  auto wrongIndex = bytes;
  // The stream ends with the cell's index (4 octets), its tag (4) and the count of axis systems
  // (4), so the index starts 12 from the end. Its low octet comes first; 0xFF there makes the
  // index at least 255, more than a box has shapes.
  wrongIndex[wrongIndex.size() - 12] = 0xFF;  // the last cell's shape index, before the count of axis systems
  damaged.push_back(wrongIndex);
  // A stream that is whole but goes on for one octet is damaged too: the reader has to end exactly
  // where the octets do.
  auto trailing = bytes;
  trailing.push_back(0);
  damaged.push_back(trailing);
  for (const auto& stream : damaged)
    EXPECT_EQ(RaisedBy([&] { QORKernelStream::Unstream(stream, other.Get()); }), kStreamDamaged) << stream.size();
  EXPECT_EQ(other->GetObjectCount(), 0);
  // Reading into the factory that still holds the tags is refused too.
  EXPECT_FALSE(ErrorOf([&] { QORKernelStream::Unstream(bytes, factory.Get()); }).empty());
}

TEST_F(KernelTest, AxisSystemsComeBackWithTheirPlanesInOrder) {
  const QORMathAxis axis(QORMathPoint(1, 2, 3), QORMathVector(0, 1, 0), QORMathVector(-1, 0, 0),
                         QORMathVector(0, 0, 1));
  QORBody_var system = QORPGMCreateAxisSystemBody(factory.Get(), axis, 10);
  QORBody_var box = Box(1, 1, 1);
  QORListPtrQORBody bodies;
  bodies.Append(box.Get());
  bodies.Append(system.Get());
  const std::vector<std::uint8_t> bytes = QORKernelStream::Stream(bodies);

  QORGeoFactory_var other = QORCreateGeoFactory();
  QORListValQORBody_var back = QORKernelStream::Unstream(bytes, other.Get());
  ASSERT_EQ(back.Size(), 2);
  // The box comes first in the stream and must stay without the attribute, so the entry has to
  // find its way back to the second body.
  EXPECT_FALSE(back[1]->GetCoordSystemAttribute());
  const QORRZLCoordSystemBodyAttr* attribute = back[2]->GetCoordSystemAttribute();
  ASSERT_TRUE(attribute);
  for (int plane = 1; plane <= 3; ++plane) {
    ASSERT_TRUE(attribute->GetPlane(plane));
    EXPECT_TRUE(back[2]->ContainsCell(attribute->GetPlane(plane)));
    // Planes are matched by their number as well as their tag, so two planes that changed places
    // would fail here.
    EXPECT_EQ(attribute->GetPlane(plane)->GetPersistentTag(),
              system->GetCoordSystemAttribute()->GetPlane(plane)->GetPersistentTag());
  }

  // A stream of the format before axis systems were kept reads, without them.
  // The count of axis systems and the one entry are the last 20 octets.
  std::vector<std::uint8_t> older(bytes.begin(), bytes.end() - 20);
  // The fourth octet holds the format. Without this change the reader would take the stream for
  // the current format and look for the count that was just cut off.
  older[3] = 1;
  // The second factory already holds these tags, so this reading needs one of its own.
  QORGeoFactory_var third = QORCreateGeoFactory();
  EXPECT_FALSE(QORKernelStream::Unstream(older, third.Get())[2]->GetCoordSystemAttribute());
}

namespace {
// Reads four octets, lowest first: 0x10 0x02 0x00 0x00 gives 16 + 2 x 256 = 528. Each octet is
// widened to an unsigned word before the shift, so a high octet moved up by 24 never reaches the
// sign bit of an int. An offset past the end throws from at().
std::uint32_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int shift = 0; shift < 4; ++shift) value |= static_cast<std::uint32_t>(bytes.at(at + shift)) << (8 * shift);
  return value;
}
// The reverse of WordAt. It overwrites four octets in place and leaves the stream's length as it
// was, so a count can be falsified without moving anything after it.
void PutWord(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int shift = 0; shift < 4; ++shift) bytes.at(at + shift) = static_cast<std::uint8_t>(value >> (8 * shift));
}
}  // namespace

// Walks the stream as the writer laid it out to find one count of each kind, then raises each in
// turn to the first value that the remaining octets cannot hold.
TEST_F(KernelTest, EachCountIsBelievedUpToWhatTheOctetsLeftCanHold) {
  // Two boxes apart make one body of two domains; an axis system's entry ends the stream.
  QORBody_var first = Box(10, 10, 10), second = Box(10, 10, 10, 20);
  QORBody_var apart = Boolean(QORBooleanType::Union, first.Get(), second.Get());
  ASSERT_EQ(apart->GetNbDomains(), 2);
  QORBody_var system = QORPGMCreateAxisSystemBody(
      factory.Get(),
      QORMathAxis(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1)), 10);
  QORListPtrQORBody bodies;
  bodies.Append(apart.Get());
  bodies.Append(system.Get());
  const std::vector<std::uint8_t> bytes = QORKernelStream::Stream(bodies);

  QORGeoFactory_var other = QORCreateGeoFactory();
  QORListValQORBody_var back = QORKernelStream::Unstream(bytes, other.Get());
  ASSERT_EQ(back.Size(), 2);
  EXPECT_EQ(back[1]->GetNbDomains(), 2);
  EXPECT_TRUE(back[2]->GetCoordSystemAttribute());

  // Where the writer put each count: after the mark, the format and the shapes' text.
  std::size_t at = 8 + WordAt(bytes, 4);
  const std::size_t bodyCount = at;
  at += 4;
  // A body's record starts with its tag, so its count of domains is one word further on.
  const std::size_t firstDomainCount = at + 4;
  // A record takes 8 octets for the tag and the count, and 12 for each domain: the first body,
  // with two domains, takes 8 + 24 = 32. The count is read from the record being stepped over,
  // before the offset moves.
  for (int body = 0; body < 2; ++body) at += 8 + 12 * WordAt(bytes, at + 4);
  const std::size_t cellCount = at;
  at += 4 + 8 * WordAt(bytes, at);
  const std::size_t axisSystemCount = at;
  // The walk must end exactly at the last octet. If the layout changed, the offsets would point at
  // other words, and the streams below could be refused for the wrong reason.
  ASSERT_EQ(at + 4 + 16 * WordAt(bytes, at), bytes.size());

  struct Case {
    const char* count;
    // The least an entry can take: for a body that is 8, its tag and a count of no domains.
    std::size_t at, entryOctets;
  };
  const Case cases[] = {{"bodies", bodyCount, 8},
                        {"domains", firstDomainCount, 12},
                        {"cells", cellCount, 8},
                        {"axis systems", axisSystemCount, 16}};
  QORGeoFactory_var third = QORCreateGeoFactory();
  for (const Case& test : cases) {
    auto damaged = bytes;
    // The octets after the count, divided by the entry's size and rounded down, give the most
    // entries that fit, and one more is too many. With 100 octets left and entries of 8, 12 fit
    // and 13 is written. For the one axis system, 16 / 16 + 1 = 2.
    PutWord(damaged, test.at, static_cast<std::uint32_t>((bytes.size() - test.at - 4) / test.entryOctets + 1));
    EXPECT_EQ(RaisedBy([&] { QORKernelStream::Unstream(damaged, third.Get()); }), kStreamDamaged) << test.count;
  }
  EXPECT_EQ(third->GetObjectCount(), 0);
}

TEST_F(KernelTest, ConfigurationsStreamAndReadBack) {
  const std::vector<std::uint8_t> bytes = configuration->Stream();
  EXPECT_GE(bytes.size(), 2u);
  auto back = QORMake<QORSoftwareConfiguration>(bytes.data(), static_cast<long>(bytes.size()), 0);
  EXPECT_EQ(back->GetLevel(QORRZLModificationId), QORRZLCurrentLevel);
  EXPECT_TRUE(back->IsSupported());
  // No octets at all mean an empty configuration, not a damaged one, and it streams back to no
  // octets.
  auto empty = QORMake<QORSoftwareConfiguration>(nullptr, 0L, 0);
  EXPECT_TRUE(empty->IsEmpty());
  EXPECT_TRUE(empty->Stream().empty());
  // A level older than the current one is kept as asked for and still counts as supported; only
  // the level past the current one, below, does not.
  auto old = GetRZLSoftwareConfiguration(5);
  EXPECT_EQ(old->GetLevel(QORRZLModificationId), 5);
  EXPECT_TRUE(old->IsSupported());
  auto later = QORMake<QORSoftwareConfiguration>();
  later->ForceModification(QORRZLModificationId, QORRZLCurrentLevel + 1);
  EXPECT_FALSE(later->IsSupported());
  // The count takes two octets, and only its first is here.
  const std::uint8_t cut[] = {'S', 'C', 1, 5};
  EXPECT_EQ(ErrorOf([&] { QORMake<QORSoftwareConfiguration>(cut, 4L, 0); }),
            "The stored algorithm configuration is damaged and cannot be read.");
}

TEST_F(KernelTest, AConfigurationReadsAsItsOctetsLayItOutOrIsRefusedAsDamaged) {
  // The mark, the format, a count of two (2 octets), then per modification its number (4) and level (2).
  const std::uint8_t laid[] = {'S', 'C', 1, 2, 0, 4, 3, 2, 1, 7, 0, 9, 0, 0, 0, 0xFE, 0xFF};
  // The number 4, 3, 2, 1 reads lowest octet first as 0x01020304. Levels are signed: 0xFE 0xFF is
  // 0xFFFE, which is -2. The whole takes 5 + 2 x 6 = 17 octets.
  auto read = QORMake<QORSoftwareConfiguration>(laid, static_cast<long>(sizeof laid), 0);
  EXPECT_EQ(read->GetLevel(0x01020304), 7);
  EXPECT_EQ(read->GetLevel(9), -2);

  struct Case {
    const char* what;
    std::vector<std::uint8_t> octets;
  };
  // A sound stream of one modification takes 3 + 2 + 6 = 11 octets. The cases stop short of what
  // they announce, carry one octet more, or differ in the mark or the format.
  const Case cases[] = {
      {"the mark cut short", {'S'}},
      {"another mark", {'S', 'X', 1, 0, 0}},
      {"another format", {'S', 'C', 2, 0, 0}},
      {"the count cut short", {'S', 'C', 1, 5}},
      {"a number cut short", {'S', 'C', 1, 1, 0, 4, 3, 2}},
      {"a level cut short", {'S', 'C', 1, 1, 0, 4, 3, 2, 1, 7}},
      {"a count beyond the modifications", {'S', 'C', 1, 2, 0, 4, 3, 2, 1, 7, 0}},
      {"an octet after the modifications", {'S', 'C', 1, 1, 0, 4, 3, 2, 1, 7, 0, 0}},
  };
  for (const Case& test : cases)
    EXPECT_EQ(RaisedBy([&] {
                QORMake<QORSoftwareConfiguration>(test.octets.data(), static_cast<long>(test.octets.size()), 0);
              }),
              "QORKernelError ConfigurationDamaged: The stored algorithm configuration is damaged and cannot be read.")
        << test.what;
}
