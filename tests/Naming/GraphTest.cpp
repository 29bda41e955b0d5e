// Scopes, shared nodes and their history, lookups by number and by key, and the graph saved and read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Naming/QORReportResolver.h"
#include "Host/Runtime/QORWeakRef.h"

namespace {
/// Stand-ins for results: plain counted objects, written down by their position in a table.
class ObjectTable : public QORBrpTopologyCodec {
 public:
  // The table keeps a reference of its own, so an object made here outlives whatever a graph lets
  // go of, and its position never changes.
  QORBaseUnknown_var Make() {
    objects_.push_back(QORMake<QORBaseUnknown>());
    return objects_.back();
  }
  // Codes are positions counted from 1, so the third object made is written as 3. For an object
  // that is not in the table the answer is false and code keeps its value.
  bool Encode(const QORBaseUnknown_var& object, std::uint64_t& code) const override {
    for (std::size_t index = 0; index < objects_.size(); ++index)
      if (objects_[index] == object) return code = index + 1, true;
    return false;
  }
  // Undoes Encode as long as the graph is read with the same table: code 3 gives back objects_[2].
  // Code 0, or one past the end, gives a null reference instead of reaching outside the table.
  QORBaseUnknown_var Decode(std::uint64_t code) const override {
    return code >= 1 && code <= objects_.size() ? objects_[code - 1] : QORBaseUnknown_var();
  }

 private:
  std::vector<QORBaseUnknown_var> objects_;
};
}  // namespace

// One node can be listed by several scopes while GetScope still names the one that created it.
// That is how an untouched face keeps its identity from one feature to the next, whereas a changed
// face gets a new node with the old one as its father.
TEST(BrpGraph, AFaceLeftAloneKeepsItsNodeInTheNextScope) {
  ObjectTable cells;
  QORBrpGraph graph;
  QORBrpScope* pad = graph.CreateScope(10u);
  auto top = cells.Make(), side = cells.Make();
  QORBrpObject* topNode = pad->CreateNode();
  QORBrpObject* sideNode = pad->CreateNode();
  pad->AssociateNode(topNode, top);
  pad->AssociateNode(sideNode, side);

  // The pocket cuts the top face only: the side keeps its node, listed by both scopes.
  QORBrpScope* pocket = graph.CreateScope(11u);
  pocket->AddToScope(sideNode);
  QORBrpObject* cutTop = pocket->CreateNode();
  cutTop->AddFather(topNode);
  cutTop->SetReportNodeType(QORReportNodeType::Modification);
  pocket->AssociateNode(cutTop, cells.Make());

  EXPECT_EQ(pocket->GetNbNodes(QORBrpScope::All), 2);
  EXPECT_EQ(sideNode->GetScope(), pad);
  EXPECT_TRUE(pocket->Holds(sideNode));
  // A node that the scope lists already is not listed a second time; the answer 0 says that
  // nothing was added.
  EXPECT_EQ(pocket->AddToScope(sideNode), 0);
  QORListPtrQORBrpObject found;
  // The pocket was never told about this cell: it finds it through the node it shares with the
  // pad. The uncut top is not found, because the pocket lists the cut top's node and not its
  // father.
  EXPECT_EQ(pocket->FindNodesAssociatedToObject(side, found), 1);
  EXPECT_EQ(found[1], sideNode);
  EXPECT_EQ(pocket->FindNodesAssociatedToObject(top, found), 0);
  EXPECT_EQ(topNode->GetSons().front(), cutTop);
  EXPECT_EQ(cutTop->Type(), 1);
  EXPECT_EQ(topNode->Type(), 0);
}

// Two scopes carry the number 5, and the lookup by number picks the later one that is neither
// passive nor deleted. With the second passive it falls back to the first; with the first deleted
// as well, nothing is left to find.
TEST(BrpGraph, FindsTheLatestLiveScopeOfANumberAndKeepsDeletedOnesReadable) {
  QORBrpGraph graph;
  QORBrpScope* first = graph.CreateScope(5u);
  QORBrpScope* second = graph.CreateScope(5u);
  EXPECT_GT(second->GetKey(), first->GetKey());
  EXPECT_EQ(graph.FindScope(5u), second);
  second->SetPassive(true);
  EXPECT_EQ(graph.FindScope(5u), first);
  // This lookup does not pass over passive scopes, so the later one is the answer again.
  EXPECT_EQ(graph.FindPassiveOrActiveScope(QORGnIdentifier(5)), second);
  ASSERT_EQ(graph.DeleteScope(first), S_OK);
  EXPECT_EQ(graph.FindScope(5u), nullptr);
  EXPECT_TRUE(first->IsDeleted());
  // Deletion marks the scope and leaves it at its position in the graph, so pointers to it stay
  // usable and ReActivateScope can bring it back.
  EXPECT_EQ(graph.GetScope(1), first);
  ASSERT_EQ(graph.ReActivateScope(first), S_OK);
  EXPECT_EQ(graph.FindScope(5u), first);
  QORListPtrQORBrpScope actives;
  // The second scope is still passive, so the revived first one is counted alone.
  EXPECT_EQ(graph.FindActivesScopes(QORGnIdentifier(5), actives), 1);
}

// Two scopes hold the same body, one through SetAssociatedObject and one through
// AddAssociatedObject. After each deletion, revival or change of the passive flag, the lookup must
// give the later of those that are live and not passive, or null when none is left.
TEST(BrpGraph, FindsTheLatestLiveScopeHoldingAnObjectThroughDeletionsRevivalsAndAReading) {
  ObjectTable objects;
  QORBrpGraph graph;
  const auto body = objects.Make();
  QORBrpScope* first = graph.CreateScope(5u);
  first->SetAssociatedObject(body);
  QORBrpScope* other = graph.CreateScope(6u);
  other->SetAssociatedObject(objects.Make());
  QORBrpScope* second = graph.CreateScope(7u);
  second->AddAssociatedObject(body);
  EXPECT_EQ(graph.FindScopeAssociatedTo(body.Get()), second);
  ASSERT_EQ(graph.DeleteScope(second), S_OK);
  EXPECT_EQ(graph.FindScopeAssociatedTo(body.Get()), first);
  // A second deletion also answers S_OK and must change nothing: the first scope still has to be
  // deleted before the lookup gives null.
  ASSERT_EQ(graph.DeleteScope(second), S_OK) << "deleted twice";
  ASSERT_EQ(graph.DeleteScope(first), S_OK);
  EXPECT_EQ(graph.FindScopeAssociatedTo(body.Get()), nullptr);
  ASSERT_EQ(graph.ReActivateScope(first), S_OK);
  EXPECT_EQ(graph.FindScopeAssociatedTo(body.Get()), first);
  ASSERT_EQ(graph.ReActivateScope(second), S_OK);
  ASSERT_EQ(graph.ReActivateScope(second), S_OK) << "brought back twice";
  EXPECT_EQ(graph.FindScopeAssociatedTo(body.Get()), second) << "the later scope, whatever the order of revival";
  second->SetPassive(true);
  EXPECT_EQ(graph.FindScopeAssociatedTo(body.Get()), first);
  second->SetPassive(false);
  ASSERT_EQ(graph.DeleteScope(second), S_OK);

  QORBrpStream written;
  graph.Save(written, &objects);
  QORBrpGraph read;
  QORBrpStream reader(written.Bytes());
  // Reading with the same table turns the codes back into the very same objects, so the graph just
  // read can be asked with the old body pointer. It has to know the holders from the file as well
  // as those made later.
  ASSERT_EQ(read.Load(reader, &objects), S_OK);
  QORBrpScope* readFirst = read.FindScope(5u);
  ASSERT_NE(readFirst, nullptr);
  EXPECT_EQ(read.FindScopeAssociatedTo(body.Get()), readFirst);
  QORBrpScope* later = read.CreateScope(8u);
  later->SetAssociatedObject(body);
  EXPECT_EQ(read.FindScopeAssociatedTo(body.Get()), later);
  ASSERT_EQ(read.DeleteScope(later), S_OK);
  EXPECT_EQ(read.FindScopeAssociatedTo(body.Get()), readFirst);
}

// A feature can key its nodes by a label or by a name, and one lookup by feature number and key
// text covers both.
TEST(BrpGraph, FindsNodesByTheKeyTheirFeatureGaveThem) {
  QORBrpGraph graph;
  QORBrpScope* pad = graph.CreateScope(3u);
  QORBrpObject* labelled = pad->CreateNode();
  labelled->SetLabel("2");
  QORBrpObject* named = pad->CreateNode();
  _SEQUENCE_octet name;
  // The number 7 becomes the bytes of the name, and the lookup then finds the node under the text
  // "7".
  QORBrpWrite(7, name);
  named->SetName(name);

  QORListPtrQORBrpObject nodes;
  EXPECT_EQ(graph.FindNodesByNamingKey(QORGnIdentifier(3), "2", nodes), 1);
  // The lookup appends to the list it is given and returns what this call added: 1 and then 1,
  // while the list ends up with both nodes. Use a fresh list where earlier results must not mix
  // in.
  EXPECT_EQ(graph.FindNodesByNamingKey(QORGnIdentifier(3), "7", nodes), 1);
  EXPECT_EQ(nodes, (QORListPtrQORBrpObject{labelled, named}));
  // A new label moves the node from key "2" to key "4". The feature number is part of the search,
  // so "4" under feature 4 finds nothing although the node exists under feature 3.
  labelled->SetLabel("4");
  QORListPtrQORBrpObject moved;
  EXPECT_EQ(graph.FindNodesByNamingKey(QORGnIdentifier(3), "2", moved), 0);
  EXPECT_EQ(graph.FindNodesByNamingKey(QORGnIdentifier(3), "4", moved), 1);
  EXPECT_EQ(graph.FindNodesByNamingKey(QORGnIdentifier(4), "4", moved), 0);
}

TEST(BrpGraph, TheEmptyKeyIsAKeyLikeAnyOther) {
  QORBrpGraph graph;
  QORBrpScope* fillet = graph.CreateScope(5u);
  QORBrpObject* round = fillet->CreateNode();
  round->SetLabel("");
  // A second node under another key of the same scope shows that the lookup keeps the two keys
  // apart.
  QORBrpObject* keyed = fillet->CreateNode();
  keyed->SetLabel("1");
  QORListPtrQORBrpObject found;
  EXPECT_EQ(graph.FindNodesByNamingKey(QORGnIdentifier(5), "", found), 1);
  EXPECT_EQ(found, (QORListPtrQORBrpObject{round}));
  round->SetLabel("3");
  QORListPtrQORBrpObject none;
  EXPECT_EQ(graph.FindNodesByNamingKey(QORGnIdentifier(5), "", none), 0) << "a new key takes it off the empty one";
}

TEST(BrpGraph, ANodeRenamedLeavesTheOthersOfItsKeyInTheirOrder) {
  // Every rebuild of the fillet gives its round a node under the empty key; one taken off, wherever it lies,
  // leaves the others as they were listed.
  for (const int renamed : {0, 2, 4}) {
    QORBrpGraph graph;
    std::vector<QORBrpObject*> rounds;
    for (int rebuild = 0; rebuild < 5; ++rebuild) {
      QORBrpScope* fillet = graph.CreateScope(5u);
      // Each scope also gets a node under another key, which the renaming must leave where it is.
      fillet->CreateNode()->SetLabel("1");
      rounds.push_back(fillet->CreateNode());
      rounds.back()->SetLabel("");
    }
    // The values 0, 2 and 4 rename the first, the middle and the last of five nodes. With 2
    // renamed, the list must read 0, 1, 3, 4; filling the gap with the last node would give 0, 1,
    // 4, 3 and fail.
    rounds[renamed]->SetLabel("3");
    QORListPtrQORBrpObject expected;
    for (int rebuild = 0; rebuild < 5; ++rebuild)
      if (rebuild != renamed) expected.Append(rounds[rebuild]);
    QORListPtrQORBrpObject empty, three, one;
    EXPECT_EQ(graph.FindNodesByNamingKey(QORGnIdentifier(5), "", empty), 4) << renamed;
    EXPECT_EQ(empty, expected) << renamed;
    EXPECT_EQ(graph.FindNodesByNamingKey(QORGnIdentifier(5), "3", three), 1) << renamed;
    EXPECT_EQ(three, (QORListPtrQORBrpObject{rounds[renamed]})) << renamed;
    EXPECT_EQ(graph.FindNodesByNamingKey(QORGnIdentifier(5), "1", one), 5) << "a first label takes no other node off";
  }
}

// Descendants walks from the given nodes down through their sons to the nodes that a later scope
// lists. The last argument chooses which sons count: by default all of them, or those in which the
// element itself goes on.
TEST(BrpGraph, AnElementGoesOnInWhatItBecameNotInWhatWasGeneratedFromIt) {
  QORBrpGraph graph;
  QORBrpScope* pad = graph.CreateScope(1u);
  QORBrpObject* top = pad->CreateNode();
  QORBrpObject* volume = pad->CreateNode();
  // Topology type 1 makes the node a domain; the nodes left as created are cells.
  volume->SetTopologyType(1);
  QORBrpScope* fillet = graph.CreateScope(2u);
  QORBrpObject* trimmed = fillet->CreateNode();
  trimmed->SetReportNodeType(QORReportNodeType::Modification);
  trimmed->AddFather(top);
  QORBrpObject* round = fillet->CreateNode();
  round->SetReportNodeType(QORReportNodeType::Generation);
  round->AddFather(top);
  QORBrpObject* domain = fillet->CreateNode();
  domain->SetTopologyType(1);
  domain->SetReportNodeType(QORReportNodeType::Generation);
  domain->AddFather(volume);
  using Follow = QORReportResolver::Follow;
  EXPECT_EQ(QORReportResolver::Descendants({top}, *fillet, Follow::Modifications),
            (std::vector<QORBrpObject*>{trimmed}));
  EXPECT_EQ(QORReportResolver::Descendants({top}, *fillet), (std::vector<QORBrpObject*>{trimmed, round}))
      << "every son, for the faces around an edge";
  // The domain is recorded as a generation, just like the round that was left out above. Its
  // topology type makes the difference: between domains, a generation counts as the element going
  // on.
  EXPECT_EQ(QORReportResolver::Descendants({volume}, *fillet, Follow::Modifications),
            (std::vector<QORBrpObject*>{domain}))
      << "a domain goes on in the domains made from it";
}

TEST(BrpGraph, AnElementThatSplitsAndMeetsAgainGoesOnInItsDescendantOnceHoweverLongItsLine) {
  // A line of modifications, a split into two pieces, and one node made from both: the walk reaches that
  // node twice, near its start or after many steps.
  for (const int steps : {0, 3, 40}) {
    QORBrpGraph graph;
    QORBrpScope* pad = graph.CreateScope(1u);
    QORBrpScope* holes = graph.CreateScope(2u);
    QORBrpScope* fillet = graph.CreateScope(3u);
    QORBrpObject* top = pad->CreateNode();
    QORBrpObject* line = top;
    // With 0 steps the split hangs directly on the top face and line is still top. With 3 or 40,
    // that many modifications lie between the face and its two pieces.
    for (int step = 0; step < steps; ++step) {
      QORBrpObject* cut = holes->CreateNode();
      cut->SetReportNodeType(QORReportNodeType::Modification);
      cut->AddFather(line);
      line = cut;
    }
    QORBrpObject* left = holes->CreateNode();
    QORBrpObject* right = holes->CreateNode();
    for (QORBrpObject* piece : {left, right}) {
      piece->SetReportNodeType(QORReportNodeType::Modification);
      piece->AddFather(line);
    }
    // The round has both pieces for fathers and the trimmed face only the right one. Two paths
    // therefore lead to the round, which must appear once, ahead of the trimmed face.
    QORBrpObject* round = fillet->CreateNode();
    round->SetReportNodeType(QORReportNodeType::Generation);
    round->AddFather(left);
    round->AddFather(right);
    QORBrpObject* trimmed = fillet->CreateNode();
    trimmed->SetReportNodeType(QORReportNodeType::Modification);
    trimmed->AddFather(right);
    EXPECT_EQ(QORReportResolver::Descendants({top}, *fillet), (std::vector<QORBrpObject*>{round, trimmed}))
        << steps << " steps";
    // Starting nodes that repeat, or that descend from one another, must not repeat the result
    // either. With 0 steps line is top itself, so the same node is given three times.
    EXPECT_EQ(QORReportResolver::Descendants({top, line, top}, *fillet), (std::vector<QORBrpObject*>{round, trimmed}))
        << steps << " steps, from the line's ends given more than once";
  }
}

namespace {
/// The latest live scope holding the object, found by reading every scope of the graph in order.
QORBrpScope* LatestLiveScopeHolding(const QORBrpGraph& graph, const QORBaseUnknown* object) {
  // Positions follow the order of creation, so counting down makes the first match the latest. The
  // scan reads the state of each scope afresh and keeps no table that could fall behind, which
  // makes it the measure for the graph's own lookup.
  for (int position = graph.GetNbScopes(); position >= 1; --position)
    if (QORBrpScope* scope = graph.GetScope(position); scope->IsLive() && scope->HasAssociatedObject(object))
      return scope;
  return nullptr;
}
}  // namespace

TEST(BrpGraph, FindsTheLatestLiveScopeHoldingAnObjectAmongManyDeletedRevivedAndChangedInAnyOrder) {
  // Three objects, each held by every third of thirty scopes; scopes are deleted and brought back in an order
  // that leaves most of them deleted at times and revives some that were deleted long before, and now and then
  // a scope takes another object, lets go of its own or holds one more.
  ObjectTable objects;
  const QORBaseUnknown_var held[] = {objects.Make(), objects.Make(), objects.Make()};
  QORBrpGraph graph;
  std::vector<QORBrpScope*> scopes;
  // Scopes 0, 3, 6 and so on take the first object, which gives each of the three objects ten
  // holders to begin with.
  for (int made = 0; made < 30; ++made) {
    scopes.push_back(graph.CreateScope(static_cast<std::uint32_t>(100 + made)));
    scopes.back()->SetAssociatedObject(held[made % 3]);
  }
  // Compares the graph's lookup with the full scan for each of the three objects. Where no live
  // scope holds an object, both must give null.
  const auto check = [&](const char* when) {
    for (const auto& object : held)
      EXPECT_EQ(graph.FindScopeAssociatedTo(object.Get()), LatestLiveScopeHolding(graph, object.Get())) << when;
  };
  for (int step = 0; step < 300; ++step) {
    // 7 and 30 have no common factor, so each run of thirty steps visits the first thirty scopes
    // once, and step / 30 shifts the order from run to run. Step 1 gives scope 7, step 5 gives 35
    // % 30 = 5, and step 30 gives 211 % 30 = 1.
    QORBrpScope* scope = scopes[static_cast<std::size_t>((step * 7 + step / 30) % 30)];
    // A live scope is deleted. A deleted one is brought back, except on steps divisible by 4,
    // where it is deleted again: that must still answer S_OK and leave the lookup as it was.
    if (scope->IsDeleted() && step % 4 != 0)
      ASSERT_EQ(graph.ReActivateScope(scope), S_OK);
    else
      ASSERT_EQ(graph.DeleteScope(scope), S_OK);
    check("after a deletion or a revival");
    if (step % 10 == 5) {
      // The scope is changed whether it is live or deleted at that moment. Step 5 picks scope 55 %
      // 30 = 25 and sets object 1, step 15 removes the object of scope 15, and step 25 adds object
      // 0 to scope 5; later steps repeat the three kinds in turn.
      QORBrpScope* changed = scopes[static_cast<std::size_t>(step * 11) % scopes.size()];
      const QORBaseUnknown_var& other = held[static_cast<std::size_t>(step / 10 + 1) % 3];
      if (step / 10 % 3 == 0)
        changed->SetAssociatedObject(other);
      else if (step / 10 % 3 == 1)
        changed->RemoveAssociatedObject();
      else
        changed->AddAssociatedObject(other);
      check("after a scope's objects changed");
    }
    if (step % 50 == 49) {
      // A scope made in the middle of the run is live and the latest, so it becomes the answer for
      // its object at once. Step 49 gives it object 49 % 3 = 1.
      scopes.push_back(graph.CreateScope(static_cast<std::uint32_t>(200 + step)));
      scopes.back()->SetAssociatedObject(held[step % 3]);
      check("after a new scope");
    }
  }
  for (QORBrpScope* scope : scopes) graph.DeleteScope(scope);
  check("all deleted");
  // Reviving from the latest scope back to the first sets the order of revival against the order
  // of creation. The last one revived is the oldest, and the lookup must still name the latest
  // holder.
  for (auto scope = scopes.rbegin(); scope != scopes.rend(); ++scope) graph.ReActivateScope(*scope);
  check("all brought back, the latest first");
}

// A node is spent when no live scope lists it and no unspent node came from it. Both spending and
// reviving travel up from a node to its fathers: here top is listed by the pad alone, while its
// son cut is listed by the hole and by the fillet.
TEST(BrpGraph, ANodeIsSpentOnceNoScopeLeftListsItOrWhatCameFromIt) {
  QORBrpGraph graph;
  QORBrpScope* pad = graph.CreateScope(1u);
  QORBrpObject* top = pad->CreateNode();
  QORBrpScope* hole = graph.CreateScope(2u);
  QORBrpObject* cut = hole->CreateNode();
  cut->AddFather(top);
  cut->SetReportNodeType(QORReportNodeType::Modification);
  QORBrpScope* fillet = graph.CreateScope(3u);
  fillet->AddToScope(cut);

  graph.DeleteScope(pad);
  EXPECT_FALSE(top->IsSpent()) << "the cut top came from it";
  graph.DeleteScope(hole);
  EXPECT_FALSE(cut->IsSpent()) << "the fillet still lists the cut top";
  graph.DeleteScope(fillet);
  EXPECT_TRUE(cut->IsSpent());
  EXPECT_TRUE(top->IsSpent());
  EXPECT_EQ(QORReportResolver::Descendants({top}, *fillet), (std::vector<QORBrpObject*>{cut}))
      << "a deleted scope is still walked to";

  // Each way back revives the node and what it came from.
  ASSERT_EQ(graph.ReActivateScope(fillet), S_OK);
  EXPECT_FALSE(cut->IsSpent());
  EXPECT_FALSE(top->IsSpent());
  EXPECT_EQ(QORReportResolver::Descendants({top}, *fillet), (std::vector<QORBrpObject*>{cut}));
  graph.DeleteScope(fillet);
  ASSERT_TRUE(top->IsSpent());
  // The hole and the fillet are deleted at this point. A new live scope that lists cut revives it,
  // and top with it; taking cut off the list spends both again.
  QORBrpScope* chamfer = graph.CreateScope(4u);
  chamfer->AddToScope(cut);
  EXPECT_FALSE(top->IsSpent()) << "listed again";
  chamfer->RemoveFromScope(cut);
  EXPECT_TRUE(top->IsSpent());
  // Nothing live lists cut now, but the new node is live and has cut for a father. So cut is not
  // spent, and neither is top above it.
  QORBrpObject* round = chamfer->CreateNode();
  round->AddFather(cut);
  EXPECT_FALSE(top->IsSpent()) << "a live node came from it";
  EXPECT_EQ(QORReportResolver::Descendants({top}, *chamfer), (std::vector<QORBrpObject*>{round}));
}

namespace {
/// The earlier live scopes of a feature deleted, as a report does before it stores the feature's new result.
void DeleteResults(QORBrpGraph& graph, std::uint32_t number) {
  // The scopes are gathered first and deleted afterwards. A passive scope is not in that list, so
  // it would stay as it is.
  QORListPtrQORBrpScope earlier;
  graph.FindActivesScopes(QORGnIdentifier(number), earlier);
  for (QORBrpScope* old : earlier) graph.DeleteScope(old);
}

/// The new result of a feature as its report stores it once the earlier ones are deleted: a new scope with
/// its body and a top face keyed "2", whose objects only the graph holds; then the earlier results go.
QORBrpScope* Store(QORBrpGraph& graph, std::uint32_t number) {
  QORBrpScope* scope = graph.CreateScope(number);
  scope->SetAssociatedObject(QORMake<QORBaseUnknown>());
  QORBrpObject* top = scope->CreateNode();
  top->SetLabel("2");
  scope->AssociateNode(top, QORMake<QORBaseUnknown>());
  // Comes last, once the new scope is complete. Deleted results of the same feature give up their
  // body and their faces here, unless something still needs them; a result that is still live
  // stays whole.
  graph.LetGoResultsBefore(*scope);
  return scope;
}

// One full build. The deletion has to come first, because storing lets go of deleted results only;
// Store called alone leaves a live earlier result standing beside the new one.
QORBrpScope* Rebuild(QORBrpGraph& graph, std::uint32_t number) {
  DeleteResults(graph, number);
  return Store(graph, number);
}

// A weak reference lets a test see whether the graph still holds the body without keeping the body
// alive itself.
QORWeakRef<QORBaseUnknown> BodyOf(const QORBrpScope* scope) {
  return QORWeakRef<QORBaseUnknown>(scope->GetAssociatedObject(1).Get());
}
// Looks at the first node of the scope, which in a result made by Store is the top face.
QORWeakRef<QORBaseUnknown> TopOf(const QORBrpScope* scope) {
  return QORWeakRef<QORBaseUnknown>(scope->GetTheGNNode(1)->GetAssociatedObject(1).Get());
}
}  // namespace

// Takes one result through deletion, revival, deletion again and replacement. Deleting it frees
// nothing, so a failed build can return to it; storing the next result is what ends its body and
// its face.
TEST(BrpGraph, AFeatureKeepsItsPreviousResultUntilItsNewOneIsStoredAndThenOnlyThatOne) {
  QORBrpGraph graph;
  QORBrpScope* first = Rebuild(graph, 2);
  const auto firstBody = BodyOf(first), firstTop = TopOf(first);

  // While the feature builds again, its previous result stays whole and can come back.
  DeleteResults(graph, 2);
  EXPECT_TRUE(firstBody.Get()) << "the previous result stays whole";
  EXPECT_TRUE(firstTop.Get());
  ASSERT_EQ(graph.ReActivateScope(first), S_OK) << "a failed build brings it back";
  EXPECT_EQ(first->GetAssociatedObject(1).Get(), firstBody.Get().Get());
  EXPECT_EQ(graph.FindScope(2u), first);

  DeleteResults(graph, 2);
  QORBrpScope* second = Store(graph, 2);
  EXPECT_FALSE(firstBody.Get()) << "once the new result is stored, the previous one goes";
  EXPECT_FALSE(firstTop.Get()) << "no scope that holds its result lists the face";
  EXPECT_TRUE(BodyOf(second).Get());
  EXPECT_TRUE(TopOf(second).Get());
  // From here on the scope is a record of nodes and labels without a result, so bringing it back
  // is refused rather than giving a live scope that has no body.
  EXPECT_TRUE(first->HasLetGoItsResult());
  EXPECT_EQ(first->GetTheGNNode(1)->GetLabel().Str(), "2") << "its nodes and labels stay";
  EXPECT_EQ(graph.ReActivateScope(first), E_FAIL);

  // With these five, seven results have been stored for the feature. The bodies added up over the
  // scopes that the graph lists must still come to 1.
  for (int build = 0; build < 5; ++build) Rebuild(graph, 2);
  int holding = 0;
  for (int position = 1; position <= graph.GetNbScopes(); ++position)
    holding += graph.GetScope(position)->GetNbAssociatedObjects();
  EXPECT_EQ(holding, 1) << "the live result alone, however often the feature is rebuilt";
}

TEST(BrpGraph, AResultKeptLiveAcrossRebuildsLetsGoOnceDeletedAndReplaced) {
  // An undo brought the feature's first result back while its later builds were replaced one after the other,
  // and a body for the light mode kept another result until it was given up.
  QORBrpGraph graph;
  QORBrpScope* kept = Rebuild(graph, 2);
  const auto keptBody = BodyOf(kept);
  // Stored without deleting the first result, so both are live at once.
  QORBrpScope* shown = Store(graph, 2);
  shown->SmartBody();
  graph.DeleteScope(shown);
  // The scope is deleted already, but a deleted result keeps its body until the next one is
  // stored, so there is still a body to watch.
  const auto shownBody = BodyOf(shown);
  QORBrpScope* latest = Store(graph, 2);
  // Each round replaces one deleted result. Two others have to be passed over every time: kept
  // because it is live, and shown because its light-mode bit is set although it is deleted.
  for (int build = 0; build < 4; ++build) {
    graph.DeleteScope(latest);
    latest = Store(graph, 2);
  }
  EXPECT_TRUE(keptBody.Get()) << "a live result stays whole";
  EXPECT_TRUE(shownBody.Get()) << "a body kept for the light mode stays";
  QORListPtrQORBrpScope live;
  EXPECT_EQ(graph.FindActivesScopes(QORGnIdentifier(2u), live), 2);
  EXPECT_TRUE(live.Size() == 2 && live[1] == kept && live[2] == latest);
  latest->SetPassive(true);
  EXPECT_EQ(graph.FindScope(2u), kept);
  latest->SetPassive(false);

  // Neither clearing the bit nor deleting the scope frees anything at once. The next stored result
  // does it, and it has to reach back past the results replaced in the meantime to find these two.
  shown->ClearStatusBits(QORBrpScope::SmartBodyKept);
  graph.DeleteScope(kept);
  EXPECT_TRUE(keptBody.Get()) << "deleted, it can come back until the next result is stored";
  Rebuild(graph, 2);
  EXPECT_FALSE(keptBody.Get());
  EXPECT_FALSE(shownBody.Get()) << "given up, the shown body goes with the next result";
  EXPECT_TRUE(kept->HasLetGoItsResult());
  EXPECT_EQ(graph.ReActivateScope(kept), E_FAIL);
  int holding = 0;
  for (int position = 1; position <= graph.GetNbScopes(); ++position)
    holding += graph.GetScope(position)->GetNbAssociatedObjects();
  EXPECT_EQ(holding, 1);
}

TEST(BrpGraph, AFaceOfAResultLetGoGoesWhenTheLastResultThatCameFromItIsReplacedInItsTurn) {
  // A hole cuts the pad's top, a fillet lists the cut top; the pad, then the hole, then the fillet are
  // built again, as an edit of the pad rebuilds them: each replaced result goes as the next one is stored.
  QORBrpGraph graph;
  QORBrpScope* pad = Rebuild(graph, 1);
  QORBrpObject* top = pad->GetTheGNNode(1);
  const auto padTop = TopOf(pad);
  QORBrpScope* hole = Rebuild(graph, 2);
  QORBrpObject* cut = hole->GetTheGNNode(1);
  cut->AddFather(top);
  cut->SetReportNodeType(QORReportNodeType::Modification);
  const auto cutTop = TopOf(hole);
  // This scope of feature 3 lists the hole's cut top and has no body. Rebuilding feature 3 deletes
  // it and stores a scope that does not list the cut top, which ends the last listing.
  graph.CreateScope(3u)->AddToScope(cut);

  Rebuild(graph, 1);
  EXPECT_TRUE(padTop.Get()) << "the old top's cut is still listed";
  Rebuild(graph, 2);
  EXPECT_TRUE(padTop.Get() && cutTop.Get()) << "the fillet still lists the old cut top";
  // Storing this result must free more than the face that feature 3 listed. The cut top is spent
  // and goes, and the way leads on to its father, whose own scope was replaced earlier and kept
  // the cell just for this cut.
  Rebuild(graph, 3);
  EXPECT_TRUE(top->IsSpent() && cut->IsSpent());
  EXPECT_FALSE(cutTop.Get());
  EXPECT_FALSE(padTop.Get()) << "spent above a result let go, the pad's old top goes too";
}

TEST(BrpGraph, AResultLetGoKeepsTheCellsThatLiveScopesStillNeed) {
  const struct {
    const char* what;
    // Runs while the first result is still live and gives its face or body another user; kept then
    // tells whether the face must outlive the rebuilding of feature 2.
    std::function<void(QORBrpGraph&, QORBrpScope*)> need;
    bool kept;
  } cases[] = {
      {"a live scope of another feature lists the face",
       [](QORBrpGraph& graph, QORBrpScope* old) { graph.CreateScope(3u)->AddToScope(old->GetTheGNNode(1)); }, true},
      {"a live node came from the face",
       [](QORBrpGraph& graph, QORBrpScope* old) {
         graph.CreateScope(3u)->CreateNode()->AddFather(old->GetTheGNNode(1));
       },
       true},
      {"the light design mode shows the body", [](QORBrpGraph&, QORBrpScope* old) { old->SmartBody(); }, true},
      {"a deleted result of another feature, not replaced yet, lists the face",
       [](QORBrpGraph& graph, QORBrpScope* old) {
         graph.CreateScope(3u)->AddToScope(old->GetTheGNNode(1));
         DeleteResults(graph, 3);
       },
       true},
      {"only a result that another feature replaced lists the face",
       [](QORBrpGraph& graph, QORBrpScope* old) {
         // The scope of feature 3 lists the face at first, then is deleted and replaced. A listing
         // by a replaced result holds nothing back, unlike the case above, where the deleted scope
         // could still return.
         graph.CreateScope(3u)->AddToScope(old->GetTheGNNode(1));
         Rebuild(graph, 3);
       },
       false},
  };
  for (const auto& test : cases) {
    QORBrpGraph graph;
    QORBrpScope* first = Rebuild(graph, 2);
    const auto top = TopOf(first);
    test.need(graph, first);
    // Rebuilt twice, so a face that is still needed has to last through a later replacement too,
    // and not just through the first.
    Rebuild(graph, 2);
    Rebuild(graph, 2);
    EXPECT_EQ(static_cast<bool>(top.Get()), test.kept) << test.what;
  }

  // Scopes without a number are results of no feature: deleting one lets no other go.
  QORBrpGraph graph;
  QORBrpScope* unnumbered = Rebuild(graph, 0);
  Rebuild(graph, 0);
  Rebuild(graph, 0);
  EXPECT_TRUE(BodyOf(unnumbered).Get());
}

TEST(BrpGraph, AFaceSpentAfterAResultListingItWasDeletedGoesWhenTheLastOfThemIsReplaced) {
  const struct {
    const char* what;
    // Spends the top of the pad's first result once that result is deleted, and leaves it to one deleted result
    // not replaced yet, which `replace` replaces.
    std::function<void(QORBrpGraph&, QORBrpObject*)> spend;
    std::function<void(QORBrpGraph&)> replace;
  } cases[] = {
      {"the last live node that came from it is deleted",
       [](QORBrpGraph& graph, QORBrpObject* top) {
         // The pad's result is deleted while the cut of feature 3 still needs its top. The top is
         // spent only when feature 3 is deleted too, and by then its own scope has been deleted
         // for some time.
         QORBrpObject* cut = graph.CreateScope(3u)->CreateNode();
         cut->AddFather(top);
         cut->SetReportNodeType(QORReportNodeType::Modification);
         DeleteResults(graph, 1);
         EXPECT_FALSE(top->IsSpent()) << "the cut top came from it";
         DeleteResults(graph, 3);
       },
       [](QORBrpGraph& graph) { Store(graph, 1); }},
      {"a deleted result lists it once spent, and is the last replaced",
       [](QORBrpGraph& graph, QORBrpObject* top) {
         QORBrpScope* other = graph.CreateScope(3u);
         DeleteResults(graph, 1);
         DeleteResults(graph, 3);
         // The scope is deleted when it takes the top, so listing it does not revive the node. The
         // cell must wait for this scope all the same: storing feature 1 is not enough, and only
         // the replacement of feature 3 lets it go.
         other->AddToScope(top);
         Store(graph, 1);
       },
       [](QORBrpGraph& graph) { Store(graph, 3); }},
  };
  for (const auto& test : cases) {
    QORBrpGraph graph;
    QORBrpScope* pad = Rebuild(graph, 1);
    QORBrpObject* top = pad->GetTheGNNode(1);
    const auto padTop = TopOf(pad);
    test.spend(graph, top);
    EXPECT_TRUE(top->IsSpent()) << test.what;
    EXPECT_TRUE(padTop.Get()) << test.what << ": a result that lists it is not replaced yet";
    test.replace(graph);
    EXPECT_FALSE(padTop.Get()) << test.what << ": every result that listed it replaced, the old top goes";
  }
}

TEST(BrpGraph, SavedAndReadBackWithHistorySharingDataAndBodies) {
  ObjectTable objects;
  QORBrpGraph graph;
  auto body = objects.Make(), face = objects.Make();
  QORBrpScope* pad = graph.CreateScope(1u);
  pad->SetAssociatedObject(body);
  QORBrpObject* top = pad->CreateNode();
  top->SetLabel("2");
  pad->AssociateNode(top, face);
  top->PutData(UnicodeToSequence("IF"), UnicodeToSequence("1"));
  QORBrpScope* hole = graph.CreateScope(2u);
  hole->AddToScope(top);
  hole->AddScopeParent(pad);
  QORBrpObject* rim = hole->CreateNode();
  rim->AddFather(top);
  rim->SetReportNodeType(QORReportNodeType::Covering);
  rim->SetTopologyType(1);
  QORBrpScope* internal = graph.CreateScope(3u);
  internal->NoAutoSave();
  internal->CreateNode()->AddFather(top);
  graph.CreateBridge(hole, pad, 4)->SetUseCache(1);
  // The pad still goes into the file although it is deleted: the live hole lists its top, has it
  // as a parent scope and imports it through the bridge.
  graph.DeleteScope(pad);

  QORBrpStream written;
  graph.Save(written, &objects);
  QORBrpGraph read;
  QORBrpStream reader(written.Bytes());
  ASSERT_EQ(read.Load(reader, &objects), S_OK);

  ASSERT_EQ(read.GetNbScopes(), 2);  // the internal scope is not saved
  QORBrpScope* readPad = read.GetScope(1);
  QORBrpScope* readHole = read.FindScope(2u);
  ASSERT_NE(readHole, nullptr);
  EXPECT_TRUE(readPad->IsDeleted());
  EXPECT_EQ(readPad->GetAssociatedObject(1), body);
  // The two nodes are the top shared with the pad and the hole's own rim. The rim, with topology
  // type 1, is the one counted as a domain.
  ASSERT_EQ(readHole->GetNbNodes(QORBrpScope::All), 2);
  QORBrpObject* readTop = readHole->GetTheGNNode(1);
  EXPECT_EQ(readTop->GetScope(), readPad);
  EXPECT_EQ(readTop->GetSons().size(), 1u);  // the internal scope's node is gone with it
  EXPECT_EQ(readHole->GetNbNodes(QORBrpScope::Domains), 1);
  EXPECT_EQ(readHole->GetTheGNNode(2)->GetReportNodeType(), QORReportNodeType::Covering);
  QORListPtrQORBrpObject byFace;
  EXPECT_EQ(readHole->FindNodesAssociatedToObject(face, byFace), 1);
  _SEQUENCE_octet value;
  ASSERT_EQ(readTop->GetData(UnicodeToSequence("IF"), value), S_OK);
  EXPECT_EQ(SequenceToUnicode(value), QORUnicodeString("1"));
  QORListPtrQORBrpObject byKey;
  EXPECT_EQ(read.FindNodesByNamingKey(QORGnIdentifier(1), "2", byKey), 1);
  ASSERT_NE(read.GetBridge(readHole), nullptr);
  EXPECT_EQ(read.GetBridge(readHole)->GetImportedScope(), readPad);
  EXPECT_EQ(readHole->GetListScopesParents()[1], readPad);
  // Keys go on above those read: nothing made later takes a key already used.
  EXPECT_GT(read.CreateScope(9u)->GetKey(), internal->GetKey());
}

// NoAutoSave makes a scope private. Such a scope is saved when the function passed to Save accepts
// it and it is live, and it must come back private, so that the next saving asks again.
TEST(BrpGraph, APrivateScopeIsSavedOnlyWhenKeptAndLiveAndComesBackPrivate) {
  ObjectTable objects;
  QORBrpGraph graph;
  auto body = objects.Make(), face = objects.Make(), copy = objects.Make();
  QORBrpScope* pad = graph.CreateScope(1u);
  pad->SetAssociatedObject(body);
  QORBrpObject* top = pad->CreateNode();
  top->SetLabel("2");
  pad->AssociateNode(top, face);
  QORBrpScope* kept = graph.CreateScope(5u);
  kept->NoAutoSave();
  kept->SetAssociatedObject(copy);
  kept->AddToScope(top);
  QORBrpScope* gone = graph.CreateScope(6u);
  gone->NoAutoSave();
  gone->CreateNode()->AddFather(top);
  QORBrpScope* rebuilt = graph.CreateScope(5u);
  rebuilt->NoAutoSave();
  graph.DeleteScope(rebuilt);
  // Accepts scopes of feature 5 and no others. That keeps one private scope and drops the one of
  // feature 6; the rebuilt one has number 5 as well, and it is its deletion that leaves it out.
  const auto ownerLives = [](const QORBrpScope& scope) { return scope.GetIdentifier().GetULong32() == 5u; };
  EXPECT_TRUE(graph.IsSaved(*kept, ownerLives));
  EXPECT_FALSE(graph.IsSaved(*gone, ownerLives));
  EXPECT_FALSE(graph.IsSaved(*rebuilt, ownerLives)) << "a deleted private scope is left behind";
  // Without a function to ask, no private scope is kept, not even a live one.
  EXPECT_FALSE(graph.IsSaved(*kept, {}));

  QORBrpStream written;
  graph.Save(written, &objects, ownerLives);
  QORBrpGraph read;
  QORBrpStream reader(written.Bytes());
  ASSERT_EQ(read.Load(reader, &objects), S_OK);
  // Of the four scopes, the pad and the kept one are left.
  ASSERT_EQ(read.GetNbScopes(), 2);
  QORBrpScope* readKept = read.FindScope(5u);
  ASSERT_NE(readKept, nullptr);
  EXPECT_FALSE(readKept->IsToBeSaved()) << "still private after opening";
  EXPECT_EQ(readKept->GetAssociatedObject(1), copy);
  ASSERT_EQ(readKept->GetNbNodes(), 1);
  EXPECT_EQ(readKept->GetTheGNNode(1)->GetScope(), read.FindScope(1u)) << "the shared node is the pad's";
  EXPECT_EQ(read.FindScope(6u), nullptr);

  // Saved again without a keeper, the private scope stays behind.
  QORBrpStream again;
  read.Save(again, &objects);
  QORBrpGraph second;
  QORBrpStream secondReader(again.Bytes());
  ASSERT_EQ(second.Load(secondReader, &objects), S_OK);
  EXPECT_EQ(second.FindScope(5u), nullptr);
}

// Whatever a saved scope refers to has to be in the file with it: nodes it lists, fathers of its
// nodes at any distance, parent scopes and imported scopes. A deleted scope is written for such a
// reason and left out otherwise.
TEST(BrpGraph, ADeletedScopeIsSavedOnlyWhileAScopeThatIsSavedNeedsIt) {
  using Link = std::function<void(QORBrpGraph&, QORBrpScope * old)>;
  const auto later = [](QORBrpGraph& graph) { return graph.CreateScope(3u); };
  const auto topOf = [](QORBrpScope* scope) { return scope->GetTheGNNode(1); };
  const struct {
    const char* what;
    Link link;
    bool saved;
  } cases[] = {
      {"nothing needs it", [](QORBrpGraph&, QORBrpScope*) {}, false},
      {"a live scope lists its node",
       [&](QORBrpGraph& graph, QORBrpScope* old) { later(graph)->AddToScope(topOf(old)); }, true},
      {"a live node comes from its node",
       [&](QORBrpGraph& graph, QORBrpScope* old) { later(graph)->CreateNode()->AddFather(topOf(old)); }, true},
      {"a live node comes from its node through another deleted scope",
       [&](QORBrpGraph& graph, QORBrpScope* old) {
         // The history runs from the live node through cut to the old top. Both deleted scopes
         // must be written, for without the middle one the live node would lose its father and
         // with it the way to the old top.
         QORBrpScope* between = graph.CreateScope(4u);
         QORBrpObject* cut = between->CreateNode();
         cut->AddFather(topOf(old));
         graph.DeleteScope(between);
         later(graph)->CreateNode()->AddFather(cut);
       },
       true},
      {"it is a live scope's parent", [&](QORBrpGraph& graph, QORBrpScope* old) { later(graph)->AddScopeParent(old); },
       true},
      {"a live scope's bridge imports it",
       [&](QORBrpGraph& graph, QORBrpScope* old) { graph.CreateBridge(later(graph), old, 4); }, true},
      {"only a deleted bridge imported it",
       [&](QORBrpGraph& graph, QORBrpScope* old) { graph.DeleteBridge(graph.CreateBridge(later(graph), old, 4)); },
       false},
      {"only a deleted scope lists its node",
       [&](QORBrpGraph& graph, QORBrpScope* old) {
         // This scope refers to the old one but is deleted itself and needed by nothing, so it is
         // not saved and gives no reason to save the other.
         QORBrpScope* gone = later(graph);
         gone->AddToScope(topOf(old));
         graph.DeleteScope(gone);
       },
       false},
  };
  for (const auto& test : cases) {
    // Feature 2 made, then rebuilt: its first scope is deleted.
    QORBrpGraph graph;
    QORBrpScope* old = graph.CreateScope(2u);
    old->CreateNode()->SetLabel("2");
    graph.DeleteScope(old);
    graph.CreateScope(2u)->CreateNode()->SetLabel("2");
    test.link(graph, old);

    // ScopesToSave and IsSaved give the same rule as a list and as a single question. They must
    // agree with each other and with the number of scopes read back from the file.
    const std::vector<const QORBrpScope*> saved = graph.ScopesToSave();
    EXPECT_EQ(std::find(saved.begin(), saved.end(), old) != saved.end(), test.saved) << test.what;
    EXPECT_EQ(graph.IsSaved(*old, {}), test.saved) << test.what;
    QORBrpStream written;
    graph.Save(written);
    QORBrpGraph read;
    QORBrpStream reader(written.Bytes());
    ASSERT_EQ(read.Load(reader), S_OK) << test.what;
    EXPECT_EQ(read.GetNbScopes(), static_cast<int>(saved.size())) << test.what;
    // What is written keeps its whole history: every node read back has the fathers it had.
    for (int position = 1; position <= read.GetNbScopes(); ++position)
      for (const QORBrpObject* node : read.GetScope(position)->GetNodes())
        EXPECT_EQ(node->GetFathers().size(), graph.FindNodeByKey(node->GetKey())->GetFathers().size()) << test.what;
  }
}

namespace {
/// The bytes of a graph as it was saved while every deleted scope went into the file: feature 2 made and
/// rebuilt, each of its two scopes with its body and the top face keyed "2", the first one deleted.
_SEQUENCE_octet GraphSavedWithItsDeletedScopes() {
  QORBrpStream stream;
  stream.WriteULong(0x47425251);
  stream.WriteUShort(0x0102);
  stream.WriteUShort(2);
  stream.WriteULong(2);  // last scope key
  stream.WriteULong(2);  // last node key
  stream.WriteUChar(1);  // domains followed
  // Writes a list holding one object: the count, then its code as two 32-bit words, the second of
  // them 0.
  const auto writeObject = [&](std::uint32_t code) {
    stream.WriteULong(1);
    stream.WriteULong(code);
    stream.WriteULong(0);
  };
  // The tables follow one another as scopes, nodes, members with parents, bridges and graph data.
  // Nothing in the contents names a table, so this order has to be kept.
  stream.BeginBlock();
  stream.WriteULong(2);
  for (std::uint32_t key : {1u, 2u}) {
    stream.WriteULong(key);
    stream.WriteULong(2);                 // feature number
    stream.WriteULong(0);                 // status
    stream.WriteUChar(key == 1 ? 1 : 0);  // deleted
    stream.WriteUChar(1);                 // saved automatically
    // Key 1 gives code 1 and key 2 gives code 3; the faces further down take 2 and 4. The reading
    // test makes its four objects in the order that matches.
    writeObject(2 * key - 1);             // body
  }
  stream.EndBlock();
  stream.BeginBlock();
  stream.WriteULong(2);
  for (std::uint32_t key : {1u, 2u}) {
    stream.WriteULong(key);
    stream.WriteULong(key);  // creating scope
    stream.WriteLong(0);     // partner type
    stream.WriteLong(static_cast<std::int32_t>(QORReportNodeType::Generation));
    stream.WriteULong(0);  // status
    stream.WriteLong(0);   // a cell
    stream.WriteBytes({});
    stream.WriteBytes({});
    stream.WriteString("2");
    stream.WriteULong(0);  // no data
    stream.WriteULong(0);  // no fathers
    writeObject(2 * key);  // face
  }
  stream.EndBlock();
  stream.BeginBlock();
  // No count leads this block: it has one entry for each scope of the first block, in the same
  // order.
  for (std::uint32_t key : {1u, 2u}) {
    stream.WriteULong(1);
    stream.WriteULong(key);  // the scope lists its own node
    stream.WriteULong(0);    // no parents
  }
  stream.EndBlock();
  stream.BeginBlock();
  stream.WriteULong(0);  // no bridges
  stream.EndBlock();
  stream.BeginBlock();
  stream.WriteULong(0);  // no graph data
  stream.EndBlock();
  return stream.Bytes();
}
}  // namespace

TEST(BrpGraph, AFileHoldingDeletedScopesOpensResolvesAndLeavesThemOutWhenSavedAgain) {
  ObjectTable objects;
  // The order matters: the bytes refer to these objects by the codes 1 to 4, which are their
  // positions in the table.
  const auto oldBody = objects.Make(), oldTop = objects.Make(), body = objects.Make(), top = objects.Make();
  QORBrpGraph read;
  QORBrpStream reader(GraphSavedWithItsDeletedScopes());
  ASSERT_EQ(read.Load(reader, &objects), S_OK);
  ASSERT_EQ(read.GetNbScopes(), 2);
  EXPECT_TRUE(read.GetScope(1)->IsDeleted());
  EXPECT_EQ(read.GetScope(1)->GetAssociatedObject(1), oldBody) << "still readable";
  QORGNLabel face('S', "2");
  face.Add(QORGNLabel::Atom("2"));
  // Resolves the label in the live scope of feature 2 and gives the cells found there, or an empty
  // list when no live scope is left.
  const auto resolve = [&](const QORBrpGraph& graph) {
    QORBrpScope* scope = graph.FindScope(2u);
    return scope ? QORReportResolver::CellsOf(QORReportResolver::Nodes(face, *scope)) : QORListValQORBaseUnknown_var();
  };
  // The deleted scope has a face under the same key. The resolving starts from the live scope, so
  // the old face does not come back beside the new one.
  EXPECT_EQ(resolve(read), QORListValQORBaseUnknown_var{top});

  QORBrpStream again;
  read.Save(again, &objects);
  QORBrpGraph second;
  QORBrpStream secondReader(again.Bytes());
  ASSERT_EQ(second.Load(secondReader, &objects), S_OK);
  // Nothing in the live scope refers to the old one, so two scopes were read and one is written.
  EXPECT_EQ(second.GetNbScopes(), 1);
  EXPECT_EQ(second.FindScope(2u)->GetAssociatedObject(1), body);
  EXPECT_EQ(resolve(second), QORListValQORBaseUnknown_var{top});
  QORListPtrQORBrpObject keyed;
  EXPECT_EQ(second.FindNodesByNamingKey(QORGnIdentifier(2), "2", keyed), 1) << "the deleted scope's face is gone";
  EXPECT_NE(keyed[1]->GetAssociatedObject(1), oldTop);
  EXPECT_GT(second.CreateScope(2u)->GetKey(), 2u) << "the left-out scope's key is not given again";
}

TEST(BrpGraph, DamagedBytesLeaveAnEmptyGraphWithTheSettingsItHad) {
  QORBrpGraph graph;
  graph.GetSettings().followDomains = false;  // the reading graph follows them
  QORBrpScope* scope = graph.CreateScope(1u);
  scope->CreateNode()->SetLabel("1");
  scope->CreateNode()->AddFather(scope->GetTheGNNode(1));
  QORBrpStream written;
  graph.Save(written);
  const _SEQUENCE_octet& bytes = written.Bytes();
  // Cuts the file after 0, 3, 6 bytes and so on, short of its full length each time. Every one of
  // these must be refused, with no scope left from the part that could be read.
  for (std::size_t cut = 0; cut < bytes.size(); cut += 3) {
    QORBrpStream reader(_SEQUENCE_octet(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)));
    QORBrpGraph read;
    EXPECT_EQ(read.Load(reader), E_FAIL) << cut;
    EXPECT_EQ(read.GetNbScopes(), 0);
    // The setting is true in a new graph and false in the file. Finding true shows that a refused
    // file has not passed on its settings, although they stand near its start.
    EXPECT_TRUE(read.GetSettings().followDomains) << cut;
  }
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    _SEQUENCE_octet damaged = bytes;
    // Turns over all eight bits of one byte, so the byte surely changes. The file may still be
    // readable, for instance when the byte belongs to a label, so success is allowed here; a
    // refusal must leave the graph as new.
    damaged[at] ^= 0xFF;
    QORBrpStream reader(damaged);
    QORBrpGraph read;
    if (FAILED(read.Load(reader))) {
      EXPECT_EQ(read.GetNbScopes(), 0) << at;
      EXPECT_TRUE(read.GetSettings().followDomains) << at;
    }
  }
}

namespace {
/// Writes a graph file by hand, in either byte order, as a writer of any version laid it out: a header, then
/// blocks each led by its length.
class HandWrittenGraph {
 public:
  HandWrittenGraph(std::uint16_t version, bool otherOrder) : version_(version), otherOrder_(otherOrder) {}

  // Lays out the same small graph for each version: two scopes, one node labelled "A" that the
  // first scope lists, and one bridge from the first scope to the scope whose key the caller
  // passes. The version decides which fields and blocks are added.
  _SEQUENCE_octet Bytes(std::uint32_t importedKey) const {
    _SEQUENCE_octet out;
    Long(out, 0x47425251u);
    Short(out, 0x0102);
    Short(out, version_);
    Long(out, 2);      // last scope key
    Long(out, 1);      // last node key
    out.push_back(0);  // domains are not followed

    _SEQUENCE_octet scopes;
    Long(scopes, 2);
    for (std::uint32_t key = 1; key <= 2; ++key) {
      Long(scopes, key);
      // Scope key 1 gets identifier 7 and key 2 gets 8; from version 3 on both have 9 as their
      // second word.
      Long(scopes, 6 + key);  // identifier
      if (version_ >= 3) Long(scopes, 9);
      Long(scopes, 0);                                        // status
      scopes.push_back(0);                                    // not deleted
      if (version_ >= 2) scopes.push_back(key == 2 ? 0 : 1);  // the second is private
      Long(scopes, 0);                                        // associated objects
    }
    Block(out, scopes);

    _SEQUENCE_octet nodes;
    Long(nodes, 1);
    for (const std::uint32_t value : {1u, 1u, 0u, 0u, 0u, 0u}) Long(nodes, value);  // key, scope, types, status
    Long(nodes, 0);                                                                 // name
    Long(nodes, 0);                                                                 // annotation
    Long(nodes, 1);
    nodes.push_back('A');
    for (int list = 0; list < 3; ++list) Long(nodes, 0);  // data, fathers, associated objects
    Block(out, nodes);

    _SEQUENCE_octet members;
    // Each scope has a list of nodes and a list of parents. The first reads as one node, node 1,
    // and no parents; the second as no nodes and no parents.
    for (const std::uint32_t value : {1u, 1u, 0u, 0u, 0u}) Long(members, value);  // first lists node 1
    Block(out, members);

    _SEQUENCE_octet bridges;
    for (const std::uint32_t value : {1u, 1u, importedKey, 0u, 0u}) Long(bridges, value);
    Block(out, bridges);

    _SEQUENCE_octet data;
    Long(data, 0);
    Block(out, data);
    // Files before version 3 end with the graph data, so a reader must not expect this block in
    // them.
    if (version_ >= 3) {
      _SEQUENCE_octet logs;
      Long(logs, 0);
      Long(logs, 0);
      Block(out, logs);
    }
    return out;
  }

 private:
  void Put(_SEQUENCE_octet& out, const void* value, std::size_t size) const {
    const auto* bytes = static_cast<const std::uint8_t*>(value);
    // Takes the bytes as they lie in memory, or from last to first for the other order. On a
    // little-endian machine 0x0102 goes out as 02 01, or reversed as 01 02, so the other order is
    // foreign to whichever machine runs the test.
    for (std::size_t index = 0; index < size; ++index) out.push_back(bytes[otherOrder_ ? size - 1 - index : index]);
  }
  void Long(_SEQUENCE_octet& out, std::uint32_t value) const { Put(out, &value, sizeof value); }
  void Short(_SEQUENCE_octet& out, std::uint16_t value) const { Put(out, &value, sizeof value); }
  void Block(_SEQUENCE_octet& out, const _SEQUENCE_octet& block) const {
    // The length counts the contents without its own four bytes, and goes out in the same byte
    // order as the contents.
    Long(out, static_cast<std::uint32_t>(block.size()));
    out.insert(out.end(), block.begin(), block.end());
  }

  std::uint16_t version_;
  bool otherOrder_;
};
}  // namespace

namespace {
/// Whether the graph's stream reads back into a graph of as many scopes.
bool ReadsBackWhole(const QORBrpGraph& graph) {
  QORBrpStream written;
  graph.Save(written);
  QORBrpStream reader(written.Bytes());
  QORBrpGraph read;
  // The number of scopes is compared only after a successful reading, since a refused file leaves
  // none.
  return read.Load(reader) == S_OK && read.GetNbScopes() == graph.GetNbScopes();
}
}  // namespace

TEST(BrpGraph, RefusesAFileWhoseHistoryComesBackOnItselfAndReadsOneThatMeetsAgain) {
  // A face split in two pieces that a later feature merges: the history meets again below the split.
  QORBrpGraph graph;
  QORBrpScope* scope = graph.CreateScope(1u);
  QORBrpObject* face = scope->CreateNode();
  QORBrpObject* left = scope->CreateNode();
  QORBrpObject* right = scope->CreateNode();
  QORBrpObject* merged = scope->CreateNode();
  left->AddFather(face);
  right->AddFather(face);
  // Two ways now lead up from the merged face to the first one. Meeting again like this is
  // ordinary history, and the check for circles must not take it for one.
  merged->AddFather(left);
  merged->AddFather(right);
  EXPECT_TRUE(ReadsBackWhole(graph));
  // Damage that makes the merged face a father of the face it came from: every walk up would go round.
  face->AddFather(merged);
  // The graph in memory holds the circle, and saving it writes the circle down; the refusal comes
  // from the loading.
  EXPECT_FALSE(ReadsBackWhole(graph));
}

TEST(BrpGraph, RefusesAFileWhoseScopesAreParentsOfTheirParents) {
  QORBrpGraph graph;
  QORBrpScope* sketch = graph.CreateScope(1u);
  QORBrpScope* pad = graph.CreateScope(2u);
  QORBrpScope* hole = graph.CreateScope(3u);
  pad->AddScopeParent(sketch);
  hole->AddScopeParent(pad);
  // The sketch is now a parent of the hole both directly and by way of the pad, which is allowed.
  hole->AddScopeParent(sketch);
  EXPECT_TRUE(ReadsBackWhole(graph));
  // Closes the circle: the sketch has the hole for a parent, the hole has the pad, and the pad has
  // the sketch.
  sketch->AddScopeParent(hole);
  EXPECT_FALSE(ReadsBackWhole(graph));
}

TEST(BrpGraph, ReadsFilesOfEveryVersionAndOfTheOtherByteOrder) {
  struct Case {
    std::uint16_t version;
    bool otherOrder;
    std::uint32_t importedKey;
    bool reads;
  };
  // Only a file of version 4 may write 0 for a bridge's scope of another graph; version 1 saved only the
  // scopes saved automatically, and version 3 added the second word of an identifier.
  const Case cases[] = {{1, false, 2, true}, {2, true, 2, true},  {3, false, 2, true},  {3, true, 0, false},
                        {4, true, 0, true},  {4, false, 2, true}, {0, false, 2, false}, {5, false, 2, false}};
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "version " << test.version << (test.otherOrder ? ", other order" : ""));
    QORBrpStream reader(HandWrittenGraph(test.version, test.otherOrder).Bytes(test.importedKey));
    QORBrpGraph graph;
    // Versions 0 and 5 lie just outside the range that is read, 1 to 4. The version 3 file with a
    // 0 for the bridge's scope is refused as a whole, not read without its bridge.
    ASSERT_EQ(graph.Load(reader), test.reads ? S_OK : E_FAIL);
    if (!test.reads) {
      EXPECT_EQ(graph.GetNbScopes(), 0);
      EXPECT_TRUE(graph.GetSettings().followDomains) << "a refused file sets nothing";
      continue;
    }
    EXPECT_FALSE(graph.GetSettings().followDomains);
    // An identifier of one word does not equal one of two words, so the search has to use the
    // format that the file's version stores.
    const QORGnIdentifier first = test.version >= 3 ? QORGnIdentifier(7u, 9u) : QORGnIdentifier(7u);
    const QORGnIdentifier second = test.version >= 3 ? QORGnIdentifier(8u, 9u) : QORGnIdentifier(8u);
    QORBrpScope* scope = graph.FindPassiveOrActiveScope(first);
    ASSERT_NE(scope, nullptr);
    ASSERT_NE(graph.FindPassiveOrActiveScope(second), nullptr);
    // Version 1 has no byte for this, so the second scope counts as saved automatically. From
    // version 2 on the byte is there and its 0 makes the scope private.
    EXPECT_EQ(graph.FindPassiveOrActiveScope(second)->IsToBeSaved(), test.version < 2);
    ASSERT_NE(scope->GetTheGNNode(1), nullptr);
    EXPECT_EQ(scope->GetTheGNNode(1)->GetLabel(), QORString("A"));
    QORBrpBridge* bridge = graph.GetBridge(scope);
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->GetImportedScope(), test.importedKey ? graph.FindScopeByKey(test.importedKey) : nullptr);
    EXPECT_EQ(graph.CreateScope(3u)->GetKey(), 3u) << "keys go on from the file's last scope key";
  }
}

TEST(GraphColourPropagation, KeepsItsBreakAndBreakModeAsGraphData) {
  auto graph = QORMake<QORBrpGraph>();
  // Starts at a value that no mode here uses, to show that the failing call writes -1 into it
  // rather than leaving it alone.
  int mode = 5;
  EXPECT_EQ(graph->GetHYXToJNWBreakPropagMode(mode), E_INVALIDARG);
  EXPECT_EQ(mode, -1);
  EXPECT_EQ(graph->IsHYXToJNWPropagBroken(), 0);
  graph->BreakHYXToJNWPropag();
  graph->SetHYXToJNWBreakPropagMode(1);
  EXPECT_EQ(graph->IsHYXToJNWPropagBroken(), 1);
  ASSERT_EQ(graph->GetHYXToJNWBreakPropagMode(mode), S_OK);
  EXPECT_EQ(mode, 1);
  // A stored -1 differs from no mode at all: the value read is the same, but the call now answers
  // S_OK instead of E_INVALIDARG.
  graph->SetHYXToJNWBreakPropagMode(-1);
  ASSERT_EQ(graph->GetHYXToJNWBreakPropagMode(mode), S_OK);
  EXPECT_EQ(mode, -1);
  graph->RemoveBreakHYXToJNWPropag();
  EXPECT_EQ(graph->IsHYXToJNWPropagBroken(), 0);
}

TEST(BrpGraph, ANodeListsAsAttributesOnlyItsKnowledgeDataAndByTheirOwnNames) {
  QORBrpGraph graph;
  QORBrpScope* scope = graph.CreateScope(1u);
  QORBrpObject* node = scope->CreateNode();
  QORBrpObject* son = scope->CreateNode();
  const auto bytes = [](const std::string& text) { return _SEQUENCE_octet(text.begin(), text.end()); };
  // Data whose key starts with KNQ is listed, under what follows the prefix: KNQMaterial gives
  // Material. The key that is the prefix alone has no name left to list, and the colour and the
  // virtual father lie in the same node data under keys of other kinds.
  ASSERT_EQ(node->PutData(bytes("KNQMaterial"), bytes("steel")), S_OK);
  ASSERT_EQ(node->PutData(bytes("KNQ"), bytes("nameless")), S_OK);
  ASSERT_EQ(node->PutData(QORBrpVisuAttributeOnNode::NodeDataKey(), bytes("colour")), S_OK);
  ASSERT_EQ(son->VirtualFatherOf(QORListPtrQORBrpObject{node}), S_OK);  // kept in the node's data

  const QORListValQORUnicodeString names = node->GetAttributeList();
  ASSERT_EQ(names.Size(), 1);
  EXPECT_EQ(names[1], QORUnicodeString(L"Material"));
  EXPECT_TRUE(scope->HasKNQ());
}

TEST(BrpScope, AnswersOneForAttributesAndTwoForColoursOnItsNodes) {
  QORBrpGraph graph;
  QORBrpScope* attributed = graph.CreateScope(1u);
  QORBrpScope* coloured = graph.CreateScope(2u);
  const auto bytes = [](const std::string& text) { return _SEQUENCE_octet(text.begin(), text.end()); };
  ASSERT_EQ(attributed->CreateNode()->PutData(bytes("KNQMaterial"), bytes("steel")), S_OK);
  ASSERT_EQ(coloured->CreateNode()->PutData(QORBrpVisuAttributeOnNode::NodeDataKey(), bytes("colour")), S_OK);
  // The two methods answer different values, 1 and 2, with 0 for nothing found, so a comparison
  // with 1 would miss the colours.
  EXPECT_EQ(attributed->HasKNQ(), 1);
  EXPECT_EQ(attributed->HasVisualProperty(), 0);
  EXPECT_EQ(coloured->HasKNQ(), 0);
  EXPECT_EQ(coloured->HasVisualProperty(), 2);
}

// Enough nodes that both look-up tables of the scope grow several times, with pairs of nodes that share an
// object, and look-ups made between the changes.
TEST(BrpScope, FindsEachOfManyNodesByPositionAndByObjectThroughItsChanges) {
  constexpr int kNodes = 3000;
  ObjectTable cells;
  QORBrpGraph graph;
  QORBrpScope* made = graph.CreateScope(20u);
  std::vector<QORBrpObject*> nodes;
  std::vector<QORBaseUnknown_var> own, shared;
  for (int index = 0; index < kNodes; ++index) {
    // Nodes 0 and 1 share the first object, nodes 2 and 3 the second, and so on: node 7 has
    // shared[3]. Every node has an object of its own besides.
    if (index % 2 == 0) shared.push_back(cells.Make());
    own.push_back(cells.Make());
    nodes.push_back(made->CreateNode());
    made->AssociateNode(nodes.back(), own.back());
    made->AssociateNode(nodes.back(), shared.back());
  }
  const auto nodesOf = [](const QORBrpScope* scope, const QORBaseUnknown_var& object) {
    QORListPtrQORBrpObject found;
    const int count = scope->FindNodesAssociatedToObject(object, found);
    EXPECT_EQ(count, found.Size());
    return std::vector<QORBrpObject*>(found.begin(), found.end());
  };
  // Expects the scope to list nodes[first] up to nodes[last - 1] in that order. Positions count
  // from 1, so with first at 1, nodes[5] must be at position 5. A shared object is checked where
  // both nodes of its pair lie in the range.
  const auto expectListsFrom = [&](const QORBrpScope* scope, int first, int last) {
    for (int index = first; index < last; ++index) {
      const int pair = index - index % 2;
      ASSERT_EQ(scope->LocateMyNode(nodes[index]), index - first + 1) << index;
      ASSERT_EQ(nodesOf(scope, own[index]), std::vector<QORBrpObject*>{nodes[index]}) << index;
      if (index % 2 == 0 && pair + 1 < last && pair >= first) {
        ASSERT_EQ(nodesOf(scope, shared[pair / 2]), (std::vector<QORBrpObject*>{nodes[pair], nodes[pair + 1]}));
      }
    }
  };

  QORBrpScope* scope = graph.CreateScope(21u);
  for (int index = 0; index < kNodes / 2; ++index) ASSERT_EQ(scope->AddToScope(nodes[index]), 1);
  EXPECT_EQ(scope->AddToScope(nodes[7]), 0);
  EXPECT_FALSE(scope->Holds(nodes[kNodes / 2]));
  // Positions count from 1, which leaves 0 free to say that the scope does not list the node.
  EXPECT_EQ(scope->LocateMyNode(nodes[kNodes - 1]), 0);
  expectListsFrom(scope, 0, kNodes / 2);

  // Added once the table of objects is built, and after it.
  for (int index = kNodes / 2; index < kNodes; ++index) scope->AddToScope(nodes[index]);
  const auto late = cells.Make();
  // The object is given through one scope, but both scopes list the node, so the look-ups of both
  // have to find it.
  scope->AssociateNode(nodes[kNodes - 1], late);
  EXPECT_EQ(nodesOf(scope, late), std::vector<QORBrpObject*>{nodes[kNodes - 1]});
  EXPECT_EQ(nodesOf(made, late), std::vector<QORBrpObject*>{nodes[kNodes - 1]});
  EXPECT_TRUE(nodesOf(scope, cells.Make()).empty());
  expectListsFrom(scope, 0, kNodes);

  // Taking the first node off moves every other one up, and its objects lose it.
  ASSERT_EQ(scope->RemoveFromScope(nodes[0]), 1);
  EXPECT_FALSE(scope->Holds(nodes[0]));
  EXPECT_TRUE(nodesOf(scope, own[0]).empty());
  // Both nodes of the first pair had this object; with the first one taken off, the scope still
  // finds it through the second.
  EXPECT_EQ(nodesOf(scope, shared[0]), std::vector<QORBrpObject*>{nodes[1]});
  expectListsFrom(scope, 1, kNodes);

  // Emptying the two tables must lose nothing: the same positions and objects have to be found
  // from the listed nodes again.
  scope->EmptyBrpAtomTable();
  scope->EmptyShortAtomTable();
  expectListsFrom(scope, 1, kNodes);
  // The node was taken off before, so there is nothing to remove and the answer is 0.
  EXPECT_EQ(scope->RemoveFromScope(nodes[0]), 0);
  EXPECT_EQ(made->RemoveFromScope(nodes[1]), 0);  // its creating scope keeps it
}
