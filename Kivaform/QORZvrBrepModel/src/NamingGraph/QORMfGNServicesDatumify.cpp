// Datumification: a feature's result copied into a datum body whose nodes keep the labels, or on a second
// datumification the keys, of the nodes they replace.

#include <algorithm>
#include <string>

#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORPGMTopTools.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpIntIntHTable.h"
#include "Host/Naming/QORProcReport.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Naming/QORReportTopoAccess.h"
#include "Host/Product/QORIWFSFactory.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORString.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrDatumData.h"

namespace {

// Copies a feature's result into a datum body and names the copied topologies. DatumifyResult
// drives the steps: CreateBodyDatum builds a work body on the chosen domains and runs the
// datumiser. Then the image of each cell is found through the journal and paired with a name. On a
// first datumification the names are fresh numbers, one per group of nodes with the same label; on
// a later one they are the keys of the previous datum scope, read before it is deleted.
// QORZvrDatumData owns the intermediate bodies and cleans up whatever was not handed over.
constexpr const char* kSource = "Kivaform/QORZvrBrepModel/src/QORMfGNServicesDatumify";
constexpr QORTrail kDatumifyTrail{"Erreur QORMfGNServices::DatumifyResult"};
constexpr QORTrail kBodyDatumTrail{"Erreur QORMfGNServices::CreateBodyDatum"};
constexpr QORTrail kKeyStorageTrail{"Erreur QORMfGNServices::KeyStorageOfDatum"};
constexpr QORTrail kKeysToCopyTrail{"Erreur QORMfGNServices::SetKeyForNodesToCopy"};
// Domains count from 1, so -1 cannot be taken for an index.
constexpr int kAllDomains = -1;
// Pairs store a negated DimensionValue: 0 to -3 for cells, tens for domains and 1 for anything
// else. -5 equals none of these, so a consumed pair matches no later request.
constexpr int kConsumedPair = -5;

/// The key a node's label gives, read as "%d" reads it (0 when the label starts with no number); false when
/// its number lies beyond `int`.
bool LabelKey(const char* label, int& key) {
  // Set first so that a label without a leading number still gives 0 and counts as readable; "12a"
  // gives 12.
  key = 0;
  return QORReadLeadingInt(label, key) != QORNumberRead::OutOfRange;
}

/// The failure code of a datumification step, after its breadcrumb.
HRESULT Failure(const QORTrail& trail, int code) {
  // The step's own code goes to the breadcrumb only. The returned HRESULT is built here, so it
  // does not tell one step from another.
  trail.Leave(code);
  return QORError::GetReturn(2, nullptr, nullptr, kSource, __LINE__);
}

/// A cell's dimension, or ten times a domain's low dimension; -1 for anything else.
int DimensionValue(const QORBaseUnknown_var& topology) {
  // The factor of ten keeps the two kinds apart: a face gives 2, a domain of low dimension 2 gives
  // 20.
  if (const auto cell = As<QORCell>(topology)) return cell->GetDimension();
  if (const auto domain = As<QORDomain>(topology)) return 10 * domain->GetLowDimension();
  return -1;
}

/// The domain of the datum body that copies a domain of the work body: the one at the same place, since
/// the datumiser copies domains in order; the journal follows cells only.
QORBaseUnknown_var DomainImage(const QORZvrDatumData& data, const QORDomain* domain) {
  // Positions refer to the work body, not to the source. If only domain 3 of the source was asked
  // for, it stands at position 1 of the work body and its image is domain 1 of the datum body.
  // Null comes back when the domain is not in the work body or the datum body has fewer domains.
  if (!data.workBody || !data.resultBody) return {};
  for (int position = 1; position <= data.workBody->GetNbDomains(); ++position)
    if (data.workBody->GetDomain(position) == domain && position <= data.resultBody->GetNbDomains())
      return QORBaseUnknown_var(data.resultBody->GetDomain(position));
  return {};
}

/// The one image of the topology in the datum; null when the journal gives none or several.
QORBaseUnknown_var DatumImage(const QORZvrDatumData& data, const QORBaseUnknown_var& topology) {
  // Domains are settled first, because the journal could not answer for them.
  if (const auto* domain = dynamic_cast<const QORDomain*>(topology.Get())) return DomainImage(data, domain);
  auto* geometry = dynamic_cast<QORGeometry*>(topology.Get());
  if (!geometry || !data.journal) return {};
  QORListPtrQORGeometry lasts;
  data.journal->FindLasts(geometry, lasts, QORRZLJournalRequest::All);
  // No image and several images are alike here: no single topology could take the name, and
  // callers treat null as a failure.
  return lasts.Size() == 1 ? QORBaseUnknown_var(lasts[1]) : QORBaseUnknown_var();
}

/// Whether a cell takes part: every cell when all domains are datumised or the source has one, else only
/// those of the work body.
bool Considered(const QORZvrDatumData& data, const QORBaseUnknown_var& topology, int domain, int domainCount) {
  if (domain == kAllDomains || domainCount == 1) return true;
  if (!data.workBody) return false;
  // Inside this branch `domain` is the topology itself and hides the index of the same name. A
  // domain takes part if it has an image in the datum body.
  if (const auto* domain = dynamic_cast<const QORDomain*>(topology.Get()))
    return static_cast<bool>(DomainImage(data, domain));
  const auto cell = As<QORCell>(topology);
  return cell && data.workBody->ContainsCell(cell.Get());
}

}  // namespace

// Cleans up in an order that matters: the report goes first, the work body is removed if the
// datumiser's status asked for it, and the datumiser is destroyed before the result body it
// produced is removed. A step that fails can therefore just return. After a success DatumifyResult
// has emptied `resultBody`, so the datum keeps its body.
QORZvrDatumData::~QORZvrDatumData() {
  if (report && report->GetCurrentProcReport()) report->DeleteProcReport();
  report = QORIMfProcReport_var();
  if (removeWorkBody && workBody && workBody->GetFactory()) workBody->GetFactory()->Remove(workBody.Get());
  datumiser.reset();
  if (resultBody && resultBody->GetFactory()) resultBody->GetFactory()->Remove(resultBody.Get());
  journal.reset();
}

// Fills `data` step by step; on failure it stays partly filled and its destructor undoes what was
// made. `domainCount` and `graph` are set late, so they mean something only after S_OK.
HRESULT QORMfGNServices::CreateBodyDatum(const QORISpecObject_var& source, const QORISpecObject_var& target, int domain,
                                         QORSoftwareConfiguration* configuration, QORZvrDatumData& data,
                                         int& domainCount, QORBrpGraph*& graph) {
  data.configuration =
      configuration ? QORSoftwareConfiguration_var(configuration) : QORMake<QORSoftwareConfiguration>();
  // The journal comes before the top data, which is given a raw pointer to it.
  data.journal = std::make_unique<QORRZLJournalList>(data.configuration.Get());
  data.topData = std::make_unique<QORTopData>(data.configuration.Get(), data.journal.get());
  if (!source) return Failure(kBodyDatumTrail, 7009);
  if (!target) return Failure(kBodyDatumTrail, 7010);
  QORBrpScope* sourceScope = QORZvlGNServices::GetScope(QORBaseUnknown_var(source), nullptr, 0);
  if (!sourceScope) return Failure(kBodyDatumTrail, 7011);

  data.report = As<QORIMfProcReport>(target);
  if (!data.report) return Failure(kBodyDatumTrail, 7012);
  QORISpecObject_var reported = target;
  data.report->CreateProcReport(data.configuration.Get(), {}, {}, 0, reported);
  const QORProcReport* bloc = data.report->GetCurrentProcReport();
  // A report without a journal is refused before any body is created.
  if (!bloc || !bloc->GetRZLJournal()) return Failure(kBodyDatumTrail, 7013);

  QORGeoFactory* factory = QORMfBRepServices::GetGeoFactory(source);
  if (!As<QORIWFSFactory>(source->GetFeatContainer()) || !factory) return Failure(kBodyDatumTrail, 7014);
  const QORBody_var sourceBody = AssociatedBodyOf(sourceScope);
  if (!sourceBody) return Failure(kBodyDatumTrail, 7018);
  data.workBody = QORPGMTopTools::CreateBodyWithTheSameTypeOf(sourceBody.Get(), factory, 1);
  if (!data.workBody) return Failure(kBodyDatumTrail, 7017);

  domainCount = sourceBody->GetNbDomains();
  // Domains are counted from 1; -1 asks for all of them. Any other index would leave the work body empty.
  if (domainCount == 0 || domainCount < domain || (domain != kAllDomains && domain < 1))
    return Failure(kBodyDatumTrail, 7019);
  // The work body shares the source's domains: the datumiser copies them, the source keeps its own.
  for (int index = 1; index <= domainCount; ++index)
    if (domain == kAllDomains || index == domain) data.workBody->AddDomain(sourceBody->GetDomain(index));
  // The added domains must be completed before the datumiser is created on this body.
  data.workBody->Completed(1, "CreateBodyDatum", data.topData.get());

  data.datumiser = QORPGMCreateBodyDatumiser(factory, data.workBody.Get(), data.topData.get());
  if (!data.datumiser) return Failure(kBodyDatumTrail, 7020);
  data.datumiser->SetTransformation(nullptr);
  try {
    data.datumiser->Run();
  } catch (const QORThrown& thrown) {
    // Only errors of the QORMfError family become the step failure 7021; others travel on, and the
    // destructor of `data` still cleans up.
    if (!thrown->IsAKindOf("QORMfError")) thrown.Rethrow();
    thrown.Flush();
    return Failure(kBodyDatumTrail, 7021);
  }
  data.resultBody = data.datumiser->GetResult();
  // Read while the datumiser still exists; the destructor uses it later to decide whether the work
  // body is removed.
  data.removeWorkBody = static_cast<short>(data.datumiser->GetResultStatus(1));

  const QORIContainer_var brep = QORMfBRepServices::GetBRepContainer(QORBaseUnknown_var(source->GetFeatContainer()));
  if (!brep) return Failure(kBodyDatumTrail, 7015);
  graph = QORMfBRepUtils::GetGraph(brep);
  if (!graph) return Failure(kBodyDatumTrail, 7016);
  return S_OK;
}

// Numbers the groups of cell nodes that share a label and gives each member's image the number of
// its group. With three nodes of which the first two share a label, the names are 1, 1, 2.
// `topologies` and `names` grow together and must stay the same length.
HRESULT QORMfGNServices::CollectFirstDatumTopologies(QORBrpScope* sourceScope, QORZvrDatumData& data, int domain,
                                                     int domainCount, QORBrpGraph* graph,
                                                     QORListValQORBaseUnknown_var& topologies,
                                                     QORListValQORUnicodeString& names,
                                                     std::vector<_SEQUENCE_octet>& keys) {
  const int count = sourceScope->GetNbNodes(QORBrpScope::Cells);
  if (count == 0) return Failure(kDatumifyTrail, 7005);
  std::vector<_SEQUENCE_octet> annotations;
  annotations.reserve(static_cast<std::size_t>(count));
  bool annotated = false;
  std::vector<const QORBrpObject*> done;
  int label = 0;
  for (int position = 1; position <= count; ++position) {
    const QORBrpObject* node = sourceScope->GetNode(position, QORBrpScope::Cells);
    if (!node) return Failure(kDatumifyTrail, 7006);
    // A node already met in an earlier group is passed over, otherwise its group would be numbered
    // twice.
    if (std::find(done.begin(), done.end(), node) != done.end()) continue;
    QORListPtrQORBrpObject group;
    QORReportGNAccess::GetNodesOfSameLabel(node, sourceScope, group);
    // The number is used up even if no member of the group takes part, so the names may have gaps
    // when one domain is datumised.
    const std::string labelText = std::to_string(++label);
    const QORUnicodeString name{std::string_view(labelText)};
    for (const QORBrpObject* member : group) {
      if (!member) continue;
      done.push_back(member);
      const QORBaseUnknown_var topology = member->GetAssociatedObject(1);
      if (!As<QORCell>(topology)) return Failure(kDatumifyTrail, 7007);
      if (!Considered(data, topology, domain, domainCount)) continue;
      // A cell that takes part must have exactly one image; dropping it silently would leave part
      // of the datum unnamed.
      const QORBaseUnknown_var image = DatumImage(data, topology);
      if (!image) return Failure(kDatumifyTrail, 7008);
      topologies.Append(image);
      names.Append(name);
      // Added next to the topology and the name, even when empty, so that the three lists keep the
      // same positions.
      annotations.push_back(member->GetAnnotation());
      annotated = annotated || !member->GetAnnotation().empty();
    }
  }
  if (graph) {
    // The domains are named in the datum body, where its scope finds them again.
    QORListValQORBaseUnknown_var domains;
    if (FAILED(QORReportTopoAccess::GetFollowedDomains(data.resultBody.Get(), domains, graph)))
      return Failure(kDatumifyTrail, 70081);
    for (const QORBaseUnknown_var& followed : domains) {
      if (!As<QORDomain>(followed)) return Failure(kDatumifyTrail, 70082);
      topologies.Append(followed);
      // Domains carry an empty name and follow the cells, so they do not disturb the numbering.
      names.Append(QORUnicodeString());
    }
  }
  if (annotated) {
    keys = std::move(annotations);
    // The followed domains have no annotation; the padding gives each an empty key, so that there
    // is one key per topology. Without any annotation `keys` stays empty, which DatumifyResult
    // tests.
    keys.resize(static_cast<std::size_t>(topologies.Size()));
  }
  return S_OK;
}

// `datum` must already exist; this gives it a new body and scope. Whether it has a scope on entry
// decides between fresh numbers and the reuse of the earlier keys.
HRESULT QORMfGNServices::DatumifyResult(const QORISpecObject_var& source, QORISpecObject_var& datum, int domain,
                                        QORSoftwareConfiguration* configuration) {
  if (!source) return Failure(kDatumifyTrail, 7001);
  if (!datum) return Failure(kDatumifyTrail, 7002);
  QORBrpScope* sourceScope = QORZvlGNServices::GetScope(QORBaseUnknown_var(source), nullptr, 0);
  if (!sourceScope) return Failure(kDatumifyTrail, 7003);
  // Fetched before the new body is built, as this scope holds the keys to carry over.
  QORBrpScope* previous = QORZvlGNServices::GetScope(QORBaseUnknown_var(datum), nullptr, 0);

  QORZvrDatumData data;
  int domainCount = 0;
  QORBrpGraph* graph = nullptr;
  if (FAILED(CreateBodyDatum(source, datum, domain, configuration, data, domainCount, graph)))
    return Failure(kDatumifyTrail, 70041);

  QORListValQORBaseUnknown_var topologies;
  QORListValQORUnicodeString names;
  std::vector<_SEQUENCE_octet> keys;
  const auto element = As<QORIGeometricalElement>(datum);
  if (previous) {
    if (FAILED(SetKeyForNodesToCopy(previous, sourceScope, data, domain, domainCount, topologies, names)))
      return Failure(kDatumifyTrail, 7004);
    // Comes after the keys have been read, because they exist only in the nodes of this scope;
    // `previous` must not be used from here on.
    if (element) element->DeleteScope();
  } else if (const HRESULT collected =
                 CollectFirstDatumTopologies(sourceScope, data, domain, domainCount, graph, topologies, names, keys);
             FAILED(collected)) {
    return collected;
  }

  if (element) {
    // Annotations are passed on as keys only under this flag; otherwise the nodes are created with
    // a null key array.
    const bool keyed = !keys.empty() && QORMfBRepFLAGS::ZVR_ISOLATE_IR451251() != 0;
    if (keyed) QORSysBftier(-1453, kDatumifyTrail.Text(), 0);
    CreateScopeAndNodes(0, datum, graph, topologies, names, data.resultBody, keyed ? keys.data() : nullptr);
  }
  // The datum body is the new scope's from now on.
  data.datumiser.reset();
  data.journal.reset();
  // Emptying the handle keeps the destructor of `data` from removing the body that the new scope
  // now uses.
  data.resultBody = QORBody_var();
  return S_OK;
}

// Reads the keys of an existing datum into two forms. `tags` maps a topology's tag to its key,
// while `single` and `multiple` list pairs of negated dimension and key. A face with one node
// labelled "7" gives tag -> 7 and the pair -2, 7 in `single`. `largest` is raised to the highest
// key met and never lowered, so the caller must initialise it.
HRESULT QORMfGNServices::KeyStorageOfScopeDatum(QORBrpScope*& scope, QORRawCollint& single, QORRawCollint& multiple,
                                                int& largest, std::unique_ptr<QORBrpIntIntHTable>& tags) {
  auto fail = [&](int code) {
    kKeyStorageTrail.Leave(code);
    single = QORRawCollint();
    multiple = QORRawCollint();
    return E_FAIL;
  };
  if (!scope) return fail(7101);
  const QORBrpGraph* graph = scope->GetGraph();
  if (!graph) return fail(71011);
  if (!tags) tags = std::make_unique<QORBrpIntIntHTable>();
  const QORBody_var body = AssociatedBodyOf(scope);
  if (!body) return fail(7103);
  QORListValQORBaseUnknown_var topologies;
  if (QORZvlGNServices::GetBodyGNTopologies(body, topologies, graph) <= 0) return S_OK;
  for (const QORBaseUnknown_var& topology : topologies) {
    if (!topology) return fail(7104);
    const int dimension = DimensionValue(topology);
    // Tags are stored for every node of a group at once, so the other topologies of that group are
    // skipped here and the group gives one pair only. 0 means that the tag is unknown.
    if (tags->KeyLocate(static_cast<std::uint32_t>(QORMfTopoServices::GetTag(topology))) != 0) continue;
    QORListPtrQORBrpObject nodes;
    // A negative answer passes over the topology, whereas a successful search without nodes is
    // treated as a broken scope.
    if (QORReportGNAccess::FindNodes(topology, scope, nodes) < 0) continue;
    if (nodes.Size() == 0 || !nodes[1]) return fail(7105);
    const QORString& label = nodes[1]->GetLabel();
    if (label.GetLengthInChar() == 0) continue;
    // A label whose number lies beyond `int` names no key, as an empty one: its topology then takes a free
    // key instead of the one the number's low bits would make, which a real key may already have.
    int key = 0;
    if (!LabelKey(label.c_str(), key)) continue;
    largest = std::max(largest, key);
    for (const QORBrpObject* node : nodes) {
      if (!node) return fail(7107);
      const QORBaseUnknown_var own = node->GetAssociatedObject(1);
      if (!own) return fail(7108);
      tags->Insert(static_cast<std::uint32_t>(QORMfTopoServices::GetTag(own)), static_cast<std::uint32_t>(key));
    }
    // A topology with one node and one with several are kept apart, so that a free key is later
    // sought among those of the same kind.
    QORRawCollint& pairs = nodes.Size() == 1 ? single : multiple;
    // The code goes in first and the key second, which puts keys at even positions; ConsumeKey
    // relies on it.
    pairs.Append(-dimension);
    pairs.Append(key);
  }
  return S_OK;
}

namespace {

/// Marks the pair of a key as given: its code becomes the consumed one. False when no pair has the key.
bool ConsumeKey(QORRawCollint& pairs, int key) {
  // Positions count from 1 and keys stand at 2, 4, 6. In -2, 7, -1, 9 the key 9 is found at
  // position 4 and position 3 becomes -5; the key itself stays in the list.
  for (int position = 2; position <= pairs.Size(); position += 2)
    if (pairs[position] == key) {
      pairs[position - 1] = kConsumedPair;
      return true;
    }
  return false;
}

}  // namespace

// Gives the topologies of the new source result the keys of the old datum in two passes. The first
// serves topologies whose tag the old datum knew, which take back their own key. The second serves
// the rest through FindKey. Were they mixed, a new topology could take a key that a later one
// still has a right to.
HRESULT QORMfGNServices::SetKeyForNodesToCopy(QORBrpScope*& oldScope, QORBrpScope*& sourceScope, QORZvrDatumData& data,
                                              int domain, int domainCount, QORListValQORBaseUnknown_var& topologies,
                                              QORListValQORUnicodeString& names) {
  if (!oldScope) return kKeysToCopyTrail.Fail(7201);
  if (!sourceScope) return kKeysToCopyTrail.Fail(7202);
  const QORBrpGraph* graph = sourceScope->GetGraph();
  if (!graph) return kKeysToCopyTrail.Fail(72021);
  QORRawCollint single, multiple;
  int largest = 0;
  std::unique_ptr<QORBrpIntIntHTable> tags;
  KeyStorageOfScopeDatum(oldScope, single, multiple, largest, tags);
  if (!tags) return kKeysToCopyTrail.Fail(7203);
  const QORBody_var body = AssociatedBodyOf(sourceScope);
  if (!body) return kKeysToCopyTrail.Fail(7204);
  QORListValQORBaseUnknown_var sourceTopologies;
  QORZvlGNServices::GetBodyGNTopologies(body, sourceTopologies, graph);

  // Holds tags rather than nodes, so that a topology reached through a group in one pass is
  // skipped in the rest of that pass and in the next.
  std::vector<int> done;
  const auto isDone = [&](int tag) { return std::find(done.begin(), done.end(), tag) != done.end(); };
  for (const bool secondPass : {false, true}) {
    for (const QORBaseUnknown_var& topology : sourceTopologies) {
      if (!topology) return kKeysToCopyTrail.Fail(7205);
      if (isDone(QORMfTopoServices::GetTag(topology))) continue;
      QORListPtrQORBrpObject nodes;
      QORReportGNAccess::FindNodes(topology, sourceScope, nodes);
      const int dimension = DimensionValue(topology);
      int key = static_cast<int>(tags->KeyLocate(static_cast<std::uint32_t>(QORMfTopoServices::GetTag(topology))));
      // A key found by tag must also stand in one of the two pair lists; if it stands in neither,
      // the tables disagree and the step fails.
      if (key > 0) {
        if (!ConsumeKey(single, key) && !ConsumeKey(multiple, key)) return kKeysToCopyTrail.Fail(7206);
      } else if (!secondPass) {
        continue;
      } else if (nodes.Size() > 1) {
        // The request uses the negated dimension, as the pairs do, and the list for groups of
        // several nodes.
        FindKey(-dimension, largest, multiple, key);
      } else if (nodes.Size() == 1) {
        // Same request for a lone node, in the list of lone keys.
        FindKey(-dimension, largest, single, key);
      } else {
        // Without nodes there is nothing to name: 0 passes the test below and the loop over the
        // nodes does nothing.
        key = 0;
      }
      if (key < 0) return kKeysToCopyTrail.Fail(7207);
      const std::string keyText = std::to_string(key);
      const QORUnicodeString name{std::string_view(keyText)};
      // Every node of the group gets the same name, so a key of 7 shared by two nodes appears
      // twice in `names`.
      for (const QORBrpObject* node : nodes) {
        if (!node) continue;
        const QORBaseUnknown_var own = node->GetAssociatedObject(1);
        if (!own) return kKeysToCopyTrail.Fail(7208);
        // Marked before the domain test, so that a node outside the chosen domain is not handled
        // again either.
        done.push_back(QORMfTopoServices::GetTag(own));
        if (!Considered(data, own, domain, domainCount)) continue;
        const QORBaseUnknown_var image = DatumImage(data, own);
        if (!image) return kKeysToCopyTrail.Fail(7209);
        topologies.Append(image);
        names.Append(name);
      }
      // Raised after each topology so that the next FindKey call knows the highest key given so
      // far: after key 12 with a previous highest of 9, it receives 12.
      largest = std::max(largest, key);
    }
  }
  return S_OK;
}
