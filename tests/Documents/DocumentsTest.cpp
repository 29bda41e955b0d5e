// Documents on disk: saved to one file and opened again in another process with the same numbers,
// attributes, links, update state and payloads; damaged files refused with an error naming them; saves
// that fail leave the old file whole; closing frees everything.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Host/Documents/QORDocPersistencyExits.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentError.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORDwcProperty.h"
#include "Host/Documents/QORIContainerStream.h"
#include "Host/Documents/QORIPersistStorage.h"
#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecEvents.h"
#include "Host/Features/QORISpecUpdate.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecCycleError.h"
#include "Host/Features/QORSpecObjServices.h"
#include "Host/Features/QORSpecObjectExt.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QORComponentState.h"
#include "Host/Runtime/QORIUuid.h"
#include "Host/Runtime/QORLeakTracker.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORSession.h"

namespace {

// Shared by every feature of every document in the process, so a test that builds before the step
// it measures must set it back to 0 first. A forked child increments its own copy, which leaves
// the parent's count as it was.
int builds = 0;
// Read at each save by TestGeometryPayload. This one makes the payload return E_FAIL, the next
// makes it throw, so both ways in which a container can stop a save are covered. A test that sets
// either one clears it again before its later steps.
bool failPayload = false;
bool throwPayload = false;

// One list for TestCountingBehaviour and TestRemovalWitness, so the order between their lines can
// be compared. SetUp does not empty it: a test has to clear it just before the step it looks at,
// or it finds lines of earlier closes.
std::vector<std::string>& RemovalLog() {
  static std::vector<std::string> log;
  return log;
}

/// Counts builds, to show what an opened document rebuilds, and notes its removals with their mode.
class TestCountingBehaviour : public QORSpecObjectExt {
  QOR_CLASS(TestCountingBehaviour);

 public:
  // The comma counts the build and then yields 0 as the result.
  int Build() override { return ++builds, 0; }
  // The line is written before the base class does the removal, so the log gives the order in
  // which removals began. Were it written after, a father that removes its children on the way
  // would appear behind them.
  void remove(int mode) override {
    RemovalLog().push_back(std::string(GetName().ConvertToChar()) + " removed " + std::to_string(mode));
    QORSpecObjectExt::remove(mode);
  }
};

/// What another layer keeps in the geometry container: bytes of its own.
class TestGeometryPayload : public QORIContainerStream {
  QOR_CLASS(TestGeometryPayload);

 public:
  // Both failures come before the first byte is written. Either one has to reach the caller of the
  // save as an exception, and the two tests of failing saves compare the file on disk with its
  // earlier bytes.
  HRESULT StreamPayload(QORStreamWriter& out) override {
    if (failPayload) return E_FAIL;
    if (throwPayload) {
      auto error = QORMake<QORMfErrUpdate>();
      error->SetDiagnostic(QORUnicodeString(L"the geometry is half written"));
      error->Throw(__FILE__, __LINE__, 0);
    }
    out.WriteBlock(bytes);
    return S_OK;
  }
  HRESULT UnstreamPayload(QORStreamReader& in) override {
    // Must mirror WriteBlock above: what one writes as a block the other reads back as a block,
    // with the length taken from the stream.
    bytes = in.ReadBlock();
    return S_OK;
  }
  std::vector<std::uint8_t> bytes;
};

// The process number in the folder's name keeps test runs that go on at the same time apart.
// Making a folder that exists already is no error, so the function can be called again for the
// same path.
std::filesystem::path TempDir() {
  const char* root = std::getenv("QOR_TEST_TMP");
  auto path = std::filesystem::path(root ? root : "/tmp") / ("documents-" + std::to_string(::getpid()));
  std::filesystem::create_directories(path);
  return path;
}

QORUnicodeString Text(const std::filesystem::path& path) { return QORUnicodeString(path.string().c_str()); }

// The pointer is borrowed from the document's container and owns nothing. It is null when the
// container is of another class, and Make and ByName use it without a test, so they need a
// document that has a QORPrtCont.
QORFeatCont* Features(const QORDocument_var& document) {
  return dynamic_cast<QORFeatCont*>(document->Container("QORPrtCont").Get());
}

// The type is looked up by name in the document's feature container, then instantiated there. The
// result of the lookup is used at once, so the type must have been declared before. Each call also
// takes the next feature number, which makes the order of calls matter to tests that check
// numbers.
QORISpecObject_var Make(const QORDocument_var& document, const char* startUp, const char* name) {
  auto container = As<QORIContainer>(Features(document));
  return FindStartUp("QORISpecObject", startUp, startUp, container)->Instanciate(QORUnicodeString(name), container, 0);
}

// The key is empty when the feature has no attribute of that name. The test of an error left out
// on opening relies on this to see that the attribute is gone.
QORISpecAttrKey_var Key(const QORISpecObject_var& feature, const char* name) {
  return As<QORISpecAttrAccess>(feature)->GetAttrKey(name);
}

// Goes through the container's members and returns the first with the name, or an empty handle
// when there is none. Names need not be unique, so a test should give the features it looks for
// different ones.
QORISpecObject_var ByName(const QORDocument_var& document, const char* name) {
  for (const auto& member : Features(document)->ListMembers("QORISpecObject")) {
    auto feature = As<QORISpecObject>(member);
    if (feature->GetName() == QORUnicodeString(name)) return feature;
  }
  return {};
}

// Stream buffer iterators take the bytes as they are, without skipping white space. A file that
// cannot be opened gives an empty vector instead of an error.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// A part with a body, two features linked feature to feature and attribute to attribute, values of every
/// kind, a property, an added input, and geometry bytes; built and up to date.
QORDocument_var MakePart() {
  QORDocument_var document;
  EXPECT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
  // The features get their numbers in the order they are made: body 1, plane 2, pad 3, outside 4
  // and gone 5. The test that opens the part in another process checks these numbers, so a feature
  // inserted here shifts them.
  auto body = Make(document, "DocBody", "body");
  auto plane = Make(document, "DocStep", "plane");
  auto pad = Make(document, "DocStep", "pad");
  // The order of the two calls is the order in the body's list: plane is at position 1 and pad at
  // position 2.
  As<QORIDescendants>(body)->Append(plane);
  As<QORIDescendants>(body)->Append(pad);
  auto access = As<QORISpecAttrAccess>(pad);
  access->SetSpecObject(Key(pad, "Support"), plane.Get());
  // This link goes to the plane's attribute, not to the plane. Since ResultOUT is given the plane
  // itself as its value two lines below, reading ResultIN as a feature follows attribute to
  // attribute and ends at the plane.
  access->SetLinkedAttribute(Key(pad, "ResultIN"), plane->GetAttribute("ResultOUT").Get());
  As<QORISpecAttrAccess>(plane)->SetSpecObject(Key(plane, "ResultOUT"), plane.Get());
  // A null value is still a value: TestAttributeValue answers 1 for it, and 0 for the plane's
  // ResultIN, which is left alone. A save has to keep the two cases apart.
  As<QORISpecAttrAccess>(plane)->SetSpecObject(Key(plane, "Support"), nullptr);  // valued with null
  access->SetDouble(Key(pad, "Length"), 20.5);
  access->SetString(Key(pad, "Alias"), QORUnicodeString(L"Pad \u00e9"));
  // Empty octets count as a value too. _Unset has the same kind and is not set here, so the pair
  // shows whether an empty value and no value stay different on disk.
  access->SetOctets(Key(pad, "_Label"), {});
  access->SetListOfIntegers(Key(pad, "Codes"), {3, 1, 4});
  access->SetBoolean(Key(pad, "Flag"), 1);
  As<QORIProperty>(pad)->SetProperty("FeatureForColor", {});
  // The last argument 0 marks the property as one that is not saved. FeatureForColor above is set
  // without it and has to come back after an open.
  As<QORIProperty>(pad)->SetProperty("Transient", std::int64_t{1}, 0);
  auto outside = Make(document, "DocStep", "outside");
  // Makes outside an input of pad that no attribute carries. A rebuild of outside has to reach pad
  // through this added input alone, so it tests that such inputs are saved as well.
  QORSpecAddINAttribute(pad.Get(), outside.Get());
  // Uses up number 5 and leaves no feature behind. After an open the next feature must get 6,
  // although the highest number still in use is 4.
  As<LifeCycleObject>(Make(document, "DocStep", "gone"))->remove(0);
  As<TestGeometryPayload>(document->Container("RZLGeom"))->bytes = {1, 2, 3, 250};
  // Comes last, since the changes above would leave the features out of date again. The part is
  // saved in an up to date state, which is what lets a test expect no build after opening it.
  body->Update(nullptr);
  return document;
}

class Documents : public ::testing::Test {
 protected:
  // The counter and both failure switches are globals, so they are put back here in case an
  // earlier test stopped halfway with one of them set.
  void SetUp() override {
    directory_ = TempDir();
    builds = 0;
    failPayload = false;
    throwPayload = false;
  }
  // Closes what a test left open, also when a failed assertion ended it early. Without this the
  // documents would stay in the list of open documents, and later tests that expect it to be empty
  // would fail. The files go after the documents.
  void TearDown() override {
    for (const auto& document : QORDocumentServices::ListOpenDocuments()) QORDocumentServices::Close(document);
    std::filesystem::remove_all(directory_);
  }
  std::filesystem::path directory_;
};

}  // namespace

// In each attribute the third entry is the kind of a list's elements, and 0 for attributes that
// are not lists. The fourth says whether the attribute is an input, an output or neutral to the
// update.
QOR_DECLARE_STARTUPS(DocumentTests,
                     {"DocBody", "", "", "", {{"_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral}}},
                     {"DocStep",
                      "",
                      "",
                      "",
                      {{"Support", QORAttr::Specobject, 0, QORAttr::In},
                       {"ResultIN", QORAttr::Specobject, 0, QORAttr::In},
                       {"ResultOUT", QORAttr::Specobject, 0, QORAttr::Out},
                       {"Length", QORAttr::Double, 0, QORAttr::In},
                       {"Alias", QORAttr::String, 0, QORAttr::Neutral},
                       {"_Label", QORAttr::Octets, 0, QORAttr::Neutral},
                       {"_Unset", QORAttr::Octets, 0, QORAttr::Neutral},
                       {"Codes", QORAttr::List, QORAttr::Integer, QORAttr::Neutral},
                       {"Flag", QORAttr::Boolean, 0, QORAttr::Neutral}}});
// Attached to both types, so the build of a body counts like that of a step. The expected numbers
// of builds in the tests include the body for this reason.
QOR_REGISTER(TestCountingBehaviour)
    .Kind(2)
    .Base("QORSpecObjectExt")
    .Extends("DocStep", "DocBody")
    .Answers<QORISpecObject, QORISpecUpdate, LifeCycleObject>();
// Hangs the payload on the RZLGeom container. Tests reach it by asking that container for the
// class, and a document type without this container has no payload to find.
QOR_REGISTER(TestGeometryPayload).Kind(2).Extends("RZLGeom").Answers<QORIContainerStream>();

TEST_F(Documents, APartOpensInAnotherProcessAsItWasSaved) {
  const auto path = directory_ / "bracket.part";
  // The folder was chosen in SetUp, before the fork, so both processes use the same path even
  // though its name contains the parent's process number.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The saving process: nothing of its memory reaches the one that opens.
    QORDocument_var document = MakePart();
    QORDocumentServices::SaveAs(document, Text(path));
    QORDocumentServices::Close(document);
    // Leaves at once, without exit handlers or static destructors. The child has inherited the
    // parent's test framework and static objects, and an ordinary exit would run their cleanup a
    // second time, in the wrong process.
    std::_Exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // WIFEXITED is needed before the exit status means anything: a child killed by a signal has
  // none. If the child did not finish, there is no file worth opening.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  QORDocument_var document = QORDocumentServices::Open(Text(path));
  EXPECT_STREQ(document->GetType(), "QORPart");
  EXPECT_EQ(document->StorageName(), Text(path));
  std::vector<std::string> names;
  for (const auto& container : document->Containers()) names.push_back(container->GetContainerName().Str());
  // The order is checked along with the names: containers come back in the order in which the
  // document lists them.
  EXPECT_EQ(names, (std::vector<std::string>{"QORPrtCont", "RZLGeom", "QORMFBRP", "QORBRepModeContainer"}));
  EXPECT_TRUE(document->Container("QORPrtCont")->IsAKindOf("QORFeatCont"));

  auto body = ByName(document, "body"), plane = ByName(document, "plane"), pad = ByName(document, "pad");
  ASSERT_TRUE(body && plane && pad);
  EXPECT_EQ(body->GetUniqueIdentifier(), 1);
  EXPECT_EQ(plane->GetUniqueIdentifier(), 2);
  EXPECT_EQ(pad->GetUniqueIdentifier(), 3);
  EXPECT_FALSE(Features(document)->FindFeature(5));  // removed before the save
  // The counter itself has to be saved. One worked out again from the features present would find
  // 4 as the highest number and hand out 5, which belonged to the removed feature and could still
  // be named by an old reference.
  EXPECT_EQ(Make(document, "DocStep", "new")->GetUniqueIdentifier(), 6);
  EXPECT_TRUE(pad->GetFather() == body);
  EXPECT_EQ(As<QORIDescendants>(body)->GetPosition(pad), 2);

  auto access = As<QORISpecAttrAccess>(pad);
  EXPECT_TRUE(access->GetSpecObject(Key(pad, "Support")) == plane);
  // ResultIN is read in two ways: as the attribute it is linked to, and below as the feature
  // reached through that attribute. The first shows that the link was not replaced by its target
  // when saved.
  EXPECT_TRUE(access->GetLinkedAttribute(Key(pad, "ResultIN")) == plane->GetAttribute("ResultOUT"));
  EXPECT_TRUE(access->GetSpecObject(Key(pad, "ResultIN")) == plane);
  // 20.5 has an exact binary form, so it is compared without a tolerance.
  EXPECT_EQ(access->GetDouble(Key(pad, "Length")), 20.5);
  EXPECT_EQ(access->GetString(Key(pad, "Alias")), QORUnicodeString(L"Pad \u00e9"));
  EXPECT_EQ(access->TestAttributeValue(Key(pad, "_Label")), 1);
  EXPECT_EQ(access->TestAttributeValue(Key(pad, "_Unset")), 0);
  EXPECT_EQ(access->GetListOfIntegers(Key(pad, "Codes")), (QORRawCollint{3, 1, 4}));
  EXPECT_EQ(access->GetBoolean(Key(pad, "Flag")), 1);
  EXPECT_EQ(As<QORISpecAttrAccess>(plane)->TestAttributeValue(Key(plane, "Support")), 1);
  EXPECT_FALSE(As<QORISpecAttrAccess>(plane)->GetSpecObject(Key(plane, "Support")));
  EXPECT_EQ(As<QORISpecAttrAccess>(plane)->TestAttributeValue(Key(plane, "ResultIN")), 0);
  EXPECT_EQ(As<QORIProperty>(pad)->HasProperty("FeatureForColor"), 1);
  EXPECT_EQ(As<QORIProperty>(pad)->HasProperty("Transient"), 0);
  // Support, ResultIN (through the plane's ResultOUT), the body's list and the plane's own ResultOUT.
  EXPECT_EQ(plane->InverseAttrLink("", "", "").Size(), 4);
  EXPECT_EQ(As<TestGeometryPayload>(document->Container("RZLGeom"))->bytes, (std::vector<std::uint8_t>{1, 2, 3, 250}));

  // Up to date without a rebuild, and the links still drive the update.
  body->Update(nullptr);
  // The parent has built nothing so far: the builds of MakePart ran in the child, on the child's
  // counter. A count above 0 would mean that opening lost the update state.
  EXPECT_EQ(builds, 0);
  ByName(document, "outside")->MarkForRebuild();
  EXPECT_FALSE(body->IsUpToDate(nullptr));
  // Taken before the update, so that the later comparison shows that pad got a newer stamp and not
  // just that it has one.
  const auto before = pad->GetUpdateStamp();
  body->Update(nullptr);
  // The plane is not among the three. Nothing it depends on has changed, so the update has to
  // leave it alone.
  EXPECT_EQ(builds, 3);  // outside, pad, body
  EXPECT_GT(pad->GetUpdateStamp(), before);
}

TEST_F(Documents, PropertiesOfEveryKindAreOpenedAsTheyWereSaved) {
  const auto path = directory_ / "properties.part";
  // The octets are small values that are not printable text, so a path that treated them as a
  // string would be likely to show.
  const std::vector<std::uint8_t> octets{0x04, 0x06, 0x01, 0x05};
  {
    QORDocument_var document = MakePart();
    const auto properties = As<QORIProperty>(ByName(document, "pad"));
    properties->SetProperty("Count", std::int64_t{-7});
    properties->SetProperty("Ratio", 0.25);
    properties->SetProperty("Label", QORUnicodeString("text"));
    properties->SetProperty("VPGlobal", octets);
    // MakePart has set this property already in the same way. Setting it again must not turn it
    // into a saved one.
    properties->SetProperty("Transient", std::int64_t{1}, 0);
    QORDocumentServices::SaveAs(document, Text(path));
    QORDocumentServices::Close(document);
  }
  QORDocument_var document = QORDocumentServices::Open(Text(path));
  const auto properties = As<QORIProperty>(ByName(document, "pad"));
  ASSERT_TRUE(properties);
  // One row for each kind of value a property can have here: none, integer, real, text and octets.
  // Comparing whole QORPropertyValue objects checks the kind as well as the content, so an integer
  // that came back as a real would fail.
  const struct {
    const char* name;
    QORPropertyValue value;
  } expected[] = {{"FeatureForColor", {}},
                  {"Count", std::int64_t{-7}},
                  {"Ratio", 0.25},
                  {"Label", QORUnicodeString("text")},
                  {"VPGlobal", octets}};
  for (const auto& property : expected) {
    QORPropertyValue value;
    EXPECT_EQ(properties->GetProperty(property.name, value), S_OK) << property.name;
    EXPECT_EQ(value, property.value) << property.name;
  }
  EXPECT_EQ(properties->HasProperty("Transient"), 0) << "a transient property is not saved";
}

TEST_F(Documents, AFileOfSeveralBlocksOpensWhole) {
  const auto path = directory_ / "large.part";
  std::vector<std::uint8_t> octets(200003);
  // The first term alone repeats every 256 bytes, which would make all blocks of 65536 bytes
  // identical. The second term adds 261 or 262 from one block to the next, which is 5 or 6 modulo
  // 256, so a block that is repeated, dropped or put in the wrong place changes the content.
  for (std::size_t at = 0; at < octets.size(); ++at) octets[at] = static_cast<std::uint8_t>(at * 7 + at / 251);
  {
    QORDocument_var document = MakePart();
    As<QORIProperty>(ByName(document, "pad"))->SetProperty("VPGlobal", octets);
    QORDocumentServices::SaveAs(document, Text(path));
    QORDocumentServices::Close(document);
  }
  // 3 << 16 is 196608, and the 200003 octets alone are more than that. The check stops the test
  // from passing without covering the boundaries between blocks, should the octets be made fewer.
  ASSERT_GT(std::filesystem::file_size(path), 3u << 16) << "the file is read in more than three blocks";
  QORDocument_var document = QORDocumentServices::Open(Text(path));
  QORPropertyValue value;
  ASSERT_EQ(As<QORIProperty>(ByName(document, "pad"))->GetProperty("VPGlobal", value), S_OK);
  EXPECT_EQ(value, QORPropertyValue(octets));
}

TEST_F(Documents, DamagedForeignOrNewerFilesAreRefusedByName) {
  const auto good = directory_ / "good.part";
  QORDocument_var document = MakePart();
  QORDocumentServices::SaveAs(document, Text(good));
  QORDocumentServices::Close(document);
  const std::vector<std::uint8_t> bytes = ReadBytes(good);

  struct Case {
    const char* name;
    QORDocumentError::Reason reason;
    std::vector<std::uint8_t> content;
  };
  std::vector<Case> cases;
  // The end is cut off while the length in the header stays, so the file is shorter than it says.
  cases.push_back({"truncated", QORDocumentError::Reason::Truncated, {bytes.begin(), bytes.end() - 40}});
  // Twelve bytes of a header of twenty: the start and the version are there, but the file ends
  // just before the length of the body at offset 12. It is still recognised as a document, so the
  // reason is Truncated and not Foreign.
  cases.push_back({"header-only", QORDocumentError::Reason::Truncated, {bytes.begin(), bytes.begin() + 12}});
  auto altered = bytes;
  // One bit in the middle is flipped and the checksum is left alone. The size still fits the
  // header, so the difference must be found by the checksum.
  altered[altered.size() / 2] ^= 0x20;
  cases.push_back({"altered", QORDocumentError::Reason::Altered, altered});
  auto longer = bytes;
  // A byte beyond the length given in the header. The whole body is present and intact, and the
  // file is refused all the same.
  longer.push_back(0);
  cases.push_back({"longer", QORDocumentError::Reason::Altered, longer});
  cases.push_back({"foreign", QORDocumentError::Reason::Foreign, {'s', 'o', 'l', 'i', 'd', ' ', 'x', '\n', 'e', 'n'}});
  // An empty file has nothing that marks it as a document, so it counts as foreign and not as a
  // truncated one.
  cases.push_back({"empty", QORDocumentError::Reason::Foreign, {}});
  auto newer = bytes;
  // Byte 8 holds the major version. The checksum covers the bytes from 20 on, so the header can be
  // changed without resealing, and the reason expected is Newer instead of Altered.
  newer[8] = QORDocumentServices::kVersionMajor + 1;
  cases.push_back({"newer", QORDocumentError::Reason::Newer, newer});

  // Taken after the document was closed. It is compared as a baseline and not with 0, because
  // features that belong to no document may be alive too.
  const long liveFeatures = QORLeakTracker::LiveCount("QORSpecObject");
  for (const Case& item : cases) {
    const auto path = directory_ / (std::string(item.name) + ".part");
    WriteBytes(path, item.content);
    try {
      QORDocumentServices::Open(Text(path));
      ADD_FAILURE() << item.name << " opened";
    } catch (const QORThrown& thrown) {
      // The cast gives null for an error of another class, which the assertion reports with the
      // name of the case before the error is used.
      auto* error = dynamic_cast<QORDocumentError*>(thrown.Get());
      ASSERT_NE(error, nullptr) << item.name;
      EXPECT_EQ(error->GetReason(), item.reason) << item.name;
      EXPECT_NE(error->GetMessageText().ConvertToChar().find(path.string()), std::string::npos)
          << error->GetMessageText().ConvertToChar();
    }
    // Checked after each case: a refused open must take back what it had already made, both the
    // entry in the list of open documents and the features read so far.
    EXPECT_TRUE(QORDocumentServices::ListOpenDocuments().empty()) << item.name;
    EXPECT_EQ(QORLeakTracker::LiveCount("QORSpecObject"), liveFeatures) << item.name;
  }
  // A file that is not there has its own reason, Unreadable, different from the Foreign of a file
  // that is there but empty.
  try {
    QORDocumentServices::Open(Text(directory_ / "missing.part"));
    ADD_FAILURE() << "a missing file opened";
  } catch (const QORThrown& thrown) {
    EXPECT_EQ(dynamic_cast<QORDocumentError*>(thrown.Get())->GetReason(), QORDocumentError::Reason::Unreadable);
  }
}

TEST_F(Documents, ASaveThatFailsLeavesTheOldFileWhole) {
  const auto path = directory_ / "kept.part";
  QORDocument_var document = MakePart();
  QORDocumentServices::SaveAs(document, Text(path));
  const std::vector<std::uint8_t> saved = ReadBytes(path);
  // Makes the document differ from its file. Without a change, a save that did replace the file
  // could write the same bytes and go unnoticed.
  As<QORISpecAttrAccess>(ByName(document, "pad"))->SetDouble(Key(ByName(document, "pad"), "Length"), 99.0);
  failPayload = true;
  // The payload returns E_FAIL here and does not throw, so the save has to turn the status into an
  // exception.
  EXPECT_THROW(QORDocumentServices::Save(document), QORThrown);
  EXPECT_EQ(ReadBytes(path), saved);
  EXPECT_THROW(QORDocumentServices::SaveAs(document, Text(directory_ / "no" / "such" / "place.part")), QORThrown);
  failPayload = false;
  // Closing does not save: the length of 99.0 is dropped, and the file opened below still gives
  // 20.5.
  QORDocumentServices::Close(document);
  // The folder may hold nothing but the kept file. A temporary file left behind by either failed
  // save would show up in this loop.
  for (const auto& entry : std::filesystem::directory_iterator(directory_))
    EXPECT_EQ(entry.path().filename(), "kept.part");  // nothing left beside it
  QORDocument_var reopened = QORDocumentServices::Open(Text(path));
  EXPECT_EQ(As<QORISpecAttrAccess>(ByName(reopened, "pad"))->GetDouble(Key(ByName(reopened, "pad"), "Length")), 20.5);
}

TEST_F(Documents, ASaveIntoAFolderThatIsNotThereNamesTheFolder) {
  QORDocument_var document = MakePart();
  WriteBytes(directory_ / "plain", {'x'});
  // Two ways in which the folder can be wrong: it does not exist, or its path leads to a plain
  // file. Each has its own second line in the message, and the first line names the document's
  // path.
  const struct {
    std::filesystem::path folder;
    std::string detail;
  } cases[] = {{directory_ / "no" / "such", "the folder " + (directory_ / "no" / "such").string() + " does not exist"},
               {directory_ / "plain", (directory_ / "plain").string() + " is not a folder"}};
  for (const auto& item : cases) {
    const auto path = item.folder / "place.part";
    try {
      QORDocumentServices::SaveAs(document, Text(path));
      ADD_FAILURE() << path << " saved";
    } catch (const QORThrown& thrown) {
      const auto* error = dynamic_cast<QORDocumentError*>(thrown.Get());
      ASSERT_NE(error, nullptr) << thrown->IsA();
      EXPECT_EQ(error->GetReason(), QORDocumentError::Reason::Unwritable);
      EXPECT_EQ(error->GetMessageText().ConvertToChar(),
                "The document " + path.string() + " cannot be saved.\n" + item.detail);
    }
  }
  QORDocumentServices::Close(document);
}

TEST_F(Documents, ASaveThatAContainersErrorStopsSaysItCannotBeSavedAndWhy) {
  const auto path = directory_ / "stopped.part";
  QORDocument_var document = MakePart();
  QORDocumentServices::SaveAs(document, Text(path));
  const std::vector<std::uint8_t> saved = ReadBytes(path);
  // The first save had to succeed, so that there is an old file to keep. From here on the payload
  // throws an error of its own in the middle of the save.
  throwPayload = true;
  try {
    QORDocumentServices::Save(document);
    ADD_FAILURE() << "the save went through";
  } catch (const QORThrown& thrown) {
    const auto* error = dynamic_cast<QORDocumentError*>(thrown.Get());
    ASSERT_NE(error, nullptr) << thrown->IsA();
    EXPECT_EQ(error->GetReason(), QORDocumentError::Reason::Unwritable);
    // Three parts are put together: the document that cannot be saved, the statement that a
    // container could not write, and the full text of the container's error. That text has two
    // lines itself, the update error's message and then its diagnostic.
    EXPECT_EQ(error->GetMessageText(),
              QORUnicodeString(L"The document ") + Text(path) +
                  QORUnicodeString(L" cannot be saved.\na container could not write its content: A feature cannot be "
                                   L"updated.\nthe geometry is half written"));
  }
  // The document is left for TearDown to close.
  throwPayload = false;
  EXPECT_EQ(ReadBytes(path), saved);
}

TEST_F(Documents, ALinkIntoAClosedDocumentWaitsForItToOpen) {
  QORDocument_var tools, part;
  QORDocumentServices::New("QORPart", tools);
  QORDocumentServices::New("QORPart", part);
  auto source = Make(tools, "DocStep", "source");
  auto user = Make(part, "DocStep", "user");
  As<QORISpecAttrAccess>(user)->SetSpecObject(Key(user, "Support"), source.Get());
  EXPECT_TRUE(As<QORISpecAttrAccess>(user)->GetSpecObject(Key(user, "Support")) == source);
  QORDocumentServices::SaveAs(tools, Text(directory_ / "tools.part"));
  QORDocumentServices::SaveAs(part, Text(directory_ / "part.part"));
  QORDocumentServices::Close(tools);
  // Lets go of the test's own handle, so that what follows does not depend on the test keeping the
  // feature of the closed document.
  source = nullptr;
  // The link outlives the closed document and is kept by the save.
  EXPECT_FALSE(As<QORISpecAttrAccess>(user)->GetSpecObject(Key(user, "Support")));
  // The feature cannot be reached, yet the attribute still counts as valued. A link that waits is
  // different from one that was unset or set to null.
  EXPECT_EQ(As<QORISpecAttrAccess>(user)->TestAttributeValue(Key(user, "Support")), 1);
  // Saves while the target is closed. The link must be written from what the attribute remembers,
  // as there is no feature to ask. A save that wrote just the links it can follow would lose it
  // here.
  QORDocumentServices::Save(part);
  QORDocumentServices::Close(part);
  user = nullptr;

  QORDocument_var reopened = QORDocumentServices::Open(Text(directory_ / "part.part"));
  auto again = ByName(reopened, "user");
  // Opening a document does not open the documents it links to. The link stays empty until tools
  // is opened as well.
  EXPECT_FALSE(As<QORISpecAttrAccess>(again)->GetSpecObject(Key(again, "Support")));
  QORDocument_var reopenedTools = QORDocumentServices::Open(Text(directory_ / "tools.part"));
  auto found = As<QORISpecAttrAccess>(again)->GetSpecObject(Key(again, "Support"));
  ASSERT_TRUE(found);
  EXPECT_TRUE(found == ByName(reopenedTools, "source"));
  // The link is also known from the side of its target, and just once. Joining it again on opening
  // must neither forget the inverse link nor add a second one.
  EXPECT_EQ(found->InverseAttrLink("", "Support", "").Size(), 1);

  // An input added across documents, that no attribute carries, waits the same way.
  As<QORISpecAttrAccess>(again)->UnsetAttributeValue(Key(again, "Support"));
  // Support was unset just before, so the added input is now the one connection between the two
  // features, and the builds below can come through nothing else.
  ASSERT_EQ(QORSpecAddINAttribute(again.Get(), found.Get()), S_OK);
  found = nullptr;
  QORDocumentServices::Close(reopenedTools);
  reopenedTools = QORDocumentServices::Open(Text(directory_ / "tools.part"));
  auto reopenedSource = ByName(reopenedTools, "source");
  // Brings the feature up to date before the counter is cleared. The two builds counted at the end
  // are then due to MarkForRebuild alone: source first, then the feature that takes it as input.
  again->Update(nullptr);
  builds = 0;
  reopenedSource->MarkForRebuild();
  EXPECT_FALSE(again->IsUpToDate(nullptr));
  again->Update(nullptr);
  EXPECT_EQ(builds, 2);
}

TEST_F(Documents, LinksIntoDocumentsOpenedInABracketWaitForTheOutermostBracketToClose) {
  QORDocument_var tools, part;
  QORDocumentServices::New("QORPart", tools);
  QORDocumentServices::New("QORPart", part);
  auto user = Make(part, "DocStep", "user");
  // The source is passed as a temporary, so no handle to it stays behind in the test when tools is
  // closed.
  As<QORISpecAttrAccess>(user)->SetSpecObject(Key(user, "Support"), Make(tools, "DocStep", "source").Get());
  QORDocumentServices::SaveAs(tools, Text(directory_ / "tools.part"));
  QORDocumentServices::Close(tools);
  tools = nullptr;

  QORDocumentServices::EndOpenBracket();  // none is open: nothing happens
  // Brackets nest by depth. If the unmatched end above had lowered the depth to -1, these two
  // starts would bring it to 1, the first end below would reach 0, and the link would be joined
  // one bracket too early.
  QORDocumentServices::StartOpenBracket();
  QORDocumentServices::StartOpenBracket();
  EXPECT_EQ(QORDocumentServices::IsInOpenBracket(), 1);
  tools = QORDocumentServices::Open(Text(directory_ / "tools.part"));
  QORDocumentServices::EndOpenBracket();
  // One bracket is still open at this point, so the link waits although tools is open already.
  EXPECT_FALSE(As<QORISpecAttrAccess>(user)->GetSpecObject(Key(user, "Support"))) << "the inner bracket closed";
  QORDocumentServices::EndOpenBracket();
  EXPECT_EQ(QORDocumentServices::IsInOpenBracket(), 0);
  const auto found = As<QORISpecAttrAccess>(user)->GetSpecObject(Key(user, "Support"));
  ASSERT_TRUE(found);
  EXPECT_TRUE(found == ByName(tools, "source"));
  QORDocumentServices::Close(tools);
  QORDocumentServices::Close(part);
}

TEST_F(Documents, AContainerIsLoadedUntilItsDocumentCloses) {
  QORDocument_var document;
  QORDocumentServices::New("QORPart", document);
  // The handle keeps the container alive past the close, so its state can still be asked for: 0
  // while it is loaded, 1 once its document has closed.
  const auto storage = As<QORIPersistStorage>(document->Container("QORPrtCont"));
  ASSERT_TRUE(storage);
  EXPECT_EQ(storage->GetStorageState(), 0);
  QORDocumentServices::Close(document);
  EXPECT_EQ(storage->GetStorageState(), 1);
}

TEST_F(Documents, ClosingADocumentFreesAllOfIt) {
  // The counts are taken before anything is made and compared after the inner block has ended. The
  // block matters: a handle still in scope would keep its document alive and spoil the comparison.
  const long features = QORLeakTracker::LiveCount("QORSpecObject");
  const long attributes = QORLeakTracker::LiveCount("QORSpecAttribute");
  const long documents = QORLeakTracker::LiveCount("QORDocument");
  const long containers = QORLeakTracker::LiveCount("QORContainer");
  {
    QORDocument_var document = MakePart();
    QORDocumentServices::SaveAs(document, Text(directory_ / "freed.part"));
    QORDocumentServices::Close(document);
    QORDocument_var reopened = QORDocumentServices::Open(Text(directory_ / "freed.part"));
    // Shows that the tracker does count features while a document is open. Without it, equal
    // counts at the end would prove little.
    EXPECT_GT(QORLeakTracker::LiveCount("QORSpecObject"), features);
    QORDocumentServices::Close(reopened);
  }
  EXPECT_EQ(QORLeakTracker::LiveCount("QORSpecObject"), features);
  EXPECT_EQ(QORLeakTracker::LiveCount("QORSpecAttribute"), attributes);
  EXPECT_EQ(QORLeakTracker::LiveCount("QORDocument"), documents);
  EXPECT_EQ(QORLeakTracker::LiveCount("QORContainer"), containers);
}

namespace {

/// Keeps another container, as a paste keeps the container it copied from, until its own is removed.
class ITestContainerKeeper : public virtual QORBaseUnknown {
  QOR_INTERFACE(ITestContainerKeeper);

 public:
  virtual void Keep(const QORBaseUnknown_var& other) = 0;
};

class TestContainerKeeper : public ITestContainerKeeper, public QORComponentStateHandler {
  QOR_CLASS(TestContainerKeeper);

 public:
  void Keep(const QORBaseUnknown_var& other) override { kept_ = other; }
  HRESULT ChangeComponentState(int fromState, int toState, QORBaseUnknown* context) override {
    // Letting go at this moment is what breaks a ring of two containers that keep each other. The
    // handle is cleared when the container is told of its removal, since waiting for its
    // destruction would be waiting for the other one.
    if (toState == QORComponentState::Removed) kept_ = {};
    return QORComponentStateHandler::ChangeComponentState(fromState, toState, context);
  }

 private:
  QORBaseUnknown_var kept_;
};

}  // namespace

QOR_REGISTER(TestContainerKeeper).Kind(2).Extends("QORPrtCont").Answers<ITestContainerKeeper>();

TEST_F(Documents, ContainersThatKeepEachOtherGoWithTheirDocuments) {
  const long containers = QORLeakTracker::LiveCount("QORContainer");
  const long documents = QORLeakTracker::LiveCount("QORDocument");
  {
    QORDocument_var first, second;
    ASSERT_EQ(QORDocumentServices::New("QORPart", first), S_OK);
    ASSERT_EQ(QORDocumentServices::New("QORPart", second), S_OK);
    const QORContainer_var one = first->Container("QORPrtCont"), other = second->Container("QORPrtCont");
    ASSERT_TRUE(As<ITestContainerKeeper>(one) && As<ITestContainerKeeper>(other));
    // With the next line the two containers hold each other. Once the handles of this block are
    // gone, nothing but the notice of removal on closing can free them.
    As<ITestContainerKeeper>(one)->Keep(other);
    As<ITestContainerKeeper>(other)->Keep(one);
    QORDocumentServices::Close(first);
    QORDocumentServices::Close(second);
  }
  EXPECT_EQ(QORLeakTracker::LiveCount("QORContainer"), containers);
  EXPECT_EQ(QORLeakTracker::LiveCount("QORDocument"), documents);
}

namespace {

// Asking an object for this interface is what brings its witness to life. The test that asks gets
// the witness's lines in the log, while the test after it, which does not ask, finds none there,
// although the class extends the same objects.
class ITestRemovalWitness : public virtual QORBaseUnknown {
  QOR_INTERFACE(ITestRemovalWitness);

 public:
  virtual void Watch() = 0;
};

/// Notes the removal of what it extends: a container, or a feature and whether its container still held it.
class TestRemovalWitness : public ITestRemovalWitness, public QORComponentStateHandler {
  QOR_CLASS(TestRemovalWitness);

 public:
  void Watch() override {}
  HRESULT ChangeComponentState(int fromState, int toState, QORBaseUnknown* context) override {
    if (toState == QORComponentState::Removed) {
      // The same class extends containers and features, so it asks its own object which of the two
      // it is. A container does not answer QORISpecObject and gives an empty handle.
      const auto feature = As<QORISpecObject>(this);
      RemovalLog().push_back(!feature                      ? "container"
                             : feature->GetFeatContainer() ? "feature in its container"
                                                           : "feature alone");
    }
    return QORComponentStateHandler::ChangeComponentState(fromState, toState, context);
  }
};

}  // namespace

// Extending QORSpecObject reaches features of every type derived from it, so DocStep needs no
// mention here.
QOR_REGISTER(TestRemovalWitness).Kind(2).Extends("QORPrtCont", "QORSpecObject").Answers<ITestRemovalWitness>();

TEST_F(Documents, AClosingDocumentTellsItsContainersThenTheirFeaturesThatTheyAreRemoved) {
  QORDocument_var document;
  ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
  const QORISpecObject_var feature = Make(document, "DocStep", "step");
  ASSERT_TRUE(As<ITestRemovalWitness>(feature));
  ASSERT_TRUE(As<ITestRemovalWitness>(document->Container("QORPrtCont")));
  RemovalLog().clear();
  QORDocumentServices::Close(document);
  // The container is told first, then the feature while it is still in that container, and after
  // that the feature's remove runs. The mode is 1 for a close, where MakePart uses 0 to remove a
  // single feature.
  EXPECT_EQ(RemovalLog(), (std::vector<std::string>{"container", "feature in its container", "step removed 1"}));
}

TEST_F(Documents, AClosingDocumentRemovesEachFeatureAfterItsFatherBeganAndTellsNoDeletion) {
  QORDocument_var document;
  ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
  const QORISpecObject_var body = Make(document, "DocBody", "body"), step = Make(document, "DocStep", "step");
  As<QORIDescendants>(body)->Append(step);
  int deletions = 0;
  // Both features get a callback that counts their delete events. It refers to the local counter,
  // which is still there when the document closes further down.
  for (const QORISpecObject_var& feature : {body, step})
    GetDefaultCallbackManager(feature.Get())
        ->AddCallback(As<QORISpecEvents>(feature)->GetDeleteEventName(), nullptr,
                      [&](const char*, QORBaseUnknown*, QORBaseUnknown*) { ++deletions; });
  RemovalLog().clear();
  QORDocumentServices::Close(document);
  // The father starts before its child. There are no lines from TestRemovalWitness, because
  // nothing here asked for it.
  EXPECT_EQ(RemovalLog(), (std::vector<std::string>{"body removed 1", "step removed 1"}));
  EXPECT_EQ(deletions, 0);
  // The test still holds step, so the object is alive and can be asked. Its link to the removed
  // body must be gone and not lead to a dead feature.
  EXPECT_FALSE(step->GetFather());
}

TEST_F(Documents, ATypeMakesItsContainersAndAnUnknownTypeIsRefused) {
  QORDocument_var document;
  EXPECT_EQ(QORDocumentServices::New("QORfct", document), S_OK);
  ASSERT_EQ(document->Containers().size(), 1u);
  EXPECT_TRUE(document->Container("QORFeatCont")->IsAKindOf("QORFeatCont"));
  EXPECT_TRUE(QORDocumentServices::FindDocument(document->GetDocId()) == document);
  // The handle passed in still holds the first document, and a refused type must clear it. That
  // first document stays open without the test's handle, which is why it is fetched from the list
  // of open documents two lines below.
  EXPECT_EQ(QORDocumentServices::New("NoSuchType", document), E_INVALIDARG);
  EXPECT_FALSE(document);
  // This document has not been given a file by SaveAs and was not opened from one, so Save has
  // nowhere to write and throws.
  EXPECT_THROW(QORDocumentServices::Save(QORDocumentServices::ListOpenDocuments()[0]), QORThrown);
  // Three answers have to be told apart: yes, no, and a question without a type. S_FALSE passes a
  // SUCCEEDED test just as S_OK does, so callers have to compare with S_OK.
  EXPECT_EQ(QORDocumentServices::IsCatalogType("QORfct"), S_OK) << "a feature catalog";
  EXPECT_EQ(QORDocumentServices::IsCatalogType("QORPart"), S_FALSE);
  EXPECT_EQ(QORDocumentServices::IsCatalogType(nullptr), E_INVALIDARG);
}

// The general type that TestMissingPad derives from. It is declared apart from the catalog that
// the test takes away, so it is still known when the file is opened without that catalog.
QOR_DECLARE_STARTUPS(DocumentKinds, {"GeometricalElement3D", "", "", "", {}});

TEST_F(Documents, AFeatureOfAMissingTypeOpensUnderABackUpTypeAndKeepsItsData) {
  const auto path = directory_ / "missing.part";
  // Held by pointer so that the test can withdraw the type halfway by destroying the catalog, and
  // declare it again later.
  auto catalog = std::make_unique<QORStartUpCatalog>(std::initializer_list<QORStartUpDeclaration>{
      {"TestMissingPad", "", "", "GeometricalElement3D", {{"Length", QORAttr::Double, 0, QORAttr::In}}}});
  {
    QORDocument_var document;
    QORDocumentServices::New("QORPart", document);
    auto pad = Make(document, "TestMissingPad", "pad");
    As<QORISpecAttrAccess>(pad)->SetDouble(Key(pad, "Length"), 12.0);
    QORDocumentServices::SaveAs(document, Text(path));
    QORDocumentServices::Close(document);
  }
  catalog.reset();  // the library that declares the type is gone
  {
    QORDocument_var document = QORDocumentServices::Open(Text(path));
    auto pad = ByName(document, "pad");
    ASSERT_TRUE(pad);
    EXPECT_STREQ(pad->GetType().c_str(), "FeatureBackUpGeoElem3D");
    EXPECT_TRUE(pad->IsSubTypeOf("GeometricalElement3D"));
    EXPECT_EQ(As<QORISpecAttrAccess>(pad)->GetDouble(Key(pad, "Length")), 12.0);
    QORISpecObject_var backUp;
    EXPECT_EQ(QORSpecObjServices::HasABackUpStartUp(pad, backUp), S_OK);
    ASSERT_TRUE(backUp);
    EXPECT_EQ(backUp->IsStartUp(), 1);
    EXPECT_TRUE(backUp->IsSubTypeOf("FeatureBackUpGeoElem3D"));
    // Saves while the type is missing. The file has to keep the name TestMissingPad and not the
    // back-up type, or the feature could not return to its own type in the open below.
    QORDocumentServices::Save(document);  // the document's own type is kept
    QORDocumentServices::Close(document);
  }
  catalog = std::make_unique<QORStartUpCatalog>(std::initializer_list<QORStartUpDeclaration>{
      {"TestMissingPad", "", "", "GeometricalElement3D", {{"Length", QORAttr::Double, 0, QORAttr::In}}}});
  QORDocument_var document = QORDocumentServices::Open(Text(path));
  EXPECT_STREQ(ByName(document, "pad")->GetType().c_str(), "TestMissingPad");
  QORISpecObject_var backUp;
  // Three results again: S_OK with a start-up for a feature under a back-up type, S_FALSE with an
  // empty handle for one that has its own type, and E_FAIL when there is no feature. The handle is
  // cleared on S_FALSE.
  EXPECT_EQ(QORSpecObjServices::HasABackUpStartUp(ByName(document, "pad"), backUp), S_FALSE);
  EXPECT_FALSE(backUp);
  EXPECT_EQ(QORSpecObjServices::HasABackUpStartUp(QORISpecObject_var(), backUp), E_FAIL);
  QORDocumentServices::Close(document);
}

TEST_F(Documents, ClosingFreesFeaturesHeldByTheErrorsTheyStore) {
  const long features = QORLeakTracker::LiveCount("QORSpecObject");
  {
    QORDocument_var document;
    QORDocumentServices::New("QORPart", document);
    auto pad = Make(document, "DocStep", "pad");
    pad->AddAttribute("MaUpdateError", QORAttr::Error, QORAttr::Neutral);
    // An error that names its feature, stored on that feature: a loop of references.
    QORListValQORISpecObject_var sick{pad};
    auto error = QORMake<QORSpecCycleError>(sick, true);
    As<QORISpecAttrAccess>(pad)->SetError(Key(pad, "MaUpdateError"), error.Get());
    pad->AddAttribute("Holder", QORAttr::External, QORAttr::Neutral);
    // A second loop: the document holds the feature and the feature's attribute holds the
    // document. Closing has to empty the attributes, as reference counts alone would not bring
    // either loop to an end.
    As<QORISpecAttrAccess>(pad)->SetExternalObject(Key(pad, "Holder"), document.Get());
    QORDocumentServices::Close(document);
  }
  EXPECT_EQ(QORLeakTracker::LiveCount("QORSpecObject"), features);
}

TEST_F(Documents, AnErrorAFeatureHoldsOpensOfItsClassWithWhatItsClassKeeps) {
  const auto path = directory_ / "errors.part";
  {
    QORDocument_var document = MakePart();
    auto pad = ByName(document, "pad"), plane = ByName(document, "plane");
    const QORUnicodeString texts[] = {QORUnicodeString(L"Pad.1")};
    // The number, message name and catalog are given explicitly, so that each is seen to come from
    // the file and not from the class's defaults.
    auto update = QORMake<QORMfErrUpdate>(0x20002u, "MfErrUpdate", "KivoError");
    update->SetNLSParameters(1, texts);
    update->SetDiagnostic(QORUnicodeString(L"The pad is too long"));
    update->SetErrorString(QORUnicodeString(L"Length"));
    update->SetCycleDetected(1);
    update->SetAssociatedFeature(plane);  // read back as the feature that holds it
    pad->AddAttribute("MaUpdateError", QORAttr::Error, QORAttr::Neutral);
    As<QORISpecAttrAccess>(pad)->SetError(Key(pad, "MaUpdateError"), update.Get());
    // A class that keeps nothing of its own comes back as a plain error of its message.
    auto cycle = QORMake<QORSpecCycleError>();
    cycle->SetParameters(1, texts);
    plane->AddAttribute("MaUpdateError", QORAttr::Error, QORAttr::Neutral);
    As<QORISpecAttrAccess>(plane)->SetError(Key(plane, "MaUpdateError"), cycle.Get());
    QORDocumentServices::SaveAs(document, Text(path));
    QORDocumentServices::Close(document);
  }
  QORDocument_var document = QORDocumentServices::Open(Text(path));
  auto pad = ByName(document, "pad"), plane = ByName(document, "plane");
  const QORError_var stored = As<QORISpecAttrAccess>(pad)->GetError(Key(pad, "MaUpdateError"));
  ASSERT_TRUE(stored);
  // The class is read from the object's metaclass, which tells whether the error was made again as
  // what it was or as the plain base class.
  EXPECT_STREQ(stored->GetMetaObject()->GetName(), "QORMfErrUpdate");
  const auto* update = dynamic_cast<const QORMfErrUpdate*>(stored.Get());
  ASSERT_TRUE(update);
  EXPECT_EQ(update->GetId(), 0x20002u);
  EXPECT_STREQ(update->GetMsgId(), "MfErrUpdate");
  EXPECT_STREQ(update->GetMsgCatalog(), "KivoError");
  EXPECT_EQ(update->GetNLSParameters().texts, (std::vector<QORUnicodeString>{QORUnicodeString(L"Pad.1")}));
  EXPECT_EQ(update->GetDiagnostic(), QORUnicodeString(L"The pad is too long"));
  EXPECT_EQ(update->GetErrorString(), QORUnicodeString(L"Length"));
  EXPECT_EQ(update->IsCycleDetected(), 1);
  // The error was saved with plane as its feature and is held by pad. On opening the holder is
  // taken, so the expected feature is pad.
  EXPECT_TRUE(update->GetAssociatedFeature() == pad);

  const QORError_var plain = As<QORISpecAttrAccess>(plane)->GetError(Key(plane, "MaUpdateError"));
  ASSERT_TRUE(plain);
  EXPECT_STREQ(plain->GetMetaObject()->GetName(), "QORError");
  // Compared with a newly made cycle error, so the test does not depend on the wording of the
  // message name. The class is lost but the message and its text parameters are kept.
  EXPECT_STREQ(plain->GetMsgId(), QORMake<QORSpecCycleError>()->GetMsgId());
  EXPECT_EQ(plain->GetNLSParameters().texts, (std::vector<QORUnicodeString>{QORUnicodeString(L"Pad.1")}));
}

TEST_F(Documents, AnUpdateErrorOfTheHostsMessageSaysWhatFailedAfterOpening) {
  const auto path = directory_ / "update-error.part";
  const QORUnicodeString said(L"A feature cannot be updated.\nThe pad is too long");
  {
    QORDocument_var document = MakePart();
    auto pad = ByName(document, "pad");
    auto update = QORMake<QORMfErrUpdate>();
    update->SetDiagnostic(QORUnicodeString(L"The pad is too long"));
    // Checks the text before saving. The same text is expected after the open, so a difference
    // there comes from the save or the open and not from how the message is put together.
    ASSERT_EQ(update->GetMessageText(), said);
    pad->AddAttribute("MaUpdateError", QORAttr::Error, QORAttr::Neutral);
    As<QORISpecAttrAccess>(pad)->SetError(Key(pad, "MaUpdateError"), update.Get());
    QORDocumentServices::SaveAs(document, Text(path));
    QORDocumentServices::Close(document);
  }
  QORDocument_var document = QORDocumentServices::Open(Text(path));
  auto pad = ByName(document, "pad");
  const QORError_var stored = As<QORISpecAttrAccess>(pad)->GetError(Key(pad, "MaUpdateError"));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->GetMessageText(), said);
}

namespace {
/// Rewrites the trailer of a file's bytes so that its checksum matches a changed body.
void Reseal(std::vector<std::uint8_t>& bytes) {
  // The header is outside the checksum, and so are the last four bytes, which hold it. The bytes
  // must include both a header and a trailer, as the sizes below are unsigned.
  constexpr std::size_t kHeader = 20;
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t index = kHeader; index < bytes.size() - 4; ++index) {
    crc ^= bytes[index];
    // The usual CRC-32 worked bit by bit, lowest bit first: the polynomial is mixed in when the
    // bit shifted out is 1. With the starting value and the inversion at the end it has to match
    // what the reader computes, or each resealed file would be refused as altered.
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
  }
  crc ^= 0xFFFFFFFFu;
  // Lowest byte first: a checksum of 0x11223344 is stored as 44 33 22 11.
  for (int byte = 0; byte < 4; ++byte) bytes[bytes.size() - 4 + byte] = static_cast<std::uint8_t>(crc >> (8 * byte));
}
}  // namespace

namespace {
/// The forms in which older versions of the host wrote a feature's error: its class and message without what
/// its class keeps (a bare message), and its message with its text parameters alone.
enum class OlderError : std::uint8_t { BareMessage = 7, TextParametersOnly = 8 };

/// Rewrites a saved file as an older version of the host wrote it when a feature held an error. The error is
/// that of the attribute of the name.
void WriteErrorAs(std::vector<std::uint8_t>& bytes, const std::string& attribute, OlderError form) {
  constexpr std::size_t kHeader = 20;
  // Takes the first place where the name occurs in the file, so the name must not appear earlier
  // as other text and the attribute should be on one feature alone. The assertions return from
  // this function, which is why it returns nothing.
  const auto named = std::search(bytes.begin(), bytes.end(), attribute.begin(), attribute.end());
  ASSERT_NE(named, bytes.end());
  // The name, its kind, list kind and quality, then the value's tag.
  const std::size_t tag = static_cast<std::size_t>(named - bytes.begin()) + attribute.size() + 12;
  // 9 is the tag of the form written today. The check confirms that the offset of 12 bytes after
  // the name did lead to the tag before anything is changed.
  ASSERT_EQ(bytes[tag], 9);
  bytes[tag] = static_cast<std::uint8_t>(form);
  QORStreamReader value(bytes.data() + tag + 1, bytes.size() - tag - 1);
  // The reader ends where the file's bytes end, so the size less what remains is the position in
  // the file: with 1000 bytes and 300 remaining it is 700. This holds until bytes are erased, so
  // all positions are taken before that.
  const auto at = [&] { return bytes.size() - value.Remaining(); };
  const auto texts = [&] {
    for (std::uint32_t text = value.ReadCount(4); text > 0; --text) value.ReadText();
  };
  // The first text, the number, two more texts and the list of text parameters are in both older
  // forms, so they are read to get past them and are left in place.
  value.ReadText();
  value.ReadU32();
  value.ReadText();
  value.ReadText();
  texts();
  // The integers, the reals and the texts of the request, the diagnostic and the advice, then the state.
  const std::size_t parameters = at();
  for (std::uint32_t integer = value.ReadCount(8); integer > 0; --integer) value.ReadI64();
  for (std::uint32_t real = value.ReadCount(8); real > 0; --real) value.ReadDouble();
  for (int part = 0; part < 3; ++part) texts();
  const std::size_t state = at();
  // Moves the reader past the state, so that at() below gives the end of the whole error. In the
  // form without a message's other parameters this end is not used.
  value.ReadBlock();
  // Both forms lose everything from parameters on, but they stop at different places.
  // TextParametersOnly stops at state and keeps the block of the class's own state. BareMessage
  // goes on to the end of that block and removes it too.
  const std::size_t removed = (form == OlderError::BareMessage ? at() : state) - parameters;
  bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(parameters),
              bytes.begin() + static_cast<std::ptrdiff_t>(parameters + removed));
  // The lengths that enclose it: the body's in the header, and the feature container's content, the first.
  auto shorten = [&](std::size_t at) {
    QORStreamReader length(bytes.data() + at, 8);
    const std::uint64_t shorter = length.ReadU64() - removed;
    for (int byte = 0; byte < 8; ++byte) bytes[at + byte] = static_cast<std::uint8_t>(shorter >> (8 * byte));
  };
  // The length of the body is in the last eight bytes of the header, at offset 12. It lies before
  // the bytes that were cut, as does the container's length below, so erasing has not moved either
  // of them.
  shorten(kHeader - 8);
  // A new reader, because erasing has changed the size and made the first reader's view out of
  // date. It walks over three texts, a number and two more texts to reach the length of the first
  // container's content.
  QORStreamReader body(bytes.data() + kHeader, bytes.size() - kHeader);
  for (int text = 0; text < 3; ++text) body.ReadText();
  body.ReadU32();
  body.ReadText();
  body.ReadText();
  shorten(bytes.size() - body.Remaining());
  // Last of all, since the container's length changed just above lies inside the part that the
  // checksum covers.
  Reseal(bytes);
}

/// A plain error with parameters of every kind: integers beyond 32 bits among them.
QORError_var ErrorWithEveryParameter() {
  auto error = QORMake<QORError>(0x20002u, "TestSizes", "TestCatalog");
  error->SetNLSParameters({QORUnicodeString(L"Pad.1"), QORUnicodeString(L"Body")});
  // The first two do not fit in 32 bits. Cut to their lower half they would come back as 0 and -5,
  // so a narrower field anywhere on the way would show. 7 is the ordinary case beside them.
  error->SetNLSIntegerParameters({std::int64_t{1} << 40, -(std::int64_t{1} << 33) - 5, 7});
  error->SetNLSRealParameters({2.5, -1e300});
  const QORUnicodeString request[] = {QORUnicodeString(L"the pad")};
  const QORUnicodeString diagnostic[] = {QORUnicodeString(L"too long"), QORUnicodeString(L"by 3 mm")};
  // Request and diagnostic are set and the advice is not, so that a list left empty is seen to
  // come back empty and the three lists are not mixed up.
  error->SetNLSRequestParams(1, request);
  error->SetNLSDiagnosticParams(2, diagnostic);
  return error;
}
}  // namespace

TEST_F(Documents, AnErrorKeepsEveryParameterOfItsMessageAcrossSaveAndOpen) {
  const auto path = directory_ / "parameters.part";
  const QORError_var made = ErrorWithEveryParameter();
  {
    QORDocument_var document = MakePart();
    auto pad = ByName(document, "pad");
    pad->AddAttribute("MaUpdateError", QORAttr::Error, QORAttr::Neutral);
    As<QORISpecAttrAccess>(pad)->SetError(Key(pad, "MaUpdateError"), made.Get());
    QORDocumentServices::SaveAs(document, Text(path));
    QORDocumentServices::Close(document);
  }
  // Each call opens the file anew, so the second one sees the bytes rewritten in between. The
  // document is closed before the error is returned: the handle keeps the error alive, and it can
  // be read without its document.
  const auto opened = [&] {
    QORDocument_var document = QORDocumentServices::Open(Text(path));
    auto pad = ByName(document, "pad");
    const QORError_var error = As<QORISpecAttrAccess>(pad)->GetError(Key(pad, "MaUpdateError"));
    QORDocumentServices::Close(document);
    return error;
  };
  const QORError_var stored = opened();
  ASSERT_TRUE(stored);
  EXPECT_STREQ(stored->GetMsgId(), "TestSizes");
  EXPECT_EQ(stored->GetNLSParameters().texts, made->GetNLSParameters().texts);
  EXPECT_EQ(stored->GetNLSParameters().integers,
            (std::vector<std::int64_t>{std::int64_t{1} << 40, -(std::int64_t{1} << 33) - 5, 7}));
  EXPECT_EQ(stored->GetNLSParameters().reals, (std::vector<double>{2.5, -1e300}));
  EXPECT_EQ(stored->GetNLSRequestParams(), (std::vector<QORUnicodeString>{QORUnicodeString(L"the pad")}));
  EXPECT_EQ(stored->GetNLSDiagnosticParams(),
            (std::vector<QORUnicodeString>{QORUnicodeString(L"too long"), QORUnicodeString(L"by 3 mm")}));
  EXPECT_TRUE(stored->GetNLSAdviceParams().empty());

  // The same error as the previous form wrote it: its text parameters alone come back.
  std::vector<std::uint8_t> bytes = ReadBytes(path);
  // The integers, the reals and the three lists of the request, the diagnostic and the advice are
  // cut out. The rest of the file must still be read correctly behind the gap.
  WriteErrorAs(bytes, "MaUpdateError", OlderError::TextParametersOnly);
  WriteBytes(path, bytes);
  const QORError_var older = opened();
  ASSERT_TRUE(older);
  EXPECT_STREQ(older->GetMsgId(), "TestSizes");
  EXPECT_EQ(older->GetId(), 0x20002u);
  EXPECT_EQ(older->GetNLSParameters().texts, made->GetNLSParameters().texts);
  EXPECT_TRUE(older->GetNLSParameters().integers.empty());
  EXPECT_TRUE(older->GetNLSDiagnosticParams().empty());
}

TEST_F(Documents, AnErrorOfAnOlderFileIsLeftOutAndItsFeatureIsRebuilt) {
  const auto path = directory_ / "older.part";
  {
    QORDocument_var document = MakePart();
    auto pad = ByName(document, "pad");
    auto update = QORMake<QORMfErrUpdate>();
    update->SetDiagnostic(QORUnicodeString(L"The pad is too long"));
    pad->AddAttribute("MaUpdateError", QORAttr::Error, QORAttr::Neutral);
    As<QORISpecAttrAccess>(pad)->SetError(Key(pad, "MaUpdateError"), update.Get());
    QORDocumentServices::SaveAs(document, Text(path));
    QORDocumentServices::Close(document);
  }
  std::vector<std::uint8_t> bytes = ReadBytes(path);
  WriteErrorAs(bytes, "MaUpdateError", OlderError::BareMessage);
  WriteBytes(path, bytes);

  // MakePart has built its features in this same process, so the count is cleared before the open.
  builds = 0;
  QORDocument_var document = QORDocumentServices::Open(Text(path));
  auto pad = ByName(document, "pad");
  ASSERT_TRUE(pad);
  EXPECT_FALSE(Key(pad, "MaUpdateError")) << "a bare message cannot stand for the error it was";
  EXPECT_EQ(As<QORISpecAttrAccess>(pad)->GetDouble(Key(pad, "Length")), 20.5) << "the rest is read as it was";
  // The saved part was up to date when its update ran. Leaving out the error puts the feature out
  // of date, so the next update works out afresh whether it still fails.
  EXPECT_FALSE(pad->IsUpToDate(nullptr));
  ByName(document, "body")->Update(nullptr);
  // The plane stays up to date and is not built again. The body is, because pad belongs to it.
  EXPECT_EQ(builds, 2);  // pad, body
}

TEST_F(Documents, AContentThatDoesNotDecodeIsRefusedWholeWhateverTheByte) {
  const auto good = directory_ / "good.part";
  QORDocument_var document = MakePart();
  QORDocumentServices::SaveAs(document, Text(good));
  QORDocumentServices::Close(document);
  const std::vector<std::uint8_t> bytes = ReadBytes(good);
  const long liveFeatures = QORLeakTracker::LiveCount("QORSpecObject");
  // Every byte of the body in turn, changed and resealed: the open either succeeds or refuses the file
  // with a document error; it never reads outside the file or leaves a document behind.
  int refused = 0;
  // Starts behind the header and stops before the checksum, which Reseal writes anew in any case.
  for (std::size_t at = 20; at + 4 < bytes.size(); ++at) {
    auto changed = bytes;
    changed[at] ^= 0xFF;
    // Without this each file would be refused by its checksum, and the decoding behind it would
    // not be reached.
    Reseal(changed);
    const auto path = directory_ / "changed.part";
    WriteBytes(path, changed);
    try {
      // A success is allowed: a changed letter in a name or a changed digit of a number still
      // decodes. Such a document is closed at once, so that the checks below find nothing open.
      QORDocument_var opened = QORDocumentServices::Open(Text(path));
      QORDocumentServices::Close(opened);
    } catch (const QORThrown& thrown) {
      ASSERT_TRUE(thrown->IsAKindOf("QORDocumentError")) << at;
      ++refused;
    } catch (const std::exception& other) {
      // An exception of the standard library, such as one for a huge allocation, means that a
      // damaged count or length was used before it was checked against the file. It fails the
      // test, with the byte that led to it.
      ADD_FAILURE() << "byte " << at << " of " << bytes.size() << ": " << other.what();
    }
    ASSERT_TRUE(QORDocumentServices::ListOpenDocuments().empty()) << at;
    ASSERT_EQ(QORLeakTracker::LiveCount("QORSpecObject"), liveFeatures) << at;
  }
  // Guards against a loop that tested nothing, as it would if every changed file opened.
  EXPECT_GT(refused, 0);
}

TEST(DocumentOrigin, AnswersTheOriginDeclaredForADocument) {
  const auto origins = QORCreateInstance<QORIQORBack>("QORDwcProperty");
  ASSERT_TRUE(origins);
  // Both start with values that the call has to overwrite. A document without an origin must give
  // 0 and an empty text, and not leave the caller with what was there before.
  int flag = 7;
  std::string text = "x";
  EXPECT_EQ(origins->GetProperty("doc-without-origin", flag, text), S_FALSE);
  EXPECT_EQ(flag, 0);
  EXPECT_TRUE(text.empty());
  QORDwcProperty::Declare("converted-doc", 1, "TekaLumoAsSpec");
  EXPECT_EQ(origins->GetProperty("converted-doc", flag, text), S_OK);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(text, "TekaLumoAsSpec");
  // Declaring again replaces the earlier entry. With the flag 0 and no text the document counts as
  // having no origin.
  QORDwcProperty::Declare("converted-doc", 0, "");
  EXPECT_EQ(origins->GetProperty("converted-doc", flag, text), S_FALSE);
}

TEST(DocumentLife, TheSessionHearsOfEachDocumentMadeOpenedOrClosedAndContainersKeepTheirUuid) {
  QORSession* session = QORSession::GetPtrSession();
  std::vector<QORDocument*> heard;
  const auto cookie = GetDefaultCallbackManager(session)->AddCallback(
      As<QORIDocLifeEvents>(QORBaseUnknown_var(session))->GetDocumentEventName(), nullptr,
      [&](const char*, QORBaseUnknown*, QORBaseUnknown* document) {
        // The pointers are kept for comparison by address and own nothing. The test's handles to
        // both documents last until the comparison, so the second document cannot be given the
        // address of the first.
        heard.push_back(dynamic_cast<QORDocument*>(document));
      });
  QORDocument_var document;
  ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
  QORUuid features, naming, reopened;
  ASSERT_EQ(As<QORIUuid>(document->Container("QORPrtCont"))->GetUuid(features), S_OK);
  As<QORIUuid>(document->Container("QORMFBRP"))->GetUuid(naming);
  EXPECT_FALSE(features == naming);
  const auto path = TempDir() / "Uuids.QORPart";
  QORDocumentServices::SaveAs(document, Text(path));
  QORDocumentServices::Close(document);
  const QORDocument_var opened = QORDocumentServices::Open(Text(path));
  As<QORIUuid>(opened->Container("QORPrtCont"))->GetUuid(reopened);
  EXPECT_TRUE(features == reopened) << "a container is known by the same UUID after an open";
  QORDocumentServices::Close(opened);
  // The session outlives this test, while the callback writes to a local vector. Left in place it
  // would write to a vector that no longer exists when the next test makes a document.
  GetDefaultCallbackManager(session)->RemoveCallback(cookie);
  // One entry for each of New, Close, Open and Close, in this order. SaveAs adds none.
  EXPECT_EQ(heard, (std::vector<QORDocument*>{document.Get(), document.Get(), opened.Get(), opened.Get()}));
}

namespace {

/// What the containers heard of their document's life on disk, one line each: the container, the exit, and
/// what the container saw of its document then.
std::vector<std::string>& ExitLog() {
  static std::vector<std::string> log;
  return log;
}
// What every exit returns. A test sets it to a failure around one open and puts it back at once,
// so that later exits succeed.
HRESULT failingExitStatus = S_OK;

/// Notes each exit a container is offered, with whether the geometry bytes are there and the document open.
class TestPersistencyExits : public QORIDocPersistencyExits {
  QOR_CLASS(TestPersistencyExits);

 public:
  HRESULT AfterLoad() override { return Note("AfterLoad"); }
  HRESULT BeforeSave() override { return Note("BeforeSave"); }
  HRESULT AfterSave() override { return Note("AfterSave"); }
  HRESULT BeforeClose() override { return Note("BeforeClose"); }
  HRESULT AfterNew() override { return Note("AfterNew"); }

 private:
  // Shared by the five exits, which differ in the name they pass. It looks up the RZLGeom payload
  // through the document even when called for another container, so each line tells whether the
  // rest of the document was there at that moment.
  HRESULT Note(const char* exit) {
    const auto container = As<QORIContainer>(Identity());
    const QORDocument_var document = As<QORILinkableObject>(Identity())->GetDocument();
    const auto payload = As<TestGeometryPayload>(document->Container("RZLGeom"));
    ExitLog().push_back(std::string(container->GetContainerName().Str()) + " " + exit + " " +
                        std::to_string(payload->bytes.size()) + " bytes, open " + std::to_string(document->IsOpen()));
    return failingExitStatus;
  }
};

}  // namespace

// Two of a part's four containers get the exits, so each event gives two lines, in the order of
// the containers in the document.
QOR_REGISTER(TestPersistencyExits).Kind(2).Extends("QORPrtCont", "RZLGeom").Answers<QORIDocPersistencyExits>();

TEST_F(Documents, EachContainerHearsOfItsDocumentBeingMadeReadSavedAndClosed) {
  const auto path = directory_ / "exits.part";
  ExitLog().clear();
  QORDocument_var document = MakePart();
  EXPECT_EQ(ExitLog(),
            (std::vector<std::string>{"QORPrtCont AfterNew 0 bytes, open 1", "RZLGeom AfterNew 0 bytes, open 1"}))
      << "a new document's containers hear of it once every one of them is there";
  // Cleared before each step, so that each expected list holds the lines of that step alone.
  // MakePart fills in the four geometry bytes after the document is made, hence the 0 bytes seen
  // by AfterNew and the 4 seen from here on.
  ExitLog().clear();
  QORDocumentServices::SaveAs(document, Text(path));
  EXPECT_EQ(ExitLog(),
            (std::vector<std::string>{"QORPrtCont BeforeSave 4 bytes, open 1", "RZLGeom BeforeSave 4 bytes, open 1",
                                      "QORPrtCont AfterSave 4 bytes, open 1", "RZLGeom AfterSave 4 bytes, open 1"}));
  ExitLog().clear();
  QORDocumentServices::Close(document);
  // Closing a closed document does nothing. The list checked next would hold four lines if the
  // exits ran again.
  QORDocumentServices::Close(document);
  EXPECT_EQ(ExitLog(),
            (std::vector<std::string>{"QORPrtCont BeforeClose 4 bytes, open 1", "RZLGeom BeforeClose 4 bytes, open 1"}))
      << "a container hears of the close while its document is still whole, and once";

  // A failing exit neither refuses the document nor keeps the other containers from hearing.
  failingExitStatus = E_FAIL;
  ExitLog().clear();
  QORDocument_var reopened = QORDocumentServices::Open(Text(path));
  // Put back before any check, so that a failing assertion or the close below does not meet exits
  // that still fail.
  failingExitStatus = S_OK;
  EXPECT_EQ(ExitLog(),
            (std::vector<std::string>{"QORPrtCont AfterLoad 4 bytes, open 1", "RZLGeom AfterLoad 4 bytes, open 1"}))
      << "the exits are called once every container has been read";
  EXPECT_TRUE(ByName(reopened, "pad"));
  QORDocumentServices::Close(reopened);
}

TEST_F(Documents, ADocumentRefusedOnOpeningCallsNoExit) {
  const auto path = directory_ / "refused.part";
  QORDocument_var document = MakePart();
  QORDocumentServices::SaveAs(document, Text(path));
  QORDocumentServices::Close(document);
  // Every container reads, then the document's own stream claims a byte past the end of the file: the
  // refusal comes after the containers were made, and before any of them may think its document is there.
  std::vector<std::uint8_t> bytes = ReadBytes(path);
  // The last four bytes are the checksum, and the eight before them are the length of the
  // document's own stream, lowest byte first. Setting that byte to 1 claims one byte of content
  // where the body has ended.
  bytes[bytes.size() - 4 - 8] = 1;
  // With a matching checksum the file gets past the check for altered bytes, so the reason found
  // is Malformed, from the decoding itself.
  Reseal(bytes);
  WriteBytes(path, bytes);
  ExitLog().clear();
  try {
    QORDocumentServices::Open(Text(path));
    ADD_FAILURE() << "a damaged document opened";
  } catch (const QORThrown& thrown) {
    EXPECT_EQ(dynamic_cast<QORDocumentError*>(thrown.Get())->GetReason(), QORDocumentError::Reason::Malformed);
  }
  EXPECT_TRUE(ExitLog().empty());
  EXPECT_TRUE(QORDocumentServices::ListOpenDocuments().empty());
}
