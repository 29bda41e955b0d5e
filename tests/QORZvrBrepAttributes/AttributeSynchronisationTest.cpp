// Applicative attributes and colours carried onto naming nodes: the parameter stream an attribute is written
// in and read back from, the reading of a node's attributes, and the decision whether a copied scope has
// colours or attributes upstream to carry, on a pad with a pocket in its top face.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Naming/QORBrpBucketTable.h"
#include "Host/Naming/QORBrpStream.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportDataOnCCP.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPackedColor.h"
#include "tests/QORZvrBrepAttributes/PadAndPocketScopes.h"

namespace {

// Makes the parameters the tests write. They serve as input for encoding and as the expected text,
// so one source feeds both sides of a round trip.
QORIKnqParmFactory_var Volatile() { return QORParmDictionary::GetVolatileFactory(); }

// Turns a parameter into one comparable text such as "Count=3". A null handle reads "none", so a
// failed decode shows up as a text mismatch instead of a null dereference.
std::string ShownBy(const QORIKnqParm_var& parameter) {
  return parameter ? parameter->GetName().ConvertToChar() + "=" + parameter->Show().ConvertToChar() : "none";
}

/// The bytes of a value as a writer of the other byte order writes them.
template <typename T>
void AppendSwapped(_SEQUENCE_octet& bytes, T value) {
  // The value is copied out as raw bytes and reversed as a whole: a 16-bit 1 stored as 01 00 is
  // appended as 00 01. Reversal flips whatever order the machine has, so the result is foreign on
  // either kind.
  std::uint8_t raw[sizeof(T)];
  std::memcpy(raw, &value, sizeof(T));
  std::reverse(raw, raw + sizeof(T));
  bytes.insert(bytes.end(), raw, raw + sizeof(T));
}
// For a byte block this overload is preferred to the template, which would copy the container
// object itself. Only the 32-bit length in front is swapped; the content follows in its own order.
void AppendSwapped(_SEQUENCE_octet& bytes, const _SEQUENCE_octet& block) {
  AppendSwapped(bytes, static_cast<std::uint32_t>(block.size()));
  bytes.insert(bytes.end(), block.begin(), block.end());
}

// A failed encoding is reported but does not stop the test: the caller still gets whatever bytes
// were written.
_SEQUENCE_octet Encoded(const QORIKnqParm_var& parameter) {
  _SEQUENCE_octet bytes;
  EXPECT_EQ(QORMfGeomGPReportData::EncodeKnqParm(parameter, bytes), S_OK);
  return bytes;
}

// Starts from a null handle because decoding refuses a handle that already holds a parameter. The
// expected result is an argument, so the refusal tests can share this helper.
QORIKnqParm_var Decoded(const _SEQUENCE_octet& bytes, HRESULT expected = S_OK) {
  QORIKnqParm_var parameter;
  EXPECT_EQ(QORMfGeomGPReportData::DecodeKnqParm(parameter, bytes), expected);
  return parameter;
}

}  // namespace

TEST(KnqParameterStream, IntegersRealsAndStringsReadBackAsTheyWereWritten) {
  struct Case {
    QORIKnqParm_var written;
    const char* shown;
  };
  const Case cases[] = {
      {Volatile()->CreateInteger(L"Count", -42), "Count=-42"},
      {Volatile()->CreateString(L"Material", L"Steel, brushed"), "Material=Steel, brushed"},
      {Volatile()->CreateReal(L"Weight", 2.5), "Weight=2.5"},
  };
  // Each parameter goes through both directions, and the comparison is made on name and value
  // together, so a lost name fails as surely as a lost value.
  for (const Case& c : cases) EXPECT_EQ(ShownBy(Decoded(Encoded(c.written))), c.shown);

  // Every digit of a real comes back, not only those its text shows.
  const QORIKnqParm_var precise = Decoded(Encoded(Volatile()->CreateReal(L"Ratio", 0.12345678901234)));
  // The handle is dereferenced next, so a failed decode has to end the test here.
  ASSERT_TRUE(precise);
  EXPECT_EQ(precise->Value().AsReal(), 0.12345678901234);
}

TEST(KnqParameterStream, AStreamOfTheOtherByteOrderIsReadWithItsBytesSwapped) {
  // The stream is built by hand in the order version 1, kind 3, name, value, with the value as
  // text. Read without swapping, the leading 16-bit 1 would be 256.
  _SEQUENCE_octet bytes;
  AppendSwapped(bytes, std::uint16_t{1});
  AppendSwapped(bytes, std::uint16_t{3});
  AppendSwapped(bytes, UnicodeToSequence(L"Finish"));
  AppendSwapped(bytes, UnicodeToSequence(L"Matt"));
  EXPECT_EQ(ShownBy(Decoded(bytes)), "Finish=Matt");
}

TEST(KnqParameterStream, OtherVersionsKindsAndDamagedStreamsAreRefused) {
  // Written in the machine's own order with the same layout as the hand-built stream above, but
  // with 2 in the place of the version.
  QORBrpStream version2;
  version2.WriteUShort(2);
  version2.WriteUShort(1);
  version2.WriteBytes(UnicodeToSequence(L"Count"));
  version2.WriteBytes(UnicodeToSequence(L"3"));
  EXPECT_FALSE(Decoded(version2.Bytes(), E_FAIL));

  // Encoding a boolean succeeds, as the helper expects S_OK; the refusal comes on reading, where
  // the kind is not accepted.
  EXPECT_FALSE(Decoded(Encoded(Volatile()->CreateBoolean(L"Done", true)), E_FAIL)) << "kind 0";
  _SEQUENCE_octet cut = Encoded(Volatile()->CreateInteger(L"Count", 3));
  // Dropping the last two bytes makes the stream end before its content does, so the reader has to
  // notice the missing bytes.
  cut.resize(cut.size() - 2);
  EXPECT_FALSE(Decoded(cut, E_FAIL));

  // The stream used here is a good one, so the E_FAIL comes from the filled handle alone, and the
  // parameter in it must survive the call.
  QORIKnqParm_var given = Volatile()->CreateInteger(L"Kept", 1);
  EXPECT_EQ(QORMfGeomGPReportData::DecodeKnqParm(given, Encoded(Volatile()->CreateInteger(L"Count", 3))), E_FAIL);
  EXPECT_EQ(ShownBy(given), "Kept=1") << "a parameter already given stays";
  EXPECT_EQ(QORMfGeomGPReportData::EncodeKnqParm(QORIKnqParm_var(), cut), E_FAIL);
}

namespace {

// Adds to the pad-and-pocket part the means to store parameters on a node and to ask a scope what
// it has to synchronise. Attributes are put on the pad's node, while most questions go to the
// pocket's scope, so an answer has to come from upstream.
class AttributesOnNodes : public PadAndPocketScopes {
 protected:
  /// The pad's own node of its top face, which the pocket cuts: only the pad's scope lists it.
  QORBrpObject* PadTopNode() const {
    // The list counts from 1. The emptiness test comes first in the condition, so the first entry
    // is not read from an empty list, and a caller gets null when nothing was found.
    QORListPtrQORBrpObject nodes;
    EXPECT_EQ(padScope->FindNodesAssociatedToObject(pad.FaceAt({10, 10, 20}).cell, nodes), 1);
    EXPECT_FALSE(nodes.IsEmpty() || pocketScope->Holds(nodes[1]));
    return nodes.IsEmpty() ? nullptr : nodes[1];
  }
  // The key is derived from the parameter's own name, so two parameters of different names sit
  // side by side on one node. A failed assertion ends this helper, not the test that called it.
  static void PutAttribute(QORBrpObject* node, const QORIKnqParm_var& value) {
    ASSERT_EQ(node->PutData(QORMfGeomGPReportData::KnqKey(value->GetName()), Encoded(value)), S_OK);
  }
  // The two answers of one question, compared as a pair. Needs{} means that nothing has to be
  // carried, and Needs{0, 1} that attributes do but colours do not.
  struct Needs {
    int colour = 0, attributes = 0;
    bool operator==(const Needs&) const = default;
  };
  // Both answers start at 0, so a 1 was set by the call. The optional table tells the search which
  // features it has already been through.
  static Needs NeedsOf(QORBrpScope* scope, int mode, QORBrpBucketTable* seen = nullptr) {
    Needs needs;
    EXPECT_EQ(QORZvrBRepAttributeServices::IsSynchronizationNecessary(scope, mode, needs.colour, needs.attributes, 0,
                                                                      seen, nullptr),
              S_OK);
    return needs;
  }
};

}  // namespace

TEST_F(AttributesOnNodes, ANodeGivesTheParameterOfANameItHoldsAndCountsItsNames) {
  QORBrpObject* node = PadTopNode();
  ASSERT_NE(node, nullptr);
  PutAttribute(node, Volatile()->CreateString(L"Material", L"Steel"));
  PutAttribute(node, Volatile()->CreateInteger(L"Count", 3));
  // Two bytes are too few for even the version and the kind, so this name is held by the node but
  // its value cannot be decoded.
  ASSERT_EQ(node->PutData(QORMfGeomGPReportData::KnqKey(L"Broken"), _SEQUENCE_octet{1, 2}), S_OK);

  QORIKnqParm_var parameter;
  ASSERT_EQ(QORZvrBRepAttributeServices::GetKnqOnNode(node, parameter, L"Material"), 1);
  // The parameter is kept under a second handle because the output handle is cleared for the next
  // calls and filled again further down.
  const QORIKnqParm_var material = parameter;
  EXPECT_EQ(ShownBy(material), "Material=Steel");

  // The output has to be null before each lookup; a filled one gives 0 whatever the node holds, as
  // the call for Count shows.
  parameter = nullptr;
  EXPECT_EQ(QORZvrBRepAttributeServices::GetKnqOnNode(node, parameter, L"Finish"), 0) << "not held";
  EXPECT_EQ(QORZvrBRepAttributeServices::GetKnqOnNode(node, parameter, L"Broken"), 0) << "damaged";
  EXPECT_EQ(parameter, nullptr);
  // The 3 is made of Material, Count and the damaged Broken: names are counted even where the
  // value behind them cannot be read.
  EXPECT_EQ(QORZvrBRepAttributeServices::GetKnqOnNode(node, parameter, L""), 3) << "every name it holds";
  parameter = material;
  EXPECT_EQ(QORZvrBRepAttributeServices::GetKnqOnNode(node, parameter, L"Count"), 0) << "output already given";
  parameter = nullptr;
  EXPECT_EQ(QORZvrBRepAttributeServices::GetKnqOnNode(nullptr, parameter, L""), 0);
}

TEST_F(AttributesOnNodes, AttributesUpstreamOfACopiedScopeAreFoundThroughItsAncestorsOnce) {
  EXPECT_EQ(NeedsOf(pocketScope, 3), Needs{}) << "nothing held yet";
  QORBrpObject* node = PadTopNode();
  ASSERT_NE(node, nullptr);
  PutAttribute(node, Volatile()->CreateString(L"Material", L"Steel"));
  EXPECT_EQ(NeedsOf(pocketScope, 2), (Needs{0, 1})) << "held by the pad, above the pocket";
  EXPECT_EQ(NeedsOf(pocketScope, 1), Needs{}) << "colours only";

  // The table is keyed by a feature's number. With the pad's number already in it, the search from
  // the pocket passes over the pad, so the attribute found a moment ago is no longer reported.
  QORBrpBucketTable seen;
  seen.Put(QORMfBRepServices::GetDiezele(QORBaseUnknown_var(pad.Spec())), 1);
  EXPECT_EQ(NeedsOf(pocketScope, 2, &seen), Needs{}) << "the pad was examined already";

  // Called directly because the helper expects S_OK, while a null scope is refused.
  int colour = 0, attributes = 0;
  EXPECT_EQ(
      QORZvrBRepAttributeServices::IsSynchronizationNecessary(nullptr, 3, colour, attributes, 0, nullptr, nullptr),
      E_FAIL);
}

TEST_F(AttributesOnNodes, RemovingEveryAttributeOfANodeLeavesItsColour) {
  QORBrpObject* node = PadTopNode();
  ASSERT_NE(node, nullptr);
  PutAttribute(node, Volatile()->CreateString(L"Material", L"Steel"));
  PutAttribute(node, Volatile()->CreateInteger(L"Count", 3));
  // Any bytes will do for the colour, since the test compares them only as stored data and does
  // not decode them.
  const _SEQUENCE_octet colour{1, 2, 3};
  ASSERT_EQ(node->PutData(QORBrpVisuAttributeOnNode::NodeDataKey(), colour), S_OK);

  // A list without names stands for all attributes. The colour lies on the same node under its own
  // key, so the removal has to tell attribute keys from others.
  ASSERT_EQ(QORZvrBRepAttributeServices::RemoveGNAttributesOnNode(node, QORListValQORUnicodeString()), S_OK);
  EXPECT_TRUE(node->GetAttributeList().IsEmpty());
  _SEQUENCE_octet kept;
  ASSERT_EQ(node->GetData(QORBrpVisuAttributeOnNode::NodeDataKey(), kept), S_OK) << "a colour is no attribute";
  EXPECT_EQ(kept, colour);
}
