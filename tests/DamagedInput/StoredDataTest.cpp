// Stored data that later code counts on or keeps as it reads it: the counters that new objects are numbered
// on from (feature stamps and numbers, geometry tags, the keys of a naming graph, product numbers) are refused
// beyond their range, and a name that a NUL cuts short is refused, so that every part that opens saves a copy
// that opens again.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecObject.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORKernelStream.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpStream.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Product/QORPrdStore.h"
#include "Workbench/Builder/Part.h"
#include "tests/DamagedInput/Damage.h"
#include "tests/Support/QORTestFiles.h"

namespace {

using Damage::Bytes;
using Damage::ReadFile;
using Damage::WriteFile;

constexpr std::size_t kHeaderSize = 20;
constexpr std::size_t kTrailerSize = 4;

void PutWord(Bytes& bytes, std::size_t at, std::uint64_t value, int width) {
  for (int byte = 0; byte < width; ++byte) bytes.at(at + byte) = static_cast<std::uint8_t>(value >> (8 * byte));
}

/// A document file whose body was changed, with its length and checksum made good again.
Bytes Resealed(Bytes file) {
  const std::size_t body = file.size() - kHeaderSize - kTrailerSize;
  PutWord(file, kHeaderSize - 8, body, 8);
  PutWord(file, file.size() - kTrailerSize, QORDocumentCrc32(file.data() + kHeaderSize, body), 4);
  return file;
}

/// A text as the document writes it: its length, then its bytes.
Bytes StoredText(const std::string& text) {
  QORStreamWriter out;
  out.WriteText(text);
  return out.Take();
}

/// The places where `pattern` lies in the file's body.
std::vector<std::size_t> PlacesOf(const Bytes& file, const Bytes& pattern) {
  std::vector<std::size_t> places;
  for (auto at = std::search(file.begin() + kHeaderSize, file.end(), pattern.begin(), pattern.end()); at != file.end();
       at = std::search(at + 1, file.end(), pattern.begin(), pattern.end()))
    places.push_back(static_cast<std::size_t>(at - file.begin()));
  return places;
}

enum class Opening { Refused, SavesACopyThatOpens };

/// Opens a part file: refused with a document error (or as no part), or opened, updated and saved into a copy
/// that must open again. Anything else throws.
Opening OpenAndSaveAgain(const std::filesystem::path& path) {
  const auto copy = path.parent_path() / "copy.part";
  try {
    Workbench::Part opened = Workbench::Part::Open(path.string());
    try {
      opened.Update();
    } catch (const QORThrown&) {
    }
    opened.Save(copy.string());
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORDocumentError")) throw;
    return Opening::Refused;
  } catch (const std::invalid_argument&) {
    return Opening::Refused;  // the builder's refusal of a document without a part
  }
  try {
    Workbench::Part again = Workbench::Part::Open(copy.string());
  } catch (const QORThrown& thrown) {
    throw std::logic_error("the saved copy does not open: " + thrown->GetMessageText().ConvertToChar());
  } catch (const std::invalid_argument& refusal) {
    throw std::logic_error(std::string("the saved copy holds no part: ") + refusal.what());
  }
  return Opening::SavesACopyThatOpens;
}

class StoredData : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = QORTestSupport::TempDir("DamagedInput-stored");
    path_ = directory_ / "part.part";
    part_ = Workbench::Part();
    pad_ = part_.Pad(Workbench::Rectangle(100, 50), 20);
    part_.Update();
  }

  /// Saves the part and closes it, so that its file can be opened.
  Bytes SavedAndClosed() {
    part_.Save(path_.string());
    { Workbench::Part closed = std::move(part_); }
    return ReadFile(path_);
  }

  std::filesystem::path directory_, path_;
  Workbench::Part part_;
  Workbench::Feature pad_;
};

}  // namespace

TEST_F(StoredData, AFeatureStampOrNumberNearTheTopOfItsRangeIsRefused) {
  struct Case {
    const char* what;
    void (*raise)(Workbench::Part&, Workbench::Feature&);
  };
  const std::vector<Case> cases{
      {"a stamp of 2^63 - 1",
       [](Workbench::Part&, Workbench::Feature& pad) {
         dynamic_cast<QORSpecObject*>(pad.Spec()->Identity())->SetStamp(std::numeric_limits<std::int64_t>::max());
       }},
      {"a negative stamp",
       [](Workbench::Part&, Workbench::Feature& pad) {
         dynamic_cast<QORSpecObject*>(pad.Spec()->Identity())->SetStamp(-5);
       }},
      {"a feature numbered 2^31 - 1", [](Workbench::Part& part, Workbench::Feature&) {
         auto* features = dynamic_cast<QORFeatCont*>(part.Document()->Container("QORPrtCont").Get());
         features->CreateFeature(QORLateType::Intern("QORSpecObject"), std::numeric_limits<std::int32_t>::max());
       }}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    SetUp();
    each.raise(part_, pad_);
    WriteFile(path_, SavedAndClosed());
    EXPECT_EQ(OpenAndSaveAgain(path_), Opening::Refused);
  }
}

TEST(StoredCounters, AGeometryTagNearTheTopOfItsRangeIsRefusedAndTheFactoryCountsOn) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(10, 10), 5);
  part.Update();
  Bytes stream = QORKernelStream::Stream(part.LastShape().Result().Get());
  // The mark and format, the length of the shapes' text, the text, the count of bodies, the first body's tag.
  QORStreamReader header(stream.data() + 4, 4);
  const std::size_t tagAt = 4 + 4 + header.ReadU32() + 4;
  PutWord(stream, tagAt, std::numeric_limits<std::int32_t>::max(), 4);
  const QORGeoFactory_var factory = QORCreateGeoFactory();
  EXPECT_THROW(QORKernelStream::Unstream(stream, factory.Get()), QORThrown);
  EXPECT_LT(factory->GetLastTag(), std::numeric_limits<std::int32_t>::max() / 2);
  const auto point = factory->CreatePoint(QORMathPoint(1, 2, 3));
  ASSERT_GT(point->GetPersistentTag(), 0);
  EXPECT_EQ(factory->FindObjectFromTag(point->GetPersistentTag()).Get(), point.Get());
}

TEST(StoredCounters, TheLastKeysOfANamingGraphNearTheTopOfTheirRangeAreRefused) {
  QORBrpGraph good;
  good.CreateScope(1);
  QORBrpStream saved;
  good.Save(saved);
  // The graph's mark, byte order and version, then its last scope key and its last node key.
  for (const std::size_t at : {std::size_t{8}, std::size_t{12}})
    for (const std::uint32_t last : {0xFFFFFFFFu, 0x80000000u}) {
      SCOPED_TRACE("the word at " + std::to_string(at) + " made " + std::to_string(last));
      Bytes bytes = saved.Bytes();
      PutWord(bytes, at, last, 4);
      QORBrpStream stream(bytes);
      QORBrpGraph graph;
      EXPECT_EQ(graph.Load(stream), E_FAIL);
    }
}

TEST(StoredCounters, TheLastProductNumberNearTheTopOfItsRangeIsRefused) {
  QORDocument_var assembly, read;
  QORDocumentServices::New(kPrdAssemblyDocumentType, assembly);
  As<QORIAsmPiecesFactory>(assembly->Container(kPrdContainerName))->CreateProduct(QORUnicodeString(L"Root"), 1);
  QORStreamWriter out;
  QORPrdStore::Of(assembly.Get(), 1)->StreamPayload(out);
  Bytes bytes = out.Take();
  PutWord(bytes, 4, 0xFFFFFFFFu, 4);  // after the format, the last number given
  QORDocumentServices::New(kPrdAssemblyDocumentType, read);
  QORStreamReader in(bytes);
  EXPECT_THROW(QORPrdStore::Of(read.Get(), 1)->UnstreamPayload(in), QORThrown);
  QORDocumentServices::Close(read);
  QORDocumentServices::Close(assembly);
}

TEST_F(StoredData, ATypeOrAttributeNameThatANulCutsShortIsRefused) {
  const std::string type = pad_.Spec()->IsA();
  const Bytes good = SavedAndClosed();
  // The pad's type where the features record it, and the name of the part's container where the document and
  // the links record it: each with its first character or its last made a NUL, or emptied.
  int refused = 0;
  for (const std::string& name : {type, std::string("QORPrtCont")}) {
    const std::vector<std::size_t> places = PlacesOf(good, StoredText(name));
    ASSERT_FALSE(places.empty()) << name;
    for (const std::size_t at : places)
      for (const int change : {0, 1, 2}) {
        SCOPED_TRACE(name + " at " + std::to_string(at) + ", change " + std::to_string(change));
        Bytes file = good;
        if (change == 2) {
          const auto begin = file.begin() + static_cast<std::ptrdiff_t>(at);
          file.erase(begin + 4, begin + 4 + static_cast<std::ptrdiff_t>(name.size()));
          PutWord(file, at, 0, 4);
        } else {
          file[at + 4 + (change == 0 ? 0 : name.size() - 1)] = 0;
        }
        WriteFile(path_, Resealed(file));
        Opening opening = Opening::Refused;
        ASSERT_NO_THROW(opening = OpenAndSaveAgain(path_));
        refused += opening == Opening::Refused ? 1 : 0;
      }
  }
  EXPECT_GT(refused, 0);
}
