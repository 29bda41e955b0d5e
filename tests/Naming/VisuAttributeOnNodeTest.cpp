// The colour and opacity of naming nodes: the node's own values and the computed ones it shows in their
// place, their priorities and owners, the computer that puts them on nodes by priority, and the attributes
// and virtual fathers that nodes hand on, all kept through a save.

#include <gtest/gtest.h>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/QORBrpStream.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Naming/QORBrpVisuAttributeOnNodeComputer.h"

namespace {

using PAO = QORBrpPriorityAndOwnerAttr;

// The four components are held as one value, so a single EXPECT_EQ compares colour and opacity
// together. The zero defaults are what a test sees for a component that the attribute did not
// give.
struct Colour {
  unsigned int red = 0, green = 0, blue = 0, opacity = 0;
  bool operator==(const Colour&) const = default;
};

/// The colour and opacity the node shows; 0 opacity when it shows none.
Colour ShownBy(QORBrpObject* node) {
  // Reading a node that stores no attribute answers S_FALSE, so calling this on such a node fails
  // the expectation. EXPECT_EQ does not leave the function, which is why the null test below is
  // needed before the attribute is used.
  QORBrpVisuAttributeOnNode_var attribute;
  EXPECT_EQ(GetVisuAttributeOnNodeForColor(node, attribute), S_OK);
  Colour shown;
  if (!attribute) return shown;
  EXPECT_EQ(attribute->GetColor(shown.red, shown.green, shown.blue), S_OK);
  // The answer is left unchecked on purpose of the comparison: a node may have a colour and no
  // opacity, and the opacity then stays 0, as the child that receives only a colour shows further
  // down.
  attribute->GetOpacity(shown.opacity);
  return shown;
}

/// An attribute holding its own colour and opacity.
QORBrpVisuAttributeOnNode_var Own(unsigned int red, unsigned int green, unsigned int blue, unsigned int opacity) {
  // The values go in as buffered ones; no computed value, priority or owner is set here, so a test
  // passes those separately.
  QORBrpVisuAttributeOnNode_var attribute(new QORBrpVisuAttributeOnNode);
  EXPECT_EQ(attribute->SetColorAndOpacityBufferizedValue(red, green, blue, opacity), S_OK);
  return attribute;
}

// GoogleTest builds a new fixture for each test, so a graph is not shared between tests. The
// members initialise in declaration order: the scope needs the graph and the node needs the scope,
// so reordering them would use a member before it exists.
class VisuAttributeOnNode : public ::testing::Test {
 protected:
  QORBrpGraph graph;
  QORBrpScope* scope = graph.CreateScope(7u);
  QORBrpObject* node = scope->CreateNode();
};

}  // namespace

TEST_F(VisuAttributeOnNode, ANodeShowsItsComputedColourUntilItIsResetAndThenItsOwn) {
  QORBrpVisuAttributeOnNode_var attribute = GetOrGenerateVisuAttributeOnNodeForColor(node);
  ASSERT_TRUE(attribute);
  // The outputs start at 9 rather than 0, so that the check after the call can tell an untouched
  // output from one set to zero. S_FALSE means no colour, and red keeps its 9.
  unsigned int red = 9, green = 9, blue = 9;
  EXPECT_EQ(attribute->GetColor(red, green, blue), S_FALSE);
  EXPECT_EQ(red, 9u);

  ASSERT_EQ(attribute->SetColorBufferizedValue(10, 20, 30), S_OK);
  ASSERT_EQ(attribute->SetValue(QORBrpVisuAttributeOnNode::Alpha, 40), S_OK);
  // This covers the Color property alone. The trailing 4 does not become the opacity: the node
  // then shows 1, 2, 3 with the buffered 40.
  ASSERT_EQ(attribute->SetComputedValue(QORBrpVisuAttributeOnNode::Color, {1, 2, 3}, 4), S_OK);
  attribute->SetPriorityAndOwner(QORBrpVisuAttributeOnNode::Color, PAO(77, 60, PAO::Color));
  ASSERT_EQ(SetVisuAttributeOnNodeForColor(node, attribute.Get()), S_OK);
  EXPECT_EQ(ShownBy(node), (Colour{1, 2, 3, 40}));

  // Resetting drops the computed 1, 2, 3, and the buffered 10, 20, 30 shows again. The priority
  // and owner stay: 77 at 60 is still read back below, while Opacity, which was given none, has
  // the default.
  ASSERT_EQ(attribute->ResetValue(QORBrpVisuAttributeOnNode::Color), S_OK);
  ASSERT_EQ(SetVisuAttributeOnNodeForColor(node, attribute.Get()), S_OK);
  EXPECT_EQ(ShownBy(node), (Colour{10, 20, 30, 40}));
  QORBrpVisuAttributeOnNode_var read;
  ASSERT_EQ(GetVisuAttributeOnNodeForColor(node, read), S_OK);
  EXPECT_EQ(read->GetPriorityAndOwner(QORBrpVisuAttributeOnNode::Color), PAO(77, 60, PAO::Color));
  EXPECT_EQ(read->GetPriorityAndOwner(QORBrpVisuAttributeOnNode::Opacity), PAO());
}

TEST_F(VisuAttributeOnNode, RefusesValuesOutOfRangeAndUnreadableStoredAttributes) {
  QORBrpVisuAttributeOnNode_var attribute(new QORBrpVisuAttributeOnNode);
  // Components run from 0 to 255, so 256 is the first value refused. Property selectors are
  // checked as well, here 4 for SetValue and 2 for ResetValue.
  EXPECT_EQ(attribute->SetColorBufferizedValue(256, 0, 0), E_INVALIDARG);
  EXPECT_EQ(attribute->SetValue(4, 1), E_INVALIDARG);
  EXPECT_EQ(attribute->SetValue(QORBrpVisuAttributeOnNode::Alpha, 300), E_INVALIDARG);
  EXPECT_EQ(attribute->ResetValue(2), E_INVALIDARG);
  EXPECT_EQ(SetVisuAttributeOnNodeForColor(nullptr, attribute.Get()), E_FAIL);
  EXPECT_EQ(SetVisuAttributeOnNodeForColor(node, nullptr), E_FAIL);

  QORBrpVisuAttributeOnNode_var none;
  // Nothing stored is an ordinary answer, S_FALSE, and is kept apart from E_FAIL, which a null
  // node or an unreadable attribute gets.
  EXPECT_EQ(GetVisuAttributeOnNodeForColor(node, none), S_FALSE);
  EXPECT_EQ(GetVisuAttributeOnNodeForColor(nullptr, none), E_FAIL);
  // A stored attribute cut short, or with a component above 255, is not read as one.
  _SEQUENCE_octet whole = Own(1, 2, 3, 4)->Write();
  _SEQUENCE_octet cut(whole.begin(), whole.end() - 4);
  QORRawCollint items;
  ASSERT_EQ(QORBrpRead(whole, items), S_OK);
  // The list is decoded, one item is changed and the list is encoded again, so this case is well
  // formed as a sequence and can be refused only for its value.
  items[2] = 999;
  _SEQUENCE_octet tooBright;
  QORBrpWrite(items, tooBright);
  for (const _SEQUENCE_octet& damaged : {cut, tooBright, _SEQUENCE_octet{}}) {
    node->PutData(QORBrpVisuAttributeOnNode::NodeDataKey(), damaged);
    EXPECT_EQ(GetVisuAttributeOnNodeForColor(node, none), E_FAIL);
    // A damaged attribute is not replaced by a fresh one: the generating call gives null instead,
    // so callers must test its result. The empty sequence is refused too, because stored but empty
    // differs from not stored.
    EXPECT_FALSE(GetOrGenerateVisuAttributeOnNodeForColor(node));
  }
}

TEST_F(VisuAttributeOnNode, TheComputerReplacesAPropertyOnlyFromItsPriorityUpOrForItsOwner) {
  std::unique_ptr<QORBrpVisuAttributeOnNodeComputer> computer;
  ASSERT_EQ(QORBrpVisuAttributeOnNodeComputer::CreateQORBrpVisuAttributeOnNodeComputer(nullptr, computer), E_FAIL);
  ASSERT_EQ(QORBrpVisuAttributeOnNodeComputer::CreateQORBrpVisuAttributeOnNodeComputer(scope, computer), S_OK);
  // Owner 5 takes the colour at priority 80. Only BufferedColor is asked for, so the 255 opacity
  // of the source is left behind.
  ASSERT_EQ(
      computer->PutVisuAttributeOnNode(node, Own(200, 0, 0, 255).Get(), PAO(5, 80, PAO::None), PAO::BufferedColor),
      S_OK);
  struct Case {
    PAO owner;
    HRESULT answer;
    unsigned int redShown;
  };
  // The rows build on each other and their order matters. Owner 5 holds 80, so owner 6 at 60 is
  // refused; owner 5 may lower its own hold to 20; after that 20 is enough for owner 6, and then
  // for owner 7.
  const Case cases[] = {
      {PAO(6, 60, PAO::None), S_FALSE, 200},  // below, another owner
      {PAO(5, 20, PAO::None), S_OK, 10},      // below, the owner itself
      {PAO(6, 20, PAO::None), S_OK, 20},      // the owner's priority is now 20
      {PAO(7, 20, PAO::None), S_OK, 30},      // equal priority
  };
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    const Case& step = cases[index];
    // The red differs in each row, and row 0 offers 0, so a put wrongly accepted there would show
    // 0 in place of 200.
    const unsigned int red = 10 * static_cast<unsigned int>(index);
    EXPECT_EQ(computer->PutVisuAttributeOnNode(node, Own(red, 0, 0, 128).Get(), step.owner, PAO::BufferedColor),
              step.answer)
        << index;
    EXPECT_EQ(ShownBy(node).red, step.redShown) << index;
  }
  // The opacity was never put: the node still has none of its own.
  QORBrpVisuAttributeOnNode_var read;
  ASSERT_EQ(GetVisuAttributeOnNodeForColor(node, read), S_OK);
  unsigned int opacity = 0;
  EXPECT_EQ(read->GetOpacity(opacity), S_FALSE);
  // The last accepted put decides the entry. It is expected under BufferedColor, the property that
  // was put, although the caller passed None.
  EXPECT_EQ(read->GetPriorityAndOwner(QORBrpVisuAttributeOnNode::Color), PAO(7, 20, PAO::BufferedColor));

  QORBrpGraph other;
  // The computer was made for a scope of the first graph. A node of another graph is refused even
  // at priority 99, so the refusal does not come from priorities.
  QORBrpObject* stranger = other.CreateScope(1u)->CreateNode();
  EXPECT_EQ(
      computer->PutVisuAttributeOnNode(stranger, Own(1, 1, 1, 1).Get(), PAO(1, 99, PAO::None), PAO::BufferedColor),
      E_INVALIDARG);
  EXPECT_EQ(computer->PutVisuAttributeOnNode(node, Own(1, 1, 1, 1).Get(), PAO(1, 99, PAO::None), PAO::Color),
            E_INVALIDARG);
  // A valid request with nothing to hand over answers S_FALSE, unlike the wrong property above,
  // which is an error.
  const QORBrpVisuAttributeOnNode_var empty(new QORBrpVisuAttributeOnNode);
  EXPECT_EQ(computer->PutVisuAttributeOnNode(node, empty.Get(), PAO(1, 99, PAO::None), PAO::BufferedOpacity), S_FALSE);
}

TEST_F(VisuAttributeOnNode, AttributesVirtualFathersAndMovableScopesAreKeptThroughASave) {
  QORBrpObject* keeper = scope->CreateNode();
  QORBrpObject* son = scope->CreateNode();
  keeper->PutData(UnicodeToSequence("Material"), UnicodeToSequence("Steel"));
  SetVisuAttributeOnNodeForColor(keeper, Own(1, 2, 3, 4).Get());
  scope->SetMovableAttribute(1);

  // Applicative attributes alone leave the colour behind, as the S_FALSE below shows.
  // AllAttributes carries both the colour and the Material data.
  ASSERT_EQ(keeper->ReportAttributesOn(son, QORBrpObject::ApplicativeAttributes), S_OK);
  QORBrpVisuAttributeOnNode_var none;
  EXPECT_EQ(GetVisuAttributeOnNodeForColor(son, none), S_FALSE);
  ASSERT_EQ(keeper->ReportAttributesOn(son, QORBrpObject::AllAttributes), S_OK);
  EXPECT_EQ(keeper->ReportAttributesOn(keeper, QORBrpObject::AllAttributes), E_INVALIDARG);
  QORListPtrQORBrpObject sons;
  sons.Append(son);
  ASSERT_EQ(node->VirtualFatherOf(sons), S_OK);
  ASSERT_EQ(node->VirtualFatherOf(sons), S_OK);  // once is enough
  // Virtual fathers are history: reporting attributes does not carry them.
  QORBrpObject* grandson = scope->CreateNode();
  ASSERT_EQ(son->ReportAttributesOn(grandson, QORBrpObject::AllAttributes), S_OK);
  EXPECT_TRUE(grandson->GetVirtualFathers().IsEmpty());

  QORBrpStream written;
  graph.Save(written, nullptr);
  // Loading goes into a second graph, so its nodes are other objects. They are found and compared
  // by key, not by pointer.
  QORBrpGraph read;
  QORBrpStream reader(written.Bytes());
  ASSERT_EQ(read.Load(reader, nullptr), S_OK);
  QORBrpScope* readScope = read.FindScope(7u);
  ASSERT_NE(readScope, nullptr);
  EXPECT_EQ(readScope->HasMovableAttribute(), 1);
  QORBrpObject* readSon = read.FindNodeByKey(son->GetKey());
  ASSERT_NE(readSon, nullptr);
  const QORListPtrQORBrpObject fathers = readSon->GetVirtualFathers();
  // The size is asserted before the element is used, and lists count from 1. One father is
  // expected although it was declared twice.
  ASSERT_EQ(fathers.Size(), 1);
  EXPECT_EQ(fathers[1]->GetKey(), node->GetKey());
  EXPECT_EQ(ShownBy(readSon), (Colour{1, 2, 3, 4}));
  _SEQUENCE_octet material;
  ASSERT_EQ(readSon->GetData(UnicodeToSequence("Material"), material), S_OK);
  EXPECT_EQ(SequenceToUnicode(material).ConvertToChar(), "Steel");
}

TEST_F(VisuAttributeOnNode, AChildShowsWhatItsFatherGaveItUntilTheFatherTakesItBack) {
  using Computer = QORBrpVisuAttributeOnNodeComputer;
  QORBrpScope* later = graph.CreateScope(8u);
  QORBrpObject* child = later->CreateNode();
  child->AddFather(node);
  std::unique_ptr<Computer> computer;
  ASSERT_EQ(Computer::CreateComputerForGraph(&graph, computer), S_OK);
  // The refused call is given the same pointer, so the computer is created again before use and
  // the test does not depend on what a failure leaves in it.
  EXPECT_EQ(Computer::CreateComputerForGraph(nullptr, computer), E_FAIL);
  ASSERT_EQ(Computer::CreateComputerForGraph(&graph, computer), S_OK);

  // The father's key serves as the owner, which lets the computed value on the child be traced
  // back to the node that gave it.
  const PAO byFather(node->GetKey(), 60, PAO::BufferedColor);
  ASSERT_EQ(computer->PutVisuAttributeOnNode(node, Own(10, 20, 30, 40).Get(), byFather), S_OK);
  unsigned char changed = 0;
  ASSERT_EQ(computer->PropagateBrpVisuAttribute(node, child, Computer::ColorAttribute, changed), S_OK);
  EXPECT_EQ(changed, 1);
  QORBrpVisuAttributeOnNode_var attribute;
  PAO owner;
  ASSERT_EQ(computer->GetComputedVisuAttribute(later, child, Computer::ColorAttribute, attribute, owner), S_OK);
  EXPECT_EQ(owner, byFather);
  EXPECT_EQ(ShownBy(child), (Colour{10, 20, 30, 0})) << "only the colour was given";
  ASSERT_EQ(computer->PropagateBrpVisuAttribute(node, child, Computer::ColorAttribute, changed), S_OK);
  EXPECT_EQ(changed, 0) << "the same colour again changes nothing";

  unsigned char removed = 0;
  ASSERT_EQ(computer->RemovePropagatedBrpVisuAttribute(node, child, Computer::ColorAttribute, removed), S_OK);
  EXPECT_EQ(removed, 1);
  // The owner still holds the father's entry from the earlier call, so finding the default here
  // proves that it was overwritten. The child has no colour of its own to fall back on, hence
  // S_FALSE below.
  ASSERT_EQ(computer->GetComputedVisuAttribute(nullptr, child, Computer::ColorAttribute, attribute, owner), S_OK);
  EXPECT_EQ(owner, PAO());
  unsigned int red = 0, green = 0, blue = 0;
  EXPECT_EQ(attribute->GetColor(red, green, blue), S_FALSE);
  EXPECT_EQ(computer->GetComputedVisuAttribute(nullptr, child, 1, attribute, owner), E_INVALIDARG);

  ASSERT_EQ(computer->RemoveBrpVisuAttribute(node, Computer::BufferedColorAttribute), S_OK);
  EXPECT_EQ(GetOrGenerateVisuAttributeOnNodeForColor(node)->GetBufferedColor(red, green, blue), S_FALSE);
}

TEST_F(VisuAttributeOnNode, AScopeMarkedAsAPutterKeepsItsModeWithTheGraph) {
  using Computer = QORBrpVisuAttributeOnNodeComputer;
  // The mode starts at 9 to show that S_FALSE still writes 0 here, unlike GetColor, which leaves
  // its outputs alone. Mode 2 is accepted and 3 is refused.
  int mode = 9;
  EXPECT_EQ(Computer::GetScopeGPPutterMode(scope, mode), S_FALSE);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(Computer::MarkScopeAsAGPPutter(scope, 3), E_INVALIDARG);
  ASSERT_EQ(Computer::MarkScopeAsAGPPutter(scope, 2), S_OK);
  ASSERT_EQ(Computer::GetScopeGPPutterMode(scope, mode), S_OK);
  EXPECT_EQ(mode, 2);
  ASSERT_EQ(Computer::RemoveScopeGPPutterInfo(scope), S_OK);
  EXPECT_EQ(Computer::GetScopeGPPutterMode(scope, mode), S_FALSE);
}
