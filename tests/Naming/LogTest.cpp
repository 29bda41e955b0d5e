// The construction logs of the graph: log parts per feature and their trees of nodes, reports stored for a
// log node under its own identifier, the hand-over of such a result to a feature by a partial import, and
// logs saved and read back with the graph.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Naming/QORBrpLog.h"
#include "Host/Naming/QORGNPartialImportOperator.h"
#include "Host/Naming/QORGNStoreReportOperator.h"
#include "Host/Naming/QORProcReportServices.h"
#include "tests/Naming/NamingPart.h"

namespace {

// The 100 x 50 plate, 20 thick, as features 1 and 2. The pad is built from the sketch, so the
// sketch must be declared first.
struct Plate : NamingPart {
  QORBrpScope* sketch = Sketch(1, 0, 0, 100, 50);
  QORBrpScope* pad = Pad(2, sketch, 20);
};

/// Names each operand by the live scope of the feature or log node it stands for.
class AssociatedScopeOperator : public QORGNStoreReportOperator {
 protected:
  // The operand's object is looked up in the operator's own graph, so a feature and a log node are
  // handled alike. A failure here makes the operator's Run fail, which StoreCut provokes once on
  // purpose.
  HRESULT CreateNamingStructure(QORGNOperand* operand, std::unique_ptr<QORReportNamingStructure>& structure,
                                int& keyUsed) override {
    QORBaseUnknown_var object;
    QORBrpGraph* graph = nullptr;
    if (FAILED(operand->GetAssociatedObject(object)) || FAILED(GetGraph(graph))) return E_FAIL;
    // Null when the object has no live scope, as for the owner before StoreCut gives it one.
    QORBrpScope* scope = graph->FindScope(As<QORIGnAssociatedObject>(object));
    if (!scope) return E_FAIL;
    structure = std::make_unique<QORReportNamingStructure>(scope, 0);
    keyUsed = 0;
    return S_OK;
  }
};

/// A log node and the feature whose construction it logs.
struct LoggedPlate : Plate {
  QORHandle<QORFeatCont> container = QORMake<QORFeatCont>("QORFeatCont");
  QORSpecObject_var owner = container->CreateFeature(QORLateType::Intern("QORSpecObject"), 30);
  QORBrpLogManager* manager = nullptr;
  QORBrpLog* part = nullptr;
  QORBrpLog* cut = nullptr;

  LoggedPlate() {
    graph->GetOrCreateLogManager(manager);
    // The part carries the owner's number, 30, which is what ties the log to that feature. The
    // part and its child "Cut" are filled in through the last argument of each call.
    manager->CreateLogPart(30, part);
    part->CreateChildLog("Cut", 1, cut);
  }
  ~LoggedPlate() { container->Close(); }

  /// Stores, for the log node, the pad cut by a box as the logged operation.
  QORBrpScope* StoreCut(QORBrpLog* log) {
    // The box spans x 40 to 60, y 20 to 30 and z 10 to 30, so it leaves a pocket 10 deep, open at
    // the top, and no side of the plate is touched. Feature 29 only supplies the body and the
    // journal, and its scope is deleted at the end.
    QORBrpScope* reference = Cut(29, pad, 40, 20, 10, 60, 30, 30);
    QORRZLJournalList journal(configuration.Get());
    // Cut's journal belonged to a report local to that call, so it is worked out again from the
    // scopes, from the parents of the cut to its result.
    EXPECT_EQ(QORProcReportServices::ComputeOldJournal(reference->GetListScopesParents(), reference,
                                                       configuration.Get(), &journal, QORBrpScope::Cells),
              S_OK);
    AssociatedScopeOperator op;
    EXPECT_EQ(op.SetGraph(graph), S_OK);
    EXPECT_EQ(op.SetLog(QORBaseUnknown_var(log)), S_OK);
    EXPECT_EQ(op.SetBody(reference->GetAssociatedObject(1)), S_OK);
    EXPECT_EQ(op.SetSoftwareConfiguration(configuration.Get()), S_OK);
    EXPECT_EQ(op.SetJournal(&journal), S_OK);
    QORGNOperand* operand = nullptr;
    EXPECT_EQ(op.AddOperand(operand), S_OK);
    EXPECT_EQ(operand->SetAssociatedObject(owner), S_OK);
    // The owner has no scope yet, so CreateNamingStructure finds none and the run fails. The same
    // operator is then run again once scope 30 exists.
    EXPECT_EQ(op.Run(), E_FAIL) << "the feature has no scope of its own";
    EXPECT_EQ(operand->SetAssociatedObject(owner), S_OK);
    // The owner's own result is given the pad's body and all of the pad's nodes, so the stored cut
    // can take scope 30 as its input.
    QORBrpScope* padOfOwner = graph->CreateScope(30u);
    padOfOwner->SetAssociatedObject(pad->GetAssociatedObject(1));
    for (QORBrpObject* node : pad->GetNodes(QORBrpScope::All)) padOfOwner->AddToScope(node);
    EXPECT_EQ(op.Run(), S_OK);
    // Deleted only after the run, which uses the body and the journal obtained from it.
    graph->DeleteScope(reference);
    return op.GetResultScope();
  }
};

}  // namespace

TEST(BrpLog, ATreeOfNodesUnderOnePartPerFeature) {
  QORBrpGraph graph;
  // Asking for the manager does not create it. The other call does so once and then returns the
  // same one.
  EXPECT_EQ(graph.GetLogManager(), nullptr);
  QORBrpLogManager* manager = nullptr;
  ASSERT_EQ(graph.GetOrCreateLogManager(manager), S_OK);
  QORBrpLogManager* again = nullptr;
  graph.GetOrCreateLogManager(again);
  EXPECT_EQ(again, manager);

  QORBrpLog* part = nullptr;
  // A part that does not exist is no error: the call succeeds and gives null, so callers must test
  // the pointer as well. Feature number 0 is refused when creating.
  EXPECT_EQ(manager->GetLogPart(7, part), S_OK);
  EXPECT_EQ(part, nullptr);
  EXPECT_EQ(manager->CreateLogPart(0, part), E_INVALIDARG);
  ASSERT_EQ(manager->CreateLogPart(7, part), S_OK);
  QORBrpLog* second = nullptr;
  EXPECT_EQ(manager->CreateLogPart(7, second), E_FAIL) << "one part a feature";

  QORBrpLog *a = nullptr, *b = nullptr, *a2 = nullptr, *deep = nullptr, *clash = nullptr;
  ASSERT_EQ(part->CreateChildLog("A", 1, a), S_OK);
  ASSERT_EQ(part->CreateChildLog("B", 1, b), S_OK);
  // A child is identified by its key and number together, so "A" 1 and "A" 2 live side by side,
  // while a second "A" 1 fails and leaves the pointer null.
  ASSERT_EQ(part->CreateChildLog("A", 2, a2), S_OK);
  ASSERT_EQ(a->CreateChildLog("Deep", 1, deep), S_OK);
  EXPECT_EQ(part->CreateChildLog("A", 1, clash), E_FAIL);
  EXPECT_EQ(clash, nullptr);

  int state = -1;
  unsigned int count = 9;
  // Each row differs from the one before, and the first from the starting -1 and 9, so a value
  // left unwritten would be noticed. A key without children, "C", is still a success.
  const struct {
    const char* key;
    int state;
    unsigned int count;
  } infos[] = {{"A", QORBrpLog::SeveralChildren, 2}, {"B", QORBrpLog::OneChild, 1}, {"C", QORBrpLog::NoChild, 0}};
  for (const auto& info : infos) {
    ASSERT_EQ(part->GetKeyInfos(info.key, state, count), S_OK);
    EXPECT_EQ(state, info.state) << info.key;
    EXPECT_EQ(count, info.count) << info.key;
  }
  QORBrpLog* found = nullptr;
  EXPECT_EQ(part->GetChildLog("A", 2, found), S_OK);
  EXPECT_EQ(found, a2);
  // The pointer still holds the second "A" from the search above, so this also shows that a failed
  // search resets it to null.
  EXPECT_EQ(part->GetChildLog("A", 3, found), S_OK);
  EXPECT_EQ(found, nullptr);
  QORBrpLog* parent = nullptr;
  deep->GetParentLog(parent);
  EXPECT_EQ(parent, a);
  part->GetParentLog(parent);
  EXPECT_EQ(parent, nullptr);

  QORListPtrQORBrpLog direct, all;
  part->GetChildrenLogs(direct, 1);
  // With 1 only the direct children are listed, with 0 the whole tree below: three against four,
  // as "Deep" hangs under the first "A". It comes second, right after its parent.
  part->GetChildrenLogs(all, 0);
  EXPECT_EQ(direct.Size(), 3);
  ASSERT_EQ(all.Size(), 4);
  EXPECT_EQ(all[2], deep) << "each node before its children";

  QORGnIdentifier identifier;
  ASSERT_EQ(deep->GetGNIdentifier(identifier), S_OK);
  std::uint32_t feature = 0, number = 0;
  // A log node's identifier is a pair: the feature of its part, here 7, and a number. The manager
  // and the graph both find the node by it.
  ASSERT_EQ(identifier.GetULong32X2(feature, number), S_OK);
  EXPECT_EQ(feature, 7u);
  EXPECT_EQ(manager->FindLog(identifier), deep);
  EXPECT_EQ(graph.FindAssociatedObject(identifier), QORIGnAssociatedObject_var(deep));
}

TEST(BrpLog, AReportStoredForALogNodeIsItsOwnAndGoesWithTheNode) {
  LoggedPlate plate;
  QORBrpScope* stored = plate.StoreCut(plate.cut);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->GetIdentifier().GetFormat(), 3u);
  // This number is 30 for the feature's own scope too, so it cannot tell the two apart. Lookup by
  // the log node finds the stored scope, and lookup by plain 30 finds the feature's.
  EXPECT_EQ(stored->GetIdentifier().GetULong32(), 30u);
  EXPECT_EQ(plate.graph->FindScope(QORIGnAssociatedObject_var(plate.cut)), stored);
  EXPECT_EQ(stored->GetSpecObject(), QORIGnAssociatedObject_var(plate.cut));
  EXPECT_NE(plate.graph->FindScope(30u), stored) << "the feature's own scope is told from its log's";
  EXPECT_EQ(stored->GetListScopesParents()[1], plate.graph->FindScope(30u));
  // The point is on the side at x = 0, which the pocket from x 40 to 60 does not reach, so the
  // pad's face survives as exactly one cell.
  auto side = plate.Select(plate.pad, QORReportSelect::RelimitedFace, 2, 0, 25, 10);
  EXPECT_EQ(side->GetBrep(stored)->Size(), 1) << "what the pad made is found through the logged cut";

  const QORBrpLog_var held(plate.cut);  // a removed node lives on while someone holds it
  // Removing the node deletes the scope stored for it and detaches the node from the graph. From
  // here on neither leads to the other, and a second removal finds nothing.
  ASSERT_EQ(plate.part->RemoveChildLog("Cut", 1), S_OK);
  EXPECT_TRUE(stored->IsDeleted());
  EXPECT_EQ(held->GetGraph(), nullptr);
  EXPECT_EQ(plate.graph->FindScope(QORIGnAssociatedObject_var(held)), nullptr);
  EXPECT_EQ(stored->GetSpecObject(), QORIGnAssociatedObject_var());
  EXPECT_EQ(plate.part->RemoveChildLog("Cut", 1), E_FAIL);
}

TEST(BrpLog, APartialImportHandsTheLoggedResultToTheFeatureWithoutItsLogs) {
  LoggedPlate plate;
  QORBrpScope* stored = plate.StoreCut(plate.cut);
  // Taken before the import, which puts a new scope in place of this one under number 30.
  QORBrpScope* ownPad = plate.graph->FindScope(30u);
  const auto target = As<QORIGnAssociatedObject>(plate.owner);
  ASSERT_TRUE(target);

  QORGNPartialImportOperator refused;
  EXPECT_EQ(refused.InitPartialImportOperator(QORIGnAssociatedObject_var(plate.cut), target, plate.graph, 1),
            E_INVALIDARG);
  // An operator whose initialisation was refused does not run.
  EXPECT_EQ(refused.RunPartialImportOperator(), E_FAIL);

  QORGNPartialImportOperator import;
  ASSERT_EQ(import.InitPartialImportOperator(QORIGnAssociatedObject_var(plate.cut), target, plate.graph, 0), S_OK);
  // The stored scope's parent is the feature's old scope. With the log node filtered out, the
  // result takes that old scope as its own direct parent.
  ASSERT_EQ(import.SetListOfFilteringInputs({QORIGnAssociatedObject_var(plate.cut)}), S_OK);
  ASSERT_EQ(import.RunPartialImportOperator(), S_OK);
  QORBrpScope* result = import.GetResultScope();
  EXPECT_EQ(plate.graph->FindScope(30u), result);
  EXPECT_TRUE(ownPad->IsDeleted()) << "the feature has one result";
  EXPECT_EQ(result->GetAssociatedObject(1), stored->GetAssociatedObject(1));
  EXPECT_EQ(result->GetNbNodes(QORBrpScope::All), stored->GetNbNodes(QORBrpScope::All));
  ASSERT_EQ(result->GetListScopesParents().Size(), 1);
  // The parent is already deleted but stays in the list, so a parent is not necessarily a live
  // scope.
  EXPECT_EQ(result->GetListScopesParents()[1], ownPad) << "the log's scope is seen through";
  EXPECT_EQ(result->GetSpecObject(), QORIGnAssociatedObject_var()) << "no document holds the feature";
}

TEST(BrpLog, LogsAndTheirScopesAreSavedAndReadBack) {
  LoggedPlate plate;
  QORBrpScope* stored = plate.StoreCut(plate.cut);
  QORBrpLog* other = nullptr;
  // A part without children and a node nested under "Cut" make the saved tree uneven, so that both
  // an empty part and a deeper level have to come back.
  plate.manager->CreateLogPart(31, other);
  QORBrpLog* child = nullptr;
  plate.cut->CreateChildLog("Inner", 4, child);

  QORBrpStream written;
  plate.graph->Save(written);
  QORBrpGraph read;
  QORBrpStream reader(written.Bytes());
  ASSERT_EQ(read.Load(reader), S_OK);

  QORBrpLogManager* manager = read.GetLogManager();
  ASSERT_NE(manager, nullptr);
  QORBrpLog *part = nullptr, *cut = nullptr, *inner = nullptr, *readOther = nullptr;
  ASSERT_EQ(manager->GetLogPart(30, part), S_OK);
  // GetLogPart succeeds for a missing part too, so the pointer is what proves that it was read.
  ASSERT_NE(part, nullptr);
  ASSERT_EQ(part->GetChildLog("Cut", 1, cut), S_OK);
  ASSERT_NE(cut, nullptr);
  ASSERT_EQ(cut->GetChildLog("Inner", 4, inner), S_OK);
  EXPECT_NE(inner, nullptr);
  manager->GetLogPart(31, readOther);
  EXPECT_NE(readOther, nullptr);
  EXPECT_EQ(cut->GetNumber(), plate.cut->GetNumber());

  // The scope is looked up through the node just read, which shows that the link between the two
  // was restored and not only each by itself.
  QORBrpScope* readStored = read.FindScope(QORIGnAssociatedObject_var(cut));
  ASSERT_NE(readStored, nullptr);
  EXPECT_EQ(readStored->GetKey(), stored->GetKey());
  EXPECT_EQ(readStored->GetNbNodes(QORBrpScope::All), stored->GetNbNodes(QORBrpScope::All));
  QORBrpLog* next = nullptr;
  ASSERT_EQ(part->CreateChildLog("Next", 1, next), S_OK);
  // The number is part of a node's identifier, so counting afresh after a load could give two
  // nodes of one feature the same identifier. "Inner" was the last node created before the save.
  EXPECT_GT(next->GetNumber(), child->GetNumber()) << "numbers go on above those read";

  // Damage in the log block empties the graph.
  std::vector<unsigned char> bytes = written.Bytes();
  // Only the last three bytes are missing, yet the load must leave neither scopes nor a log
  // manager: a graph is read whole or left empty.
  bytes.resize(bytes.size() - 3);
  QORBrpStream damaged(bytes);
  QORBrpGraph broken;
  EXPECT_EQ(broken.Load(damaged), E_FAIL);
  EXPECT_EQ(broken.GetNbScopes(), 0);
  EXPECT_EQ(broken.GetLogManager(), nullptr);
}
