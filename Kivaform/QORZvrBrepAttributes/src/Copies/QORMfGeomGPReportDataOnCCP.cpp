// The graphic-property data of a copy-paste or an associative import: what must follow from the copied scope
// to the copy's, with which priority, and its transfer node by node.

#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportDataOnCCP.h"

#include <memory>
#include <new>

#include "Host/Documents/QORGnVersionManagement.h"
#include "Host/Naming/QORBrpBucketTable.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpScopeSorter.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrApplicativeAttributes.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/src/QORZvrAttributeManager.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrNodesSearchOptimizator.h"

namespace {

// Carries colours and applicative attributes from the nodes of a source scope to the corresponding
// nodes of its copy. One entry point starts from an imported feature, resolves its source and
// clears the copy first; the other starts from the two scopes of a copy-paste. Both end in
// SynchronizeGPsAndAttributes, which asks what is needed and runs the colour branch before the
// attribute branch. Colours go through the colour-on-context service or are recorded and then
// written node by node, while attributes are read per face and then written per node. Both node
// transfers keep a table of served copies, so the first source node to reach a copy decides what
// it gets.
constexpr const char* kTrace = "TRACES_ZVR_GP_EXPORT";
constexpr const char* kColorOnContextServices = "ZvrColorOnContextServices";
/// The priority of colours synchronised on sub-elements only.
constexpr int kSubElementsPriority = 60;
/// The legacy colours of the source are recorded as for a copy.
constexpr int kRecordMode = 2;

// Mode 1 asks for colours, 2 for attributes and 3 for both; with another value, such as 0, both
// tests are false and the synchronisation ends in S_OK without writing.
bool WantsColours(int mode) { return mode == 1 || mode == 3; }
bool WantsAttributes(int mode) { return mode == 2 || mode == 3; }

/// The units digit of the scope-sorter switch, read once.
int ScopeSorterDigit() {
  // The static keeps the first answer for the life of the process, so a later change of the switch
  // has no effect. A switch of 21 gives 1 and turns the sorter on, 20 gives 0 and leaves it off.
  static const int digit = QORMfBRepFLAGS::ZVR_ACTIVE_SCOPESORTER_ISSYNCHRO() % 10;
  return digit;
}

/// The copy nodes already written in one transfer, by key.
class ServedNodes {
 public:
  explicit ServedNodes(int expected) : table_(2 * expected) {}
  bool Has(const QORBrpObject* node) const {
    int answer = 0;
    // What Find returns decides; the stored value read into answer is not looked at, since Mark
    // puts 1 for whatever node it is given.
    return table_.Find(node->GetKey(), answer);
  }
  void Mark(const QORBrpObject* node) { table_.Put(node->GetKey(), 1); }

 private:
  QORBrpBucketTable table_;
};

/// The copy nodes of a source node; false when the search failed or raised.
bool CorrespondingNodes(QORZvrNodesSearchOptimizator& search, QORBrpObject* node, const QORBaseUnknown_var& access,
                        QORListPtrQORBrpObject& found, HRESULT& raised) {
  // Lets the caller tell two failures apart: a search that returns a failure leaves S_OK here, one
  // that throws sets E_FAIL. TransferGPOnNodes turns them into breadcrumbs 600 and 700.
  raised = S_OK;
  try {
    return SUCCEEDED(search.FindCorrespNodesInCopyGlobale(node, found, access, 0));
  } catch (const QORThrown& error) {
    error.Flush();
    raised = E_FAIL;
    return false;
  }
}

}  // namespace

// Walks from the import to the feature selected in the source product, then to that feature's
// result, whose scope is the one read. The steps depend on one another, so the first that yields
// nothing ends the call with its own breadcrumb.
HRESULT QORMfGeomGPReportDataOnCCP::SynchroAttributes(const QORBaseUnknown_var& target, int mode, int priority,
                                                      int detect) {
  constexpr QORTrail trail{"QORMfGeomGPReportDataOnCCP::SynchroAttributes"};
  QORISpecObject_var import;
  // Exactly 1 counts as found; another return value is refused even if a feature came back.
  if (QORMfImportServices::GetImportedFeature(target, import) != 1 || !import) return trail.Fail(100);
  const auto link = As<QORIMechanicalImportInternal>(import);
  if (!link) return trail.Fail(200);
  QORISpecObject_var source = link->GetSelectedFeatureInSourceProduct();
  if (!source) return trail.Fail(300);
  // An element of a sketch has no result of its own: its sketch stands for it.
  if (const auto element = As<QORISketchElement>(source)) {
    const QORISketch_var sketch = element->GetSketch();
    source = sketch ? As<QORISpecObject>(sketch) : QORISpecObject_var();
    if (!source) return trail.Fail(400);
  }
  // From here two objects stand for the source: the result supplies scope, faces and colours,
  // while the feature itself is passed on as master and serves to recognise a sketch.
  const QORISpecObject_var result = QORMfProceduralServices::GetFeatResultOutConsideringDeactivatedFeature(source, 0);
  if (!result) return trail.Fail(500);
  QORBrpScope* sourceScope = QORMfGNServices::GetScope(result, nullptr, 0);
  if (!sourceScope) return trail.Fail(600);
  QORBrpScope* targetScope = QORMfGNServices::GetScope(import, nullptr, 0);
  if (!targetScope) return trail.Fail(700);
  // Clearing comes before the check of what is needed, so a property that the source no longer has
  // disappears from the copy even when there is nothing to transfer. It also means that a later
  // failure leaves the copy without its former properties.
  if (FAILED(ClearTargetScope(QORBaseUnknown_var(import), targetScope))) return trail.Fail(800);
  if (FAILED(SynchronizeGPsAndAttributes(QORBaseUnknown_var(source), QORBaseUnknown_var(result),
                                         QORBaseUnknown_var(import), sourceScope, targetScope, mode, priority, detect)))
    return trail.Fail(900);
  return S_OK;
}

// Removes named attributes and colours whatever the synchronisation mode. A scope without nodes is
// a failure here, unlike in the transfers, where an empty source scope is a success.
HRESULT QORMfGeomGPReportDataOnCCP::ClearTargetScope(const QORBaseUnknown_var& target, QORBrpScope* scope) {
  const QORListPtrQORBrpObject nodes = scope->GetNodes(QORBrpScope::All);
  if (nodes.IsEmpty()) return E_FAIL;
  const bool onNodes = QORZvrColorOnNodeServices::COLORS_ON_NODES(As<QORISpecObject>(target)) != 0;
  for (QORBrpObject* node : nodes) {
    if (!node) continue;
    for (const QORUnicodeString& name : node->GetAttributeList())
      if (!name.IsEmpty()) node->RemoveData(KnqKey(name));
    if (!onNodes) node->RemoveData(QORBrpVisuAttributeOnNode::NodeDataKey());
  }
  // When colours live on nodes, the loop above leaves them alone and the service resets them for
  // the whole feature in one call.
  if (onNodes) {
    const auto service = QORCreateInstance<QORIZvrColorOnContextServices>(kColorOnContextServices);
    if (!service || FAILED(service->ResetBufferedGPOnFeatureNodes(target, QORVPAllPropertyType))) return E_FAIL;
  }
  return S_OK;
}

HRESULT QORMfGeomGPReportDataOnCCP::SynchroAttributesOnCopyPaste(QORBrpScope* source, QORBrpScope* target, int mode,
                                                                 int priority, int detect) {
  constexpr QORTrail trail{"QORMfGeomGPReportDataOnCCP::SynchroAttributesOnCopyPaste"};
  ZvrTraceObject::Trace(kTrace, "%s", "QORMfGeomGPReportDataOnCCP::SynchroAttributesOnCopyPaste");
  // A null scope is not passed to FindFeature; it ends in the same breadcrumb as a scope whose
  // feature is not found.
  const QORBaseUnknown_var sourceFeature = source ? QORMfBRepServices::FindFeature(source, 0) : QORBaseUnknown_var();
  if (!sourceFeature) return trail.Fail(200);
  const QORBaseUnknown_var targetFeature = target ? QORMfBRepServices::FindFeature(target, 0) : QORBaseUnknown_var();
  if (!targetFeature) return trail.Fail(300);
  // The master is used for the sketch test alone; the colours and attributes are still read from
  // the feature that owns the source scope.
  const QORISpecObject_var master = QORZvrMasterOf(As<QORISpecObject>(sourceFeature));
  if (!master) return trail.Fail(400);
  if (FAILED(SynchronizeGPsAndAttributes(QORBaseUnknown_var(master), sourceFeature, targetFeature, source, target, mode,
                                         priority, detect)))
    return trail.Fail(500);
  return S_OK;
}

// Common end of both entry points. Colours go first, and their failure returns before attributes
// are tried, so a caller that gets a failure may find neither, or just part, of the properties on
// the copy.
HRESULT QORMfGeomGPReportDataOnCCP::SynchronizeGPsAndAttributes(const QORBaseUnknown_var& sourceMaster,
                                                                const QORBaseUnknown_var& source,
                                                                const QORBaseUnknown_var& target,
                                                                QORBrpScope* sourceScope, QORBrpScope* targetScope,
                                                                int mode, int priority, int detect) {
  constexpr QORTrail trail{"QORMfGeomGPReportDataOnCCP::SynchronizeGPsAndAttributes"};
  if (!source) return trail.Fail(100);
  if (!target) return trail.Fail(200);
  if (!sourceScope) return trail.Fail(300);
  if (!targetScope) return trail.Fail(400);
  // While documents are saved for a release that keeps colours per face, the graph's own order of scopes
  // decides what is synchronised.
  QORBrpScopeSorter* sorter = nullptr;
  if (ScopeSorterDigit() > 0 && QORGnVersionManagement::IsQorback()) {
    QORBrpGraph* graph = sourceScope->GetGraph();
    if (!graph) return trail.Fail(500);
    sorter = graph->GetOrCreateCacheScopeSorter(0);
  }
  int needColours = 0, needAttributes = 0;
  if (FAILED(QORZvrBRepAttributeServices::IsSynchronizationNecessary(sourceScope, mode, needColours, needAttributes, 0,
                                                                     nullptr, sorter)))
    return trail.Fail(600);
  // Colours are left out for a sketch, which is no failure: the attribute branch below still runs.
  // The order of the tests matters, as the detection, which also performs the transfer, must not
  // be called unless the three before it hold.
  if (WantsColours(mode) && !As<QORISketch>(sourceMaster) && needColours &&
      FAILED(DetectPriorityForGPsSynchronisation(source, target, sourceScope, targetScope, priority, detect)))
    return trail.Fail(700);
  if (WantsAttributes(mode) && needAttributes && FAILED(SynchronizeAttributes(source, sourceScope, targetScope)))
    return trail.Fail(800);
  return S_OK;
}

// Settles the priority and then transfers the colours, by the service or by the record table. It
// leaves breadcrumbs under two names: a refused detection notes its own code first, then 100 for
// SynchronizeGPs.
HRESULT QORMfGeomGPReportDataOnCCP::DetectPriorityForGPsSynchronisation(const QORBaseUnknown_var& source,
                                                                        const QORBaseUnknown_var& target,
                                                                        QORBrpScope* sourceScope,
                                                                        QORBrpScope* targetScope, int priority,
                                                                        int detect) {
  constexpr QORTrail trail{"QORMfGeomGPReportDataOnCCP::DetectPriorityForGPsSynchronisation"};
  constexpr QORTrail synchronise{"QORMfGeomGPReportDataOnCCP::SynchronizeGPs"};
  const auto refuse = [&](int code) {
    trail.Leave(code);
    return synchronise.Fail(100);
  };
  // Detection applies just when the caller asks for it and gives no priority; a priority of 40,
  // say, is used as it stands. With detection, a general mode of 1 keeps 0, a general mode of 0
  // with sub-elements at 1 gives 60, and neither at 1 ends in S_OK with nothing transferred.
  if (detect == 1 && priority == 0) {
    if (!target) return refuse(100);
    unsigned char general = 0, onSubElements = 0;
    if (FAILED(QORZvrColorOnNodeServices::GetColorSynchroMode(target, general))) return refuse(200);
    // With a general mode of 1 the second mode is not read, so onSubElements stays 0 and the
    // priority below stays 0 rather than 60.
    if (general != 1 && FAILED(QORZvrColorOnNodeServices::GetColorSynchroModeOnSubElements(target, onSubElements)))
      return refuse(300);
    if (general != 1 && onSubElements != 1) return S_OK;
    priority = onSubElements == 1 ? kSubElementsPriority : 0;
  }
  // The service does the whole transfer in this case, and the record table is not touched.
  if (QORZvrColorOnNodeServices::COLORS_ON_NODES(As<QORISpecObject>(source))) {
    const auto service = QORCreateInstance<QORIZvrColorOnContextServices>(kColorOnContextServices);
    if (!service || FAILED(service->SetGPOnImportedFeatureNodes(QORMfBRepServices::FindFeature(targetScope, 0),
                                                                QORMfBRepServices::FindFeature(sourceScope, 0),
                                                                static_cast<unsigned int>(priority))))
      return synchronise.Fail(500);
    return S_OK;
  }
  // Recording must come before the transfer, which takes its colours from the table and fails if
  // there is none.
  if (FAILED(StoreGPInReportLumo(source, sourceScope, priority, kRecordMode))) return synchronise.Fail(300);
  if (FAILED(TransferGPOnNodes(sourceScope, targetScope))) return synchronise.Fail(400);
  return S_OK;
}

HRESULT QORMfGeomGPReportDataOnCCP::TransferGPOnNodes(QORBrpScope* sourceScope, QORBrpScope* targetScope) {
  constexpr QORTrail trail{"QORMfGeomGPReportDataOnCCP::TransferGPOnNodes"};
  const QORBrpVisuAndEffectHashTable* records = VisuAndEffect();
  if (!sourceScope || !targetScope || !records) return trail.Fail(100);
  const QORListPtrQORBrpObject nodes = sourceScope->GetNodes(QORBrpScope::All);
  if (nodes.IsEmpty()) return S_OK;
  ServedNodes served(nodes.Size());
  QORZvrNodesSearchOptimizator search(sourceScope, targetScope);
  for (QORBrpObject* node : nodes) {
    // A null source node fails the whole colour transfer, whereas the attribute transfer passes
    // over it.
    if (!node) return trail.Fail(400);
    unsigned int packed = 0;
    QORUuid* owner = nullptr;
    unsigned char flag1 = 0, flag2 = 0, flag3 = 0;
    // A node without a record has nothing to pass on. Of what is read, just the packed value goes
    // to the copy; the owner and the flags are not used.
    if (records->GetVisuAndEffect(node->GetKey(), packed, owner, flag1, flag2, flag3) != S_OK) continue;
    QORListPtrQORBrpObject copies;
    HRESULT raised = S_OK;
    if (!CorrespondingNodes(search, node, QORBaseUnknown_var(), copies, raised))
      return trail.Fail(FAILED(raised) ? 700 : 600);
    for (QORBrpObject* copy : copies) {
      // A copy served earlier keeps its colour, and the walk over this node's copies stops there.
      // If copy 7 was served through another node and this one has copies 7 and 8, neither is
      // written from here.
      if (!copy || served.Has(copy)) break;
      served.Mark(copy);
      if (!copy->GetScope()) return trail.Fail(900);
      if (FAILED(WriteGPLumoOnNode(copy, packed))) return trail.Fail(1000);
    }
  }
  return S_OK;
}

// Reads the attributes of the result's faces into arrays parallel to the access list, then hands
// them to TransferKnqAttributes. An empty source scope is a success.
HRESULT QORMfGeomGPReportDataOnCCP::SynchronizeAttributes(const QORBaseUnknown_var& source, QORBrpScope* sourceScope,
                                                          QORBrpScope* targetScope) {
  constexpr QORTrail trail{"QORMfGeomGPReportDataOnCCP::SynchronizeAttributes"};
  if (!sourceScope) return trail.Fail(100);
  if (!targetScope) return trail.Fail(200);
  if (sourceScope->GetNbNodes(QORBrpScope::All) == 0) return S_OK;
  QORListPtrQORBrpObject nodes;
  QORListValQORBaseUnknown_var accesses;
  // Nodes and accesses are matched by position from here on, so neither list may be reordered or
  // filtered alone.
  if (FAILED(GetBRepListFromFeature(source, nodes, accesses))) return trail.Fail(500);
  // A result without cell nodes has no face that could carry an attribute: nothing to copy is no failure, and
  // failing here would fail the whole synchronisation of every copy of such a feature.
  if (nodes.IsEmpty()) return S_OK;
  // One list a face of the result, whatever the number of nodes of the scope given.
  const auto count = static_cast<std::size_t>(accesses.Size());
  // The nothrow form turns a failed allocation of the array into a null pointer, reported as a
  // breadcrumb.
  const std::unique_ptr<QORListValQORUnicodeString[]> names(new (std::nothrow) QORListValQORUnicodeString[count]);
  if (!names) return trail.Fail(300);
  const std::unique_ptr<QORListValQORBaseUnknown_var[]> values(new (std::nothrow) QORListValQORBaseUnknown_var[count]);
  if (!values) return trail.Fail(400);
  // Some faces without attributes give a partial result, which is no failure; none with any is one.
  if (FAILED(QORZvrApplicativeAttributes::GetAttributesOnFaces(accesses, names.get(), values.get())))
    return trail.Fail(800);
  if (FAILED(TransferKnqAttributes(nodes, accesses, sourceScope, targetScope, names.get(), values.get())))
    return trail.Fail(900);
  return S_OK;
}

// Writes the named values of a source node on its copies. Problems with single nodes are passed
// over, and the result tells whether at least one value was written.
HRESULT QORMfGeomGPReportDataOnCCP::TransferKnqAttributes(const QORListPtrQORBrpObject& nodes,
                                                          const QORListValQORBaseUnknown_var& accesses,
                                                          QORBrpScope* sourceScope, QORBrpScope* targetScope,
                                                          const QORListValQORUnicodeString* names,
                                                          const QORListValQORBaseUnknown_var* values) {
  ZvrTraceObject::Trace(kTrace, "%s", "QORMfGeomGPReportDataOnCCP::TransferKnqAttributes : debut");
  if (nodes.IsEmpty() || accesses.IsEmpty() || !sourceScope || !targetScope || !names || !values) return E_FAIL;
  ServedNodes served(nodes.Size());
  QORZvrNodesSearchOptimizator search(sourceScope, targetScope);
  int written = 0;
  for (int index = 1; index <= nodes.Size(); ++index) {
    QORBrpObject* node = nodes[index];
    // The lists count from 1 and the arrays from 0: node 1 goes with names[0] and values[0].
    const QORListValQORUnicodeString& held = names[index - 1];
    const QORListValQORBaseUnknown_var& heldValues = values[index - 1];
    // A name and its value share a position, so lists of different lengths cannot be paired and
    // the node is passed over.
    if (!node || held.IsEmpty() || held.Size() != heldValues.Size()) continue;
    QORListPtrQORBrpObject copies;
    HRESULT raised = S_OK;
    const QORBaseUnknown_var access = index <= accesses.Size() ? accesses[index] : QORBaseUnknown_var();
    // A failed or throwing search costs this node its attributes but does not stop the others, so
    // raised is not examined.
    if (!CorrespondingNodes(search, node, access, copies, raised) || copies.IsEmpty()) continue;
    node->VirtualFatherOf(copies);
    bool skipped = false;
    for (int attribute = 1; attribute <= held.Size() && !skipped; ++attribute) {
      const QORIKnqParm_var value = As<QORIKnqParm>(heldValues[attribute]);
      for (QORBrpObject* copy : copies) {
        // The test is confined to the first attribute because that pass marks the node's own
        // copies. With attributes A and B and copies 7 and 8, writing A marks both; testing again
        // for B would take them for another node's and lose B.
        if (served.Has(copy) && attribute == 1) {
          ZvrTraceObject::Trace(kTrace, "%s", " - SKIPPED CAR DEJA TRAITE");
          // Ends the outer loop too; otherwise the next attribute, which is not tested, would be
          // written over the earlier node's copies.
          skipped = true;
          break;
        }
        // Marked before the write, so a copy counts as served even if writing fails.
        served.Mark(copy);
        if (FAILED(WriteKnqOnNode(copy, held[attribute], value))) continue;
        ++written;
        ZvrTraceObject::Trace(kTrace, "%s%u -> %u : %s",
                              "QORMfGeomGPReportDataOnCCP::TransferKnqAttributes : Transfert du noeud ", node->GetKey(),
                              copy->GetKey(), held[attribute].ConvertToChar().c_str());
      }
    }
  }
  ZvrTraceObject::Trace(kTrace, "%s", "QORMfGeomGPReportDataOnCCP::TransferKnqAttributes : fin");
  // One written value is enough for success; when nothing was written, the caller reports a
  // failure.
  return written > 0 ? S_OK : E_FAIL;
}

HRESULT QORMfGeomGPReportDataOnCCP::WriteKnqOnNode(QORBrpObject* node, const QORUnicodeString& name,
                                                   const QORIKnqParm_var& value) {
  _SEQUENCE_octet stream;
  // Encoding comes before the node is touched, so a value that cannot be encoded leaves the node's
  // data as they were.
  if (FAILED(EncodeKnqParm(value, stream))) return E_FAIL;
  const _SEQUENCE_octet key = KnqKey(name);
  if (SUCCEEDED(node->PutData(key, stream, 0))) return S_OK;
  // A refused write is tried once more after removing what the node holds under the key. If the
  // second attempt fails too, its failure is returned and the former value is gone.
  node->RemoveData(key);
  return node->PutData(key, stream, 0);
}
