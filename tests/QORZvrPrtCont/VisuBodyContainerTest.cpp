// The visu-body container of a part document: which kernel bodies a light view shows, and its stored form.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORICompoundContainer.h"
#include "Host/Documents/QORIProjectFlag.h"
#include "Host/Documents/QORIStoredProjectFlag.h"
#include "Host/Documents/QORIStream.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Host/Visualization/QORIVisuBodyContainer.h"
#include "Workbench/Builder/Part.h"

namespace {

// Feeds streams of 32-bit words to a QORSeeBodyCont container and checks which body tags it then
// lists, what it writes back and what a refresh takes from the part. A stream is a run of lists,
// each a count followed by its values, low byte first: three lists, or five when the container
// carries the stored flag. The flag decides how Read splits the words, so StoreFlagsOfFiveLists
// has to come before Store. Tags reads the outcome: mode 0 gives the first three lists, mode 1
// also takes account of the two in-work lists.
std::vector<std::uint8_t> Words(std::initializer_list<std::uint32_t> words) {
  std::vector<std::uint8_t> bytes;
  for (std::uint32_t word : words)
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(word >> shift));
  return bytes;
}

std::vector<std::uint32_t> Values(const QORRawCollQORULONG32& list) { return {list.begin(), list.end()}; }

class VisuBodyContainer : public ::testing::Test {
 protected:
  void SetUp() override {
    Fresh();
    // The container joins the part's document here, so saving the part saves it too. A test that
    // calls Fresh again works on a container outside the document.
    ASSERT_EQ(part.Document()->AddContainer(container), S_OK);
  }
  /// A new container, outside any document.
  void Fresh() {
    // The three handles are views of one object and are replaced together; otherwise a test would
    // store into one container and read from another.
    container = QORMake<QORContainer>("QORSeeBodyCont");
    bodies = As<QORIVisuBodyContainer>(container);
    stream = As<QORIStream>(container);
    ASSERT_TRUE(bodies && stream);
  }

  /// Reads the words as the container's stored stream.
  void Store(std::initializer_list<std::uint32_t> words) {
    const QORStreamArea area(Words(words));
    ASSERT_EQ(stream->Read(&area), S_OK);
  }
  std::vector<std::uint32_t> Tags(int mode) {
    // GetTags appends to the list it is given, so each call starts from an empty one.
    QORRawCollQORULONG32 tags;
    EXPECT_EQ(bodies->GetTags(tags, mode), S_OK);
    return Values(tags);
  }
  std::vector<std::uint8_t> Written() {
    std::unique_ptr<QORStreamArea> area;
    EXPECT_EQ(stream->Write(area), S_OK);
    // A missing area comes back as no bytes at all, which a test can tell from the twenty zero
    // bytes of five empty lists.
    return area ? area->Bytes() : std::vector<std::uint8_t>();
  }
  /// Marks the container as one whose document stored the five-list flags.
  void StoreFlagsOfFiveLists() {
    QORListValQORUnicodeString flags;
    // This one flag is enough to select the five-list layout on reading.
    flags.Append(QORUnicodeString(L"SeeBodyCont LumoR10"));
    container->SetStoredProjectFlags(flags);
  }

  // Declared first and so destroyed last, after the handles to the container have been released.
  Workbench::Part part;
  QORContainer_var container;
  QORIVisuBodyContainer_var bodies;
  QORIStream_var stream;
};

TEST_F(VisuBodyContainer, DeclaresItsTwoProjectFlagsAndHasNoMembers) {
  const auto flag = As<QORIProjectFlag>(container);
  ASSERT_TRUE(flag);
  for (const QORListValQORUnicodeString& flags : {flag->GetProjectFlags(), flag->GetAllProjectFlags()}) {
    ASSERT_EQ(flags.Size(), 2);
    // These lists count from 1.
    EXPECT_EQ(flags[1], QORUnicodeString(L"SeeBodyCont LumoR10"));
    EXPECT_EQ(flags[2], QORUnicodeString(L"SeeBodyCont LumoR17"));
  }
  EXPECT_EQ(As<QORIContainer>(container)->ListMembers("QORBaseUnknown").Size(), 0);
}

// Five empty lists are five counts of 0, at 4 bytes each. The container has no stored flags here,
// yet it writes five lists, not three.
TEST_F(VisuBodyContainer, EmptyListsWriteTwentyBytesOfZeros) { EXPECT_EQ(Written(), std::vector<std::uint8_t>(20, 0)); }

TEST_F(VisuBodyContainer, ReadsTheLayoutItsStoredFlagsAnnounce) {
  struct Case {
    const char* name;
    bool fiveLists;
    std::initializer_list<std::uint32_t> words;
    // The tags expected in the first three lists. The test compares them joined in this order, so
    // it does not tell which list a tag came from.
    std::vector<std::uint32_t> direct, solid, other;
  };
  // The counts must use up the stream exactly, or all its words land in the first list. Read as
  // three lists, {1, 7, 0, 0, 1, 4, 0} ends after the fourth word with three left over, so all
  // seven become tags. With the flag, {1, 7, 0, 1, 5, 1, 4, 0} splits into {7}, {}, {5}, {4}, {},
  // and mode 0 leaves out the 4. The count 0xFFFFFFFF must be refused without wrapping round:
  // added to its own word in 32 bits it would give 0.
  const Case cases[] = {
      {"three lists without flags", false, {1, 7, 2, 8, 9, 0}, {7}, {8, 9}, {}},
      {"five lists read as three land whole in the first", false, {1, 7, 0, 0, 1, 4, 0}, {1, 7, 0, 0, 1, 4, 0}, {}, {}},
      {"five lists with the flag", true, {1, 7, 0, 1, 5, 1, 4, 0}, {7}, {}, {5}},
      {"counts that do not add up", true, {3, 7, 8}, {3, 7, 8}, {}, {}},
      {"a count beyond the end", false, {0xFFFFFFFFu, 1, 2}, {0xFFFFFFFFu, 1, 2}, {}, {}},
      {"blocks that stop short of the end", false, {0, 0, 0, 5}, {0, 0, 0, 5}, {}, {}},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    // A new container for each case, so that the flag set by one does not reach the next.
    Fresh();
    if (item.fiveLists) StoreFlagsOfFiveLists();
    Store(item.words);
    // Starts at 1, so the 0 has to come from the call: reading leaves the container unmodified.
    std::uint8_t modified = 1;
    bodies->GetModified(modified);
    EXPECT_EQ(modified, 0);
    EXPECT_EQ(Tags(0), [&] {
      std::vector<std::uint32_t> all = item.direct;
      all.insert(all.end(), item.solid.begin(), item.solid.end());
      all.insert(all.end(), item.other.begin(), item.other.end());
      return all;
    }());
  }
}

TEST_F(VisuBodyContainer, AStreamShorterThanAWordChangesNothing) {
  Store({1, 7, 0, 0});
  // Lengths 0 to 3 succeed and leave the 7 read above in place, while a null area is an error.
  for (std::size_t length = 0; length < 4; ++length) {
    const QORStreamArea area(std::vector<std::uint8_t>(length, 0xAB));
    EXPECT_EQ(stream->Read(&area), S_OK);
    EXPECT_EQ(Tags(0), std::vector<std::uint32_t>({7}));
  }
  EXPECT_EQ(stream->Read(nullptr), E_FAIL);
  // Bytes after the last whole word are not part of it.
  std::vector<std::uint8_t> bytes = Words({1, 9, 0, 0});
  // Seventeen bytes: four whole words, which are read, and one byte that is dropped.
  bytes.push_back(0xFF);
  const QORStreamArea trailing(bytes);
  EXPECT_EQ(stream->Read(&trailing), S_OK);
  EXPECT_EQ(Tags(0), std::vector<std::uint32_t>({9}));
}

TEST_F(VisuBodyContainer, InWorkListsJoinTheTagsOnlyInModeOne) {
  // The context joins when there is no in-work feature, or when that feature is shown. A feature
  // in the context adds the whole context. A feature shown only in lists 1 to 3 is itself left
  // out: with context {11} and feature 8, the tags 7, 8, 9 become 7, 9, 11. A feature found in no
  // list, such as 12, keeps the context out.
  struct Case {
    const char* name;
    std::initializer_list<std::uint32_t> words;
    // A tag in two lists is given once: 8 stands in list 2 and in the context {8, 10}, and the
    // result is 7, 8, 9, 10.
    std::vector<std::uint32_t> modeOne;
  };
  // Lists 1 to 3 hold 7, 8 and 9; list 4 is the in-work context, list 5 the in-work feature.
  const Case cases[] = {
      {"no in-work lists", {1, 7, 1, 8, 1, 9, 0, 0}, {7, 8, 9}},
      {"a context without feature", {1, 7, 1, 8, 1, 9, 2, 8, 10, 0}, {7, 8, 9, 10}},
      {"a feature without context", {1, 7, 1, 8, 1, 9, 0, 1, 10}, {7, 8, 9}},
      {"a feature in its context", {1, 7, 1, 8, 1, 9, 2, 10, 11, 1, 10}, {7, 8, 9, 10, 11}},
      {"a feature shown outside its context", {1, 7, 1, 8, 1, 9, 1, 11, 1, 8}, {7, 9, 11}},
      {"a feature shown nowhere", {1, 7, 1, 8, 1, 9, 1, 11, 1, 12}, {7, 8, 9}},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    Fresh();
    StoreFlagsOfFiveLists();
    Store(item.words);
    EXPECT_EQ(Tags(0), std::vector<std::uint32_t>({7, 8, 9}));
    EXPECT_EQ(Tags(1), item.modeOne);
  }
  // The -1 must stay in front, which shows that the tags are added and the list is not emptied.
  // The container is still that of the last case, whose mode 1 gives 7, 8, 9.
  QORRawCollint appended{-1};
  EXPECT_EQ(bodies->GetTags(appended, 1), S_OK);
  EXPECT_EQ(appended, QORRawCollint({-1, 7, 8, 9}));
}

TEST_F(VisuBodyContainer, AnIteratorOfAnUnknownModeIsNotMade) {
  std::unique_ptr<QORVisuBodyIteratorBase> iterator;
  EXPECT_EQ(bodies->GetIterator(iterator, 4), E_FAIL);
  EXPECT_FALSE(iterator);
}

TEST_F(VisuBodyContainer, RefreshRebuildsTheListsFromThePartAndClearsTheModifiedFlag) {
  part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  StoreFlagsOfFiveLists();
  // Old tags in the first list and in both in-work lists, which Refresh has to replace.
  Store({1, 123456, 0, 0, 1, 5, 1, 6});
  bodies->SetModified(1);
  EXPECT_EQ(bodies->Refresh(1), S_OK);
  std::uint8_t modified = 1;
  EXPECT_EQ(bodies->GetModified(modified), S_OK);
  EXPECT_EQ(modified, 0);
  // The old tags are gone: the lists hold only what the part's exported visualization shows now.
  for (std::uint32_t tag : Tags(1)) EXPECT_NE(tag, 123456u);
  EXPECT_EQ(Written().size() % 4, 0u);
}

TEST_F(VisuBodyContainer, ItsListsSurviveSaveAndOpen) {
  part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  // No flag is stored yet, so this is read as three lists: {11, 12}, {13} and an empty one.
  Store({2, 11, 12, 1, 13, 0});
  const std::string path = (std::filesystem::temp_directory_path() / "visu-body-container.kvf").string();
  part.Reopen(path);
  // Removed before the checks, so that a failing one leaves no file behind.
  std::filesystem::remove(path);
  const auto member = As<QORICompoundContainer>(part.Document()->GetCompoundContainer())->FindMember("QORSeeBodyCont");
  const auto reopened = As<QORIVisuBodyContainer>(member);
  ASSERT_TRUE(reopened);
  QORRawCollQORULONG32 tags;
  reopened->GetTags(tags, 0);
  // The saved stream is {2, 11, 12, 1, 13, 0, 0, 0}. Read as three lists it would leave two words
  // over and all eight would become tags, so these three show that the flags were in place before
  // the stream was read.
  EXPECT_EQ(Values(tags), std::vector<std::uint32_t>({11, 12, 13}));
  // Saved with its flags, the stream was read in the five-list layout.
  QORListValQORUnicodeString flags;
  ASSERT_EQ(As<QORIStoredProjectFlag>(member)->GetStoredProjectFlags(flags), S_OK);
  EXPECT_EQ(flags.Size(), 2);
}

}  // namespace

TEST_F(VisuBodyContainer, AHiddenElementIsInNoListTheInWorkContextIncluded) {
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto point = part.Point({1, 2, 3});
  part.Update();
  // The in-work object before the point: the body's children count in its context.
  As<QORIPrtManagement>(part.PartFeature())->SetCurrentFeature(pad.Spec());
  StoreFlagsOfFiveLists();
  const std::uint32_t tag = point.Result()->GetTag();
  const auto holds = [&](const std::vector<std::uint32_t>& tags) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
  };
  // The in-work context is the fourth list of the stored form: each list is its size, then its values.
  const auto inWorkContext = [&] {
    const std::vector<std::uint8_t> bytes = Written();
    std::vector<std::uint32_t> words;
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4)
      words.push_back(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                      static_cast<std::uint32_t>(bytes[at + 3]) << 24);
    std::size_t start = 0;
    // Steps over three lists by their counts. For {1, 7, 0, 2, 8, 9, 1, 5, 0} start goes 0, 2, 3,
    // 6; word 6 is the count of the fourth list and word 7 its value 5.
    for (int list = 1; list < 4; ++list) start += words.at(start) + 1;
    return std::vector<std::uint32_t>(words.begin() + start + 1, words.begin() + start + 1 + words.at(start));
  };
  ASSERT_EQ(bodies->Refresh(1), S_OK);
  EXPECT_TRUE(holds(Tags(0)));
  EXPECT_TRUE(holds(inWorkContext())) << "a visible child of the in-work body";

  ASSERT_EQ(As<QORIMechanicalVisu>(point.Spec())->VisuOnOff(0), S_OK);
  // Refreshed again after the hiding, so that the checks read lists built from the new state.
  ASSERT_EQ(bodies->Refresh(1), S_OK);
  EXPECT_FALSE(holds(Tags(0)));
  EXPECT_FALSE(holds(inWorkContext()));
  EXPECT_FALSE(holds(Tags(1)));
}
