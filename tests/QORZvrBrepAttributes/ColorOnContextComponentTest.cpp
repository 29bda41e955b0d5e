// The colour-on-context component on a real pad with a pocket whose colours live on naming nodes: it is
// made by its late type, reads a node's stored colour in its context, gives a pocket face the colour of the
// pad face it modifies, decides which properties may be overwritten and where they propagate, and drops the
// nodes' own colours whoever set them.

#include <gtest/gtest.h>

#include <memory>

#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/Colors/QORIZviVisPropertiesDelegation.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Naming/QORBrpVisuAttributeOnNodeComputer.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextGPSingleton.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "tests/QORZvrBrepAttributes/PadAndPocketScopes.h"
#include "tests/QORZvrBrepAttributes/ShownColour.h"

namespace {

using PAO = QORBrpPriorityAndOwnerAttr;
using Computer = QORBrpVisuAttributeOnNodeComputer;
using Record = QORZvrColorOnContextGPSingleton;

// The name under which the component is registered. The tests ask for it by this name and work
// through its interface.
constexpr const char* kComponent = "ZvrColorOnContextServices";
// On the top face but outside the pocket, so that the same point finds the face both on the pad
// and on the pocketed result.
const QORMathPoint kPadTop{10, 10, 20};

// Makes a new instance on every call. An instance keeps the context that Init gave it, so the
// tests take a fresh one for each job.
QORIZvrColorOnContextServices_var NewComponent() {
  return QORCreateInstance<QORIZvrColorOnContextServices>(kComponent);
}

// Prepares a part whose colours live on nodes, with two nodes at hand: the pad's top face and the
// same face as the pocket modified it. Tests put a colour on the first and look at what reaches
// the second.
class ColourContext : public PadAndPocketScopes {
 protected:
  void SetUp() override {
    PadAndPocketScopes::SetUp();
    // This hook runs after the pad and the pocket are built but before the part switches to
    // colours on nodes, so that features added by a derived fixture are there when the switch is
    // made.
    BeforeColoursGoOnNodes();
    ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part.PartFeature())->ActivateGPOnNodes(), S_OK);
    // One point, two scopes: the pad's node and the pocket's node are different objects, the first
    // being the father of the second.
    padTop = NodeOf(padScope, pad.FaceAt(kPadTop));
    pocketTop = NodeOf(pocketScope, pocket.FaceAt(kPadTop));
    // The tests dereference both nodes without asking again, so a missing one ends the set-up
    // here.
    ASSERT_TRUE(padTop && pocketTop);
  }
  // Does nothing by default; a derived fixture overrides it to add features to the part.
  virtual void BeforeColoursGoOnNodes() {}
  // Takes the first of the nodes found, or gives null when the element has none in this scope.
  static QORBrpObject* NodeOf(QORBrpScope* scope, const Workbench::Element& element) {
    QORListPtrQORBrpObject nodes;
    scope->FindNodesAssociatedToObject(element.cell, nodes);
    return nodes.IsEmpty() ? nullptr : nodes[1];
  }
  /// Gives the node a colour of its own, set by the node itself.
  void GiveOwnColour(QORBrpObject* node, unsigned int red, unsigned int green, unsigned int blue,
                     std::uint32_t owner = 0, std::uint16_t priority = 60) {
    // The computer belongs to the scope of the node to be coloured, not to one fixed scope.
    std::unique_ptr<Computer> computer;
    ASSERT_EQ(Computer::CreateQORBrpVisuAttributeOnNodeComputer(node->GetScope(), computer), S_OK);
    QORBrpVisuAttributeOnNode_var colour(new QORBrpVisuAttributeOnNode);
    colour->SetColorAndOpacityBufferizedValue(red, green, blue, 128);
    // An owner of 0 stands for the node's own key, the usual case. The kind names the colour
    // alone, so the opacity of 128 set before it does not become a property that the node owns.
    const PAO by(owner ? owner : node->GetKey(), priority, PAO::BufferedColor);
    ASSERT_EQ(computer->PutVisuAttributeOnNode(node, colour.Get(), by), S_OK);
  }

  // Plain pointers to nodes of the part's scopes, found in SetUp; the fixture neither makes nor
  // deletes them.
  QORBrpObject* padTop = nullptr;
  QORBrpObject* pocketTop = nullptr;
};

}  // namespace

TEST_F(ColourContext, IsMadeByItsLateTypeAndTakesTheTypeForColourOfItsFeature) {
  // Two instances are needed: one to be initialised from a feature and reset, the other to be
  // initialised from a scope.
  const auto first = NewComponent();
  const auto second = NewComponent();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second) << "one instance per job";
  {
    QORBreadcrumbRecorder crumbs;
    EXPECT_EQ(first->Init(QORBaseUnknown_var()), E_FAIL);
    EXPECT_TRUE(crumbs.Has(100, "QORZvrColorOnContextServicesImpl::Init"));
  }
  ASSERT_EQ(first->Init(QORBaseUnknown_var(pad.Spec())), S_OK);
  QORZvrBehaviorType type = 0;
  EXPECT_EQ(first->GetContextScopeTypeForColor(type), S_OK);
  EXPECT_EQ(type, 7) << "a pad makes a solid";
  // After a reset the question still succeeds, but the type falls back from 7 to 0, so a caller
  // has to look at the type and not just at the result.
  ASSERT_EQ(first->ResetContext(), S_OK);
  EXPECT_EQ(first->GetContextScopeTypeForColor(type), S_OK);
  EXPECT_EQ(type, 0);
  // Init also takes a scope directly. The pocket's scope gives the same 7, since a pocketed pad is
  // still a solid.
  ASSERT_EQ(second->Init(pocketScope), S_OK);
  second->GetContextScopeTypeForColor(type);
  EXPECT_EQ(type, 7);
}

TEST_F(ColourContext, ANodeShowsTheColourItStoresInATrueColourPart) {
  GiveOwnColour(padTop, 200, 30, 40);
  // The part is put into the true colour mode before the record is made, because the record is
  // computed for the mode the part is in.
  ASSERT_EQ(QORZvrColorOnNodeServices::SetTrueColorMode(1, QORBaseUnknown_var(pad.Spec()), padScope->GetGraph()), S_OK);
  const auto component = NewComponent();
  std::unique_ptr<Record> record;
  EXPECT_EQ(component->GetGPOnContext(nullptr, padTop, record), E_INVALIDARG);
  ASSERT_EQ(component->GetGPOnContext(padScope, padTop, record), S_OK);
  QORVisPropertiesValues values;
  // The flag starts at 1 and must come back 0. It is 0 for a value that the node holds and 1 for
  // one that it does not, as the opacity further down shows.
  unsigned char flag = 1;
  record->GetStoredValue(QORVPColor, values, flag);
  unsigned int red = 0, green = 0, blue = 0;
  values.GetColor(red, green, blue);
  EXPECT_EQ(flag, 0);
  // The record gives owner and priority but the comparison needs a whole triple, so the kind is
  // None on both sides and takes no part in it.
  EXPECT_EQ((Shown{red, green, blue, PAO(record->GetOwner(QORVPColor), record->GetPriority(QORVPColor), PAO::None)}),
            (Shown{200, 30, 40, PAO(padTop->GetKey(), 60, PAO::None)}));
  QORVisPropertiesValues shown;
  // The stored value is what the node holds, and this one is what it shows in the context. In this
  // part the two agree.
  record->GetValue(QORVPColor, shown, flag);
  EXPECT_EQ(flag, 0) << "the node shows what it stores";
  EXPECT_EQ(shown, values);
  record->GetStoredValue(QORVPOpacity, shown, flag);
  EXPECT_EQ(flag, 1) << "an opacity that nobody set is not the node's";
}

TEST_F(ColourContext, APocketFaceTakesTheColourOfThePadFaceItModifies) {
  // The inheritance tested here needs the pad's node as the one father, so that is made sure of
  // before any colour is given.
  ASSERT_EQ(pocketTop->GetFathers().size(), 1u);
  ASSERT_EQ(pocketTop->GetFathers()[0], padTop) << "the pocket modifies the pad's top face";
  GiveOwnColour(padTop, 200, 30, 40);
  const auto component = NewComponent();
  // The component is set up on the pocket, the feature whose node receives the colour; the colour
  // itself sits on the pad's node.
  ASSERT_EQ(component->Init(QORBaseUnknown_var(pocket.Spec())), S_OK);
  EXPECT_EQ(component->GetNodeNewProperty(nullptr, Computer::ColorAttribute, 0), E_INVALIDARG);
  ASSERT_EQ(component->GetNodeNewProperty(pocketTop, Computer::BufferedColorAttribute, 0), S_OK);
  // Owner and priority travel with the colour. The pocket's node shows 200, 30, 40 still owned by
  // the pad's node at 60, so it can later be told that the colour was not given here.
  EXPECT_EQ(ColourShownBy(pocketTop), (Shown{200, 30, 40, PAO(padTop->GetKey(), 60, PAO::BufferedColor)}))
      << "the buffered kind reads as the colour; the son shows its father's colour under its owner";
}

TEST_F(ColourContext, APropertyIsOverwrittenByAStrongerOneOrByItsOwner) {
  using Services = QORZvrColorOnContextServices;
  const std::uint32_t padNumber = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(pad.Spec()));
  const std::uint32_t pocketNumber = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(pocket.Spec()));
  struct Case {
    // The property already on the node and the one that wants to replace it.
    PAO current, proposed;
    unsigned char expected;
  };
  // Priority decides first: 60 replaces 40, but 40 does not replace 60. An owner may replace its
  // own property at an equal priority, as owner 5 does, and a property without an owner gives way
  // even to a priority of 20.
  const Case cases[] = {
      {PAO(5, 40, PAO::Color), PAO(6, 60, PAO::Color), 1},
      {PAO(5, 60, PAO::Color), PAO(6, 40, PAO::Color), 0},
      {PAO(5, 40, PAO::Color), PAO(5, 40, PAO::Color), 1},
      {PAO(), PAO(6, 20, PAO::Color), 1},
      // At equal priorities the feature that made the node wins, a legacy 2 standing for 40.
      {PAO(padNumber, 40, PAO::Color), PAO(pocketNumber, 40, PAO::Color), 0},
      {PAO(pocketNumber, 2, PAO::Color), PAO(padNumber, 40, PAO::Color), 1},
  };
  for (const Case& test : cases) {
    // The function takes pointers to both properties, so it is given copies and the table stays as
    // it was written.
    PAO current = test.current, proposed = test.proposed;
    unsigned char can = 7;
    // The node is the pad's, so in the two rows with real feature numbers the pad is the maker. It
    // keeps its property against the pocket at 40, and takes the node back from the pocket.
    EXPECT_EQ(Services::CanPropertyOnNodeBeOverWrittenWithNewProperty(padTop, &current, &proposed, can, nullptr), S_OK);
    EXPECT_EQ(can, test.expected) << current.GetPriority() << " against " << proposed.GetPriority();
  }
  PAO proposed(6, 60, PAO::Color);
  unsigned char can = 0;
  // Without a node there is no maker to compare the owners with, and the call fails.
  EXPECT_EQ(Services::CanPropertyOnNodeBeOverWrittenWithNewProperty(nullptr, nullptr, &proposed, can, nullptr), E_FAIL);

  // Both properties agree in owner and priority, but owner 0 is nobody. The call then succeeds
  // without touching its output, so a caller has to initialise the flag.
  PAO onNode(0, 40, PAO::Color), context(0, 40, PAO::Color);
  unsigned char erased = 5;
  EXPECT_EQ(Services::WillPropertyOnNodeBeErased(&onNode, &context, erased), S_OK);
  EXPECT_EQ(erased, 5) << "nobody owns the node's property";
  onNode.SetOwner(9);
  context.SetOwner(9);
  // Now the owner 9 is real and the same on both sides, which lets the property be erased.
  EXPECT_EQ(Services::WillPropertyOnNodeBeErased(&onNode, &context, erased), S_OK);
  EXPECT_EQ(erased, 1);
}

TEST_F(ColourContext, AModifiedFaceTakesAnEqualPropertyOfAnotherOwnerUpToTheSubElementPriority) {
  // The rule tested here depends on the type of the node, so the two accepted types are checked
  // before anything is concluded from the answers.
  const int nodeType = QORReportGNAccess::GetNodeType(pocketTop);
  ASSERT_TRUE(nodeType == 0 || nodeType == 4) << "a face that the pocket modifies, of type " << nodeType;
  const std::uint32_t padNumber = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(pad.Spec()));
  const std::uint32_t pocketNumber = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(pocket.Spec()));
  struct Case {
    std::uint16_t priority;
    unsigned char expected;
  };
  // No colour B-rep feature owns the current property, so nothing keeps it at the sub-elements' priority;
  // above that priority no owner takes over another's.
  for (const Case& test : {Case{60, 1}, Case{5, 1}, Case{80, 1}, Case{100, 0}}) {
    // The priorities are equal on both sides, so they cannot decide, and the owners differ. The
    // pocket takes over at 5, 60 and 80, but at 100 the pad keeps its property.
    PAO current(padNumber, test.priority, PAO::Color), proposed(pocketNumber, test.priority, PAO::Color);
    unsigned char can = 7;
    EXPECT_EQ(QORZvrColorOnContextServices::CanPropertyOnNodeBeOverWrittenWithNewProperty(pocketTop, &current,
                                                                                          &proposed, can, nullptr),
              S_OK);
    EXPECT_EQ(can, test.expected) << test.priority;
  }
}

TEST_F(ColourContext, PropertiesGoToModifyingChildrenOfScopesThatTakeThem) {
  QORListPtrQORBrpObject children;
  EXPECT_EQ(QORZvrColorOnContextServices::GetChildrenToPropagateTo(nullptr, children), E_INVALIDARG);
  ASSERT_EQ(QORZvrColorOnContextServices::GetChildrenToPropagateTo(padTop, children), S_OK);
  // Locate gives a position counted from 1, or 0 when the node is not in the list. The pocket's
  // node is thus the first child found.
  EXPECT_EQ(children.Locate(pocketTop), 1);
  // With this status bit on the child's scope, the same question leaves out its node, although
  // father and son are still linked.
  pocketScope->SetStatusBits(QORBrpScope::Passive);
  // The list is emptied first, as the node found by the call before would otherwise still be
  // located.
  children.RemoveAll();
  QORZvrColorOnContextServices::GetChildrenToPropagateTo(padTop, children);
  // The bit is taken off before the result is checked, so that the scope is in its normal state
  // again for whatever follows.
  pocketScope->ClearStatusBits(QORBrpScope::Passive);
  EXPECT_EQ(children.Locate(pocketTop), 0) << "a scope whose flag has 0x04 takes nothing";
}

TEST_F(ColourContext, BufferedColoursAreResetWhoeverSetThem) {
  // The colour is set under owner 4242, which is not the key of the node, and at priority 80. A
  // reset that cleared only what the node itself had set would leave it in place.
  GiveOwnColour(padTop, 1, 2, 3, 4242, 80);
  ASSERT_EQ(ColourShownBy(padTop).owner, PAO(4242, 80, PAO::BufferedColor));
  const auto component = NewComponent();
  QORListPtrQORBrpObject nodes;
  nodes.Append(padTop);
  // Only the colour is asked for, which is why the buffered opacity on the same node must still be
  // readable afterwards.
  ASSERT_EQ(component->ResetBufferedGPOnNodes(QORBaseUnknown_var(pad.Spec()), QORVPColor, nodes), S_OK);
  QORBrpVisuAttributeOnNode_var attribute;
  ASSERT_EQ(GetVisuAttributeOnNodeForColor(padTop, attribute), S_OK);
  unsigned int red = 0, green = 0, blue = 0, opacity = 0;
  // S_FALSE means that the attribute is there but holds no buffered colour; the node has not lost
  // its whole attribute.
  EXPECT_EQ(attribute->GetBufferedColor(red, green, blue), S_FALSE) << "the node's own colour is gone";
  EXPECT_EQ(attribute->GetBufferedOpacity(opacity), S_OK) << "only the colour was asked";
  // Owner 0 means that nobody holds the colour any more, so a later property finds no priority 80
  // to overcome.
  EXPECT_EQ(ColourShownBy(padTop).owner.GetOwner(), 0u);
}

TEST_F(ColourContext, DelegateNodesAreColouredOnlyInALiveShapeStructure) {
  const auto component = NewComponent();
  QORListPtrQORBrpObject nodes;
  nodes.Append(padTop);
  QORBreadcrumbRecorder crumbs;
  // The part is an ordinary one, with no live shape structure, so the request must fail even with
  // a good feature and a good node. The breadcrumb shows that it is this test that refused.
  EXPECT_EQ(
      component->SetGPOnDelegateNodes(QORBaseUnknown_var(pad.Spec()), QORVPColor, nodes, QORVisPropertiesValues()),
      E_FAIL);
  EXPECT_TRUE(crumbs.Has(200, "QORZvrColorOnContextServicesImpl::SetGPOnDelegateNodes"));
}

namespace {
// Adds an extruded surface in a geometrical set, so that the part holds a feature of another kind
// than the solid made by pad and pocket.
class ColourContextWithASurface : public ColourContext {
 protected:
  void BeforeColoursGoOnNodes() override {
    // The new set is made the place of work first, so that the surface goes into it and not into
    // the body with the pad.
    part.WorkIn(part.NewGeometricalSet());
    // A straight line of 40 extruded by 10 is an open profile, which gives a surface and no
    // volume.
    surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
    part.Update();
  }
  Workbench::Feature surface;
};
}  // namespace

TEST_F(ColourContextWithASurface, AFeatureColourShowsOnANodeOnlyFromAFeatureOfTheSameKind) {
  std::unique_ptr<Computer> computer;
  ASSERT_EQ(Computer::CreateQORBrpVisuAttributeOnNodeComputer(padScope, computer), S_OK);
  // Asks whether a colour owned by the given feature may show on the pad's top node. The record
  // gets only an owner, a priority of 40 and a kind; no colour is needed, because the answer
  // depends on who owns it.
  const auto colourBy = [&](const Workbench::Feature& owner) {
    Record record(padTop);
    const PAO set(QORZvlGNServices::GetDiezele(QORBaseUnknown_var(owner.Spec())), 40, PAO::Color);
    record.SetPAO(QORVPColor, &set);
    // Neither answer is 9, so the flag is known to have been written.
    unsigned char can = 9;
    EXPECT_EQ(
        QORZvrColorOnContextServices::CanIDisplayMyNodeProperty(computer.get(), padScope, &record, QORVPColor, can, 1),
        S_OK);
    return can;
  };
  // The pocket is not the feature that made the node, yet its colour may show: what counts is the
  // kind of shape, here a solid in both cases.
  EXPECT_EQ(colourBy(pocket), 1) << "a solid's colour on a solid";
  EXPECT_EQ(colourBy(surface), 0) << "a surface's colour on a solid";
  unsigned char can = 9;
  // A record without a node cannot be judged. The call fails, but it also sets the flag to 0, so a
  // caller that overlooks the failure does not show the property. The cast picks the constructor
  // that takes a node.
  Record empty(static_cast<QORBrpObject*>(nullptr));
  EXPECT_EQ(
      QORZvrColorOnContextServices::CanIDisplayMyNodeProperty(computer.get(), padScope, &empty, QORVPColor, can, 1),
      E_FAIL);
  EXPECT_EQ(can, 0);
}

TEST_F(ColourContext, TellsTheCopyNodesAFeatureMadeAndClearsTheColourDataOfItsNodes) {
  const auto component = NewComponent();
  ASSERT_EQ(component->Init(QORBaseUnknown_var(pad.Spec())), S_OK);
  unsigned char created = 9;
  // The feature has ordinary nodes at first, so the answer is 0, and the 9 before it shows that
  // the answer was written.
  ASSERT_EQ(component->IHaveCreatedGenerCopyNodes(created), S_OK);
  EXPECT_EQ(created, 0);
  // Marks the nodes of the pad's scope as copies, after which the same component gives the other
  // answer without a new Init.
  ASSERT_EQ(QORZvrColorOnNodeServices::DeclaregenerCopyNodes(padScope, QORIZviGenerCopyBehavior::Copy), S_OK);
  ASSERT_EQ(component->IHaveCreatedGenerCopyNodes(created), S_OK);
  EXPECT_EQ(created, 1) << "the pad's own nodes are marked as copies";

  const auto key = [](const wchar_t* name) { return UnicodeToSequence(QORUnicodeString(name)); };
  const _SEQUENCE_octet value = key(L"kept");
  // Three keys belong to the colour data and one does not. All four get the same bytes, so the
  // removal can go by the key alone.
  for (const wchar_t* name : {L"_VisualKey", L"_ColorData", L"_OpacityData", L"Other"})
    ASSERT_EQ(padTop->PutData(key(name), value), S_OK);
  ASSERT_EQ(component->ClearScopeAndNodesInformation(), S_OK);
  _SEQUENCE_octet read;
  for (const wchar_t* name : {L"_VisualKey", L"_ColorData", L"_OpacityData"})
    EXPECT_EQ(padTop->GetData(key(name), read), E_FAIL) << "the node's colour data is gone";
  // The foreign key must survive: clearing takes the colour data away, not everything stored on
  // the node.
  EXPECT_EQ(padTop->GetData(key(L"Other"), read), S_OK);
}

TEST_F(ColourContext, OnlyAColourBRepFeatureColoursThroughABRepFeature) {
  const auto reference = part.Reference(pad.FaceAt(kPadTop));
  // The reference must really be a B-rep feature, or the refusal below could have another cause.
  ASSERT_TRUE(As<QORIMfBRep>(reference.Spec()));
  const auto component = NewComponent();
  QORVisPropertiesValues red;
  red.SetColor(255, 0, 0);
  QORBreadcrumbRecorder crumbs;
  // The colour itself is valid and so is the feature; what is missing is the colour property on
  // the B-rep feature, and breadcrumb 150 stands for that cause.
  EXPECT_EQ(component->SetGPOnFeature(QORBaseUnknown_var(reference.Spec()), red, QORVPColor, 5, 30, 1,
                                      QORIZvrColorOnContextServices::OnDemand),
            E_FAIL);
  EXPECT_TRUE(crumbs.Has(150, "QORZvrColorOnContextServicesImpl::SetGPOnFeature"))
      << "a B-rep feature without the colour property";
}

TEST_F(ColourContext, ResettingAFeaturesNodesTakesBackWhatItGaveDownToTheModifyingNodes) {
  std::unique_ptr<Computer> computer;
  ASSERT_EQ(Computer::CreateQORBrpVisuAttributeOnNodeComputer(padScope, computer), S_OK);
  // Unlike the other tests, this one gives the colour as a feature would: a computed value owned
  // by the pad's number at priority 40, not a buffered value owned by the node.
  QORBrpVisuAttributeOnNode_var colour = GetOrGenerateVisuAttributeOnNodeForColor(padTop);
  colour->SetComputedValue(QORBrpVisuAttributeOnNode::Color, {9, 8, 7}, 0);
  const std::uint32_t padNumber = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(pad.Spec()));
  ASSERT_EQ(computer->PutVisuAttributeOnNode(padTop, colour.Get(), PAO(padNumber, 40, PAO::Color)), S_OK);
  unsigned char changed = 0;
  // Passes the colour from the father to the son, so that there is something further down for the
  // reset to take back.
  ASSERT_EQ(computer->PropagateBrpVisuAttribute(padTop, pocketTop, Computer::ColorAttribute, changed), S_OK);
  // Checks the starting state: the pocket's node shows 9, 8, 7 under the pad's number. Without it
  // the empty result at the end would prove nothing.
  ASSERT_EQ(ColourShownBy(pocketTop), (Shown{9, 8, 7, PAO(padNumber, 40, PAO::Color)}));

  const auto component = NewComponent();
  ASSERT_EQ(component->Init(QORBaseUnknown_var(pad.Spec())), S_OK);
  // The component was set up on the pad alone, yet the pocket's node is cleared too, because the
  // colour there still carries the pad as its owner.
  ASSERT_EQ(component->ResetAllGPOnFeatureNodes(), S_OK);
  EXPECT_EQ(ColourShownBy(padTop), Shown{}) << "the pad's scope gives no colour of its own";
  EXPECT_EQ(ColourShownBy(pocketTop), Shown{}) << "the pocket's face loses what the pad's face gave it";
}

TEST_F(ColourContext, RecordsOfNodesOfSeveralScopesAreComputedEachInItsOwnScope) {
  GiveOwnColour(padTop, 200, 30, 40);
  QORListPtrQORBrpObject nodes;
  // The nodes come from two scopes with a null between them, and the pocket's node stands first,
  // so the order of the records can be checked as well.
  nodes.Append(pocketTop);
  nodes.Append(nullptr);
  nodes.Append(padTop);
  QORZvrColorOnContextGPRecords records;
  EXPECT_EQ(QORZvrColorOnContextServices::GetGPOnContext(nodes, nullptr), E_FAIL);
  // One call serves nodes of both scopes; the caller does not have to sort them by scope
  // beforehand.
  ASSERT_EQ(QORZvrColorOnContextServices::GetGPOnContext(nodes, &records), S_OK);
  // The null is skipped without a gap, so positions shift: the third node of the list, which
  // counts from 1, has its record at index 1, counted from 0. A caller has to go by the record's
  // object and not by the position.
  ASSERT_EQ(records.size(), 2u) << "a null node gets no record";
  EXPECT_EQ(records[0]->GetObject(), pocketTop);
  EXPECT_EQ(records[1]->GetObject(), padTop);
  EXPECT_EQ(records[1]->GetOwner(QORVPColor), padTop->GetKey());
  // The pad's node has the colour but it was not passed on to its son, and computing the records
  // does not do so either.
  EXPECT_EQ(records[0]->GetOwner(QORVPColor), 0u) << "the pocket's face was not given the colour";
}

TEST_F(ColourContext, ACopyNodeTakesItsFathersColourUnlessItsScopeOwnsAStrongerOne) {
  // A reference to the front face serves as a second kind of owner: a B-rep feature, whose colour
  // weighs more than that of the pad.
  const auto brep = part.Reference(pad.FaceAt({50, 0, 10}));
  const std::uint32_t padNumber = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(pad.Spec()));
  const std::uint32_t brepNumber = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(brep.Spec()));
  struct Case {
    std::uint16_t fatherPriority;
    std::uint32_t scopeOwner;
    // An owner of 0 in this column stands for the key of the pad's node, which is filled in just
    // before the comparison.
    Shown shown;
  };
  // The father's priority is weighed against the one that the kind of scope owner carries. With
  // the pad as owner 60 and 50 both beat 40, so the father's 200, 30, 40 is taken. With the
  // reference as owner 50 loses to 80, and the scope's 1, 2, 3 is shown.
  const Case cases[] = {
      {60, padNumber, {200, 30, 40, PAO(0, 60, PAO::BufferedColor)}},  // the father's own colour
      {50, padNumber, {200, 30, 40, PAO(0, 50, PAO::BufferedColor)}},  // a feature's 40 is weaker than 50
      {50, brepNumber, {1, 2, 3, PAO(brepNumber, 80, PAO::Color)}},    // a B-rep feature's 80 is not
  };
  // This bit makes the pocket's node count as a copy, which brings the colour of its scope into
  // the choice.
  pocketTop->SetStatusBits(QORBrpObject::GeneratedCopy);
  for (const Case& test : cases) {
    // Each row gives the father its colour anew, because the priority changes from row to row.
    GiveOwnColour(padTop, 200, 30, 40, padTop->GetKey(), test.fatherPriority);
    auto attribute = pocketScope->GetVisuAttribute();
    // Selector 1 writes the colour 1, 2, 3 and its owner into the attribute of the pocket's scope;
    // the 255 and the last 0 concern the opacity, which is not touched.
    QORZvrColorOnNodeServices::ModifyVisuAttributeColorAndOpacityValueAndOwner(attribute.get(), 1, 1, 2, 3, 255,
                                                                               test.scopeOwner, 0);
    pocketScope->SetVisuAttribute(*attribute);
    // A new component for each row starts from the scope's attribute as it has just been set.
    const auto component = NewComponent();
    ASSERT_EQ(component->Init(QORBaseUnknown_var(pocket.Spec())), S_OK);
    ASSERT_EQ(component->GetNodeNewProperty(pocketTop, Computer::ColorAttribute, 0), S_OK);
    Shown expected = test.shown;
    if (expected.owner.GetOwner() == 0) expected.owner.SetOwner(padTop->GetKey());
    // The order of the rows matters for reading a failure: the pocket's node keeps the result of
    // one row when the next begins.
    EXPECT_EQ(ColourShownBy(pocketTop), expected) << test.fatherPriority << " against owner " << test.scopeOwner;
  }
}

TEST_F(ColourContext, AReferencesColoursReachTheCorrespondingNodesFromTheThresholdUp) {
  GiveOwnColour(padTop, 200, 30, 40);
  ASSERT_EQ(QORZvrColorOnNodeServices::SetTrueColorMode(1, QORBaseUnknown_var(pad.Spec()), padScope->GetGraph()), S_OK);
  // The pocket plays the copy and the pad the reference, so their two top nodes are the
  // corresponding ones.
  const QORBaseUnknown_var copy(pocket.Spec()), reference(pad.Spec());
  {
    const auto component = NewComponent();
    QORBreadcrumbRecorder crumbs;
    EXPECT_EQ(component->SetGPOnImportedFeatureNodes(copy, QORBaseUnknown_var(), 60), E_FAIL);
    EXPECT_TRUE(crumbs.Has(100, "QORZvrColorOnContextServicesImpl::SetGPOnImportedFeatureNodes"));
    // Too high a threshold is no failure: the call returns S_OK and leaves the node without an
    // owner, so the result alone does not tell whether anything was coloured.
    ASSERT_EQ(component->SetGPOnImportedFeatureNodes(copy, reference, 70), S_OK);
    EXPECT_EQ(ColourShownBy(pocketTop).owner.GetOwner(), 0u) << "a priority 60 stays under a threshold of 70";
  }
  const auto component = NewComponent();
  // The threshold itself is included: 60 passes at 60, where it did not at 70.
  ASSERT_EQ(component->SetGPOnImportedFeatureNodes(copy, reference, 60), S_OK);
  // This differs from inheritance between father and son. The colour and the priority are those of
  // the reference, but the owner is the pocket's own node.
  EXPECT_EQ(ColourShownBy(pocketTop), (Shown{200, 30, 40, PAO(pocketTop->GetKey(), 60, PAO::BufferedColor)}))
      << "the copy's node owns the colour it took";
}

namespace {

/// A pad whose delegation names a feature as the giver of its nodes' property, while a test gives one.
QORBaseUnknown_var namedGiver;
// Tells whether the delegation below answers at all. It does so only while a giver is set, so pads
// in the other tests behave as if it did not exist.
int NamingAGiver(QORBaseUnknown*, const QORIID&) { return namedGiver ? 1 : 0; }

// A delegation whose answer a test controls from outside through the global handle, since the
// object itself is made by the runtime and not by the test.
class PadNamingAGiver : public QORZvrVisPropertiesDelegationAdapter {
  QOR_CLASS(PadNamingAGiver);

 public:
  HRESULT GetFeatureThatGivesMyNodesItsProperty(QORBaseUnknown_var& feature) override {
    feature = namedGiver;
    return S_OK;
  }
};

}  // namespace

// The registration holds for every pad of this test program, not for one test. The condition keeps
// it silent until a giver is named.
QOR_REGISTER(PadNamingAGiver).Kind(2).Extends("WbPad").AnswersWhen<QORIZviVisPropertiesDelegation>(NamingAGiver);

TEST_F(ColourContext, OwnersThatCannotBeOrderedLeaveTheChoiceToTheDelegation) {
  const std::uint32_t pocketNumber = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(pocket.Spec()));
  // A number taken to belong to no feature of the part, so that it cannot be put in order against
  // the pocket's.
  constexpr std::uint32_t kNoFeature = 999999;
  PAO current(kNoFeature, 40, PAO::Color), proposed(pocketNumber, 40, PAO::Color);
  unsigned char can = 7;
  // The giver is set just before the call and cleared right after it, ahead of the checks, so that
  // it does not linger for other pads.
  namedGiver = QORBaseUnknown_var(pocket.Spec());
  const HRESULT result = QORZvrColorOnContextServices::CanPropertyOnNodeBeOverWrittenWithNewProperty(
      padTop, &current, &proposed, can, nullptr);
  namedGiver = QORBaseUnknown_var();
  EXPECT_EQ(result, S_OK);
  EXPECT_EQ(can, 1) << "the pad's delegation names the pocket as the giver";

  // The same two properties are judged again, now without a giver. The answer changes from 1 to 0,
  // so it was the delegation that decided before.
  can = 7;
  EXPECT_EQ(QORZvrColorOnContextServices::CanPropertyOnNodeBeOverWrittenWithNewProperty(padTop, &current, &proposed,
                                                                                        can, nullptr),
            S_OK);
  EXPECT_EQ(can, 0) << "without a giver the current owner keeps the node";
}
