// The first half of a replace's aggregate analysis: the selectors of the elements that point at a replaced
// feature are gathered into a table, cut into the basic selectors they are made of in each impacted
// feature, given a role, and resolved into accesses of the replaced or of the impacted feature.

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Naming/QORBrpBridge.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORReportFsur.h"
#include "Host/Naming/QORReportGNBridgeServices.h"
#include "Host/Naming/QORReportRsur.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfRerouteAggregate.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteFacts.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

namespace {

constexpr QORTrail kFind{"Erreur QORMfRerouteAggregate::FindBasicBRepAccess;"};
constexpr QORTrail kTable{"Erreur QORMfRerouteAggregate::GetSelectorsImpactedByFeatureBReps;"};
constexpr QORTrail kCutting1{"Erreur QORMfRerouteAggregate::NewFindBasicSelectors1;"};
constexpr QORTrail kCutting2{"Erreur QORMfRerouteAggregate::NewFindBasicSelectors2;"};
constexpr QORTrail kLimits{"QORMfRerouteAggregate::NewFindBasicSelectors; Limits impacted"};

const QORUnicodeString kLabel("label");
const QORUnicodeString kLabelAndSupport("labelNsupport");
const QORUnicodeString kBridge("bridge");

/// The empty surface selector that stands for a bridge carrier in the table.
constexpr int kEmptySurface = -1;

using Selectors = QORList<QORReportSelect_var>;

/// The basic selectors of one cutting: four structures by basic position.
struct BasicTable {
  Selectors selectors;
  QORListValQORUnicodeString roles;
  QORRawCollint impactedIndex;
  QORRawCollint& groupValues;
  QORRawCollint& groupStarts;
  /// Set for the rest of the run once a basic selector got the role "bridge".
  bool bridgeGiven = false;

  void Append(const QORReportSelect_var& basic, const QORUnicodeString& role, int impacted, int source) {
    selectors.Append(basic);
    roles.Append(role);
    impactedIndex.Append(impacted);
    QORMfRerouteAggregate::GroupInsert(groupValues, groupStarts, groupStarts.Size() + 1, source);
    if (role == kBridge) bridgeGiven = true;
  }
};

/// The selector a pointing element gives, how it is given back, and its kind of owner.
QORReportSelect_var SelectorOfBRep(const QORISpecObject_var& feature) {
  const auto priv = As<QORIMfBRepPriv>(feature);
  return priv ? priv->GetSelector() : nullptr;
}

void GiveBack(const QORBaseUnknown_var& owner, QORReportSelect_var selector) {
  if (!selector) return;
  if (const auto brep = owner ? As<QORIMfBRep>(owner) : QORIMfBRep_var()) {
    brep->DeleteSelector(std::move(selector));
    return;
  }
  const auto connector = owner ? As<QORIConnector>(owner) : QORIConnector_var();
  const auto access = connector ? As<QORIBRepAccessPriv>(connector->GetConnectedObject()) : QORIBRepAccessPriv_var();
  // Of any other owner the handle gives the reference back as it goes.
  if (access) access->DeleteSelector(std::move(selector));
}

/// The position of the first selector of the table that equals this one; 0 when none does.
int EqualEntry(const QORListPtrQORReportSelect& selectors, QORReportSelect* selector) {
  for (int index = 1; index <= selectors.Size(); ++index)
    if (selectors[index] && selectors[index]->IsEqual(selector) != 0) return index;
  return 0;
}

HRESULT AddBridgeSelector(const QORBaseUnknown_var& element, QORListValQORBaseUnknown_var& owners,
                          QORListPtrQORReportSelect& selectors, QORRawCollint& index) {
  const auto feature = As<QORISpecObject>(element);
  if (!QORMfBRepFLAGS::REROUTE_BRIDGE() || !feature || As<QORIMfBRep>(element) || !QORMfGNServices::GetBridge(feature))
    return E_FAIL;
  QORReportSelect_var empty = QORReportRsur::CreateFromExtendedLabel(QORString(), kEmptySurface);
  if (!empty) empty = QORReportSelect::FromLabel(QORGNLabel('S', "0"));
  if (!empty) return E_FAIL;
  selectors.Append(std::move(empty));
  owners.Append(element);
  index.Append(selectors.Size());
  return S_OK;
}

HRESULT AddConnectorSelector(const QORBaseUnknown_var& element, QORListValQORBaseUnknown_var& owners,
                             QORListPtrQORReportSelect& selectors, QORRawCollint& index) {
  const auto connector = element ? As<QORIConnector>(element) : QORIConnector_var();
  const auto access = connector ? As<QORIBRepAccessPriv>(connector->GetConnectedObject()) : QORIBRepAccessPriv_var();
  QORReportSelect_var selector = access ? access->GetSelector() : QORReportSelect_var();
  if (!selector) return E_FAIL;
  owners.Append(element);
  if (const int shared = EqualEntry(selectors, selector.Get())) {
    index.Append(shared);
    access->DeleteSelector(std::move(selector));
    return S_OK;
  }
  selectors.Append(std::move(selector));
  index.Append(selectors.Size());
  return S_OK;
}

/// A B-rep feature's selector: shared with an equal entry only for a vertex that is no border-edge
/// selector.
void AddBRepSelector(const QORBaseUnknown_var& element, QORReportSelect_var selector,
                     QORListValQORBaseUnknown_var& owners, QORListPtrQORReportSelect& selectors, QORRawCollint& index) {
  const int count = selectors.Size();
  const bool vertex = As<QORIMfBRep>(element)->GetDimension() == 0;
  const int shared =
      vertex && !selector->IsAKindOf("QORReportBRedge") && count > 0 ? EqualEntry(selectors, selector.Get()) : 0;
  owners.Append(element);
  if (shared) {
    index.Append(shared);
    As<QORIMfBRep>(element)->DeleteSelector(std::move(selector));
    return;
  }
  selectors.Append(std::move(selector));
  index.Append(count + 1);
}

/// Gives every selector of the table back to the owner it came from, each once; the table is emptied.
HRESULT GiveBackSelectors(QORListValQORBaseUnknown_var& owners, QORListPtrQORReportSelect& selectors,
                          const QORRawCollint& index) {
  if (index.Size() != owners.Size()) return E_FAIL;
  int last = 0;
  for (int position = 1; position <= owners.Size() && last < selectors.Size(); ++position) {
    const int k = index[position];
    if (!As<QORISpecObject>(owners[position]) && !As<QORIConnector>(owners[position])) continue;
    if (k <= last || k > selectors.Size()) continue;
    last = k;
    GiveBack(owners[position], std::move(selectors[k]));
  }
  owners.RemoveAll();
  selectors.RemoveAll();
  return S_OK;
}

/// Removes the source from every origin group.
void RemoveSourceFromGroups(int source, QORRawCollint& values, QORRawCollint& starts) {
  for (int group = 1; group <= starts.Size(); ++group)
    for (int k = QORMfRerouteAggregate::GroupSize(values, starts, group); k >= 1; --k)
      if (QORMfRerouteAggregate::GroupValue(values, starts, group, k) == source)
        QORMfRerouteAggregate::GroupRemoveValue(values, starts, group, k);
}

bool GroupHolds(const QORRawCollint& values, const QORRawCollint& starts, int group, int value) {
  for (int k = 1; k <= QORMfRerouteAggregate::GroupSize(values, starts, group); ++k)
    if (QORMfRerouteAggregate::GroupValue(values, starts, group, k) == value) return true;
  return false;
}

/// Each found basic selector joins an equal one of the same role, or comes in as a new one.
void MergeBasicSelectors(int source, int impacted, const Selectors& found, const QORListValQORUnicodeString& roles,
                         BasicTable& table) {
  for (int index = 1; index <= found.Size(); ++index) {
    int existing = 0;
    for (int m = 1; m <= table.selectors.Size() && !existing; ++m)
      if (table.selectors[m] && table.selectors[m]->IsEqual(found[index].Get()) == 1 && table.roles[m] == roles[index])
        existing = m;
    if (!existing) {
      table.Append(found[index], roles[index], impacted, source);
      continue;
    }
    if (!GroupHolds(table.groupValues, table.groupStarts, existing, source))
      QORMfRerouteAggregate::GroupInsert(table.groupValues, table.groupStarts, existing, source);
  }
}

/// The functional surface of a location's face; another element's location as it is.
QORReportSelect_var FunctionalSurfaceOf(const QORBrpLocation& location) {
  const QORGNLabel& label = location.GetLabel();
  if (label.GetType() != 'S') return QORReportSelect::FromLabel(label);
  QORGNLabel functional(QORReportFsur::kLabelType, label.GetContent(), label.GetMode());
  for (const QORGNLabel& child : label.GetChildren()) functional.Add(child);
  return QORReportSelect::FromLabel(functional);
}

/// The basic selectors of the selector's locations, each taken as a functional surface of the feature.
void FindLocatedBasicSelectors(const QORISpecObject_var& feature, QORReportSelect* selector, QORBrpGraph* graph,
                               Selectors& found) {
  const std::uint32_t tag = QORMfBRepServices::GetDiezele(feature);
  if (!graph) graph = QORMfGNServices::GetGraph(feature);
  if (!graph) return;
  QORList<QORBrpLocation_var> locations;
  selector->FindBrpLocations(locations, QORReportSelect::AllLocations, nullptr);
  for (const QORBrpLocation_var& location : locations) {
    if (!location) continue;
    const QORReportSelect_var surface = FunctionalSurfaceOf(*location);
    if (!surface) continue;
    Selectors basics;
    surface->FindBasicSelectors(tag, graph, 1, basics);
    for (int index = basics.Size(); index >= 1; --index) found.Append(basics[index]);
  }
}

/// The functional surfaces of the feature's elements that the selector's supports were made from.
HRESULT FindSupportBasicSelectors(std::uint32_t tag, QORBrpGraph* graph, QORReportSelect* selector, Selectors& found) {
  QORList<QORBrpLocation_var> supports;
  selector->FindBrpLocations(supports, QORReportSelect::SupportLocations, graph);
  const int before = found.Size();
  for (const QORBrpLocation_var& support : supports) {
    const int identifiers = support ? support->GetNbIdentifiers() : 0;
    for (int position = 1; position <= std::max(identifiers, 1); ++position) {
      const QORBrpLocation* identifier = identifiers ? support->GetIdentifier(position) : support.Get();
      QORList<QORBrpLocation_var> basics;
      if (identifier) identifier->FindBasicLocations(tag, basics);
      for (const QORBrpLocation_var& basic : basics)
        if (QORReportSelect_var made = FunctionalSurfaceOf(*basic)) found.Append(made);
    }
  }
  return found.Size() > before ? S_OK : E_FAIL;
}

/// What the cutting of one selector needs to know of its owner.
struct OwnerFacts {
  QORISpecObject_var feature;
  QORBrpBridge* bridge = nullptr;
  QORINamingContext_var context;
  bool isBRep = false;
  bool functional = false;
  bool hasAccess = false;
};

OwnerFacts FactsOf(const QORBaseUnknown_var& owner, bool& faceCutting) {
  OwnerFacts facts;
  facts.feature = As<QORISpecObject>(owner);
  facts.bridge = QORMfGNServices::GetBridge(facts.feature);
  if (const auto brep = As<QORIMfBRep>(owner)) {
    facts.isBRep = true;
    facts.context = NamingContextOf(facts.feature);
    facts.functional = brep->GetBRepType() == 0;
    if (As<QORIMfPrivIntersectionEdge>(owner) && QORMfBRepFLAGS::QORMFBREP_REROUTE_EDGE_ON_FACES()) faceCutting = true;
  } else {
    const auto connector = As<QORIConnector>(owner);
    facts.hasAccess = connector && As<QORIBRepAccess>(connector->GetConnectedObject());
  }
  return facts;
}

QORUnicodeString RoleOf(int labelAndSupport, bool faceCutting, const OwnerFacts& facts, bool labelOnly) {
  if (labelOnly) return kLabel;
  if (labelAndSupport == 1 || (faceCutting && facts.functional)) return kLabelAndSupport;
  if (QORMfBRepFLAGS::REROUTE_BRIDGE() && !facts.isBRep && !facts.hasAccess) return kBridge;
  return kLabel;
}

/// Whether face cutting is on for the replaced feature: its master feature is a solid, or the clone it
/// synchronises stands for a solid or a datum.
bool FaceCuttingOf(const QORISpecObject_var& replaced) {
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(replaced, 0);
  const auto behaviour = master ? As<QORIMf3DBehavior>(master) : QORIMf3DBehavior_var();
  if (behaviour && SUCCEEDED(behaviour->IsASolid())) return true;
  const QORISpecObject_var source = QORMfRerouteSyncSourceOf(replaced);
  const auto sourceBehaviour = source ? As<QORIMf3DBehavior>(source) : QORIMf3DBehavior_var();
  return sourceBehaviour && (SUCCEEDED(sourceBehaviour->IsASolid()) || SUCCEEDED(sourceBehaviour->IsADatum()));
}

/// The two cuttings differ in the flag given to the host's cutting and in what they keep of the basic
/// selectors found.
enum class Cutting { First, Second };

/// The basic selectors of one selector in the context of one impacted feature.
void BasicSelectorsIn(const QORISpecObject_var& impacted, QORReportSelect* selector, QORBrpGraph* graph,
                      bool faceCutting, int flag, const OwnerFacts& facts, const QORINamingContext_var& replacedContext,
                      Selectors& found) {
  const std::uint32_t tag = QORMfBRepServices::GetDiezele(impacted);
  if (faceCutting) {
    FindLocatedBasicSelectors(impacted, selector, graph, found);
    return;
  }
  bool elsewhere = false;
  if (facts.context && replacedContext && facts.context != replacedContext)
    elsewhere = static_cast<bool>(QORMfBRepServices::FindFeature(tag, facts.context, 0, 0));
  Selectors basics;
  selector->FindBasicSelectors(tag, graph, flag, basics);
  if (!elsewhere) {
    found.Append(basics);
    return;
  }
  for (const QORReportSelect_var& basic : basics) FindSupportBasicSelectors(tag, graph, basic.Get(), found);
}

/// The bridge's own basic selectors, when it pairs by tag or reaches an impacted feature.
void AddBridgeBasics(const OwnerFacts& facts, const QORISpecObject_var& impacted, bool labelOnly, Selectors& found,
                     QORListValQORUnicodeString& roles) {
  if (!facts.bridge) return;
  bool reached = facts.bridge->GetBridgeType() == 5;
  if (!reached) {
    QORListValQORBaseUnknown_var impact;
    QORMfRerouteUtils::BRepListAnalyseImpact(facts.feature, impact);
    reached = !impact.IsEmpty();
  }
  if (!reached) return;
  Selectors basics;
  QORReportGNBridgeServices::GetBasicSelectorsForBridgeReroute(facts.bridge, QORMfBRepServices::GetDiezele(impacted),
                                                               basics);
  for (const QORReportSelect_var& basic : basics) {
    found.Append(basic);
    roles.Append(labelOnly ? kLabel : kBridge);
  }
}

/// The p flag of the second cutting: 1 when the owner stands on the replaced feature itself.
int SecondCuttingFlag(const OwnerFacts& facts, const QORISpecObject_var& replaced) {
  const auto brep = facts.isBRep ? As<QORIMfBRep>(facts.feature) : QORIMfBRep_var();
  if (!brep) return 0;
  const std::uint32_t tag = QORMfBRepServices::GetDiezele(replaced);
  const QORISpecObject_var support = brep->GetSupport();
  QORISpecObject_var master;
  brep->GetMasterSupport(master);
  const auto isTag = [&](const QORISpecObject_var& feature) {
    return feature && QORMfBRepServices::GetDiezele(feature) == tag;
  };
  return isTag(support) || isTag(master) ? 1 : 0;
}

/// What the cutting of one table selector needs: the selector, its position, its owner's facts, the role
/// its basic selectors get and the flag given to the host's cutting.
struct SelectorToCut {
  QORReportSelect* selector;
  int position;
  OwnerFacts facts;
  bool labelOnly;
  QORUnicodeString role;
  int flag;
};

/// Where the selectors are cut: the replaced feature's naming context and graph, and the impacted features.
struct CuttingContext {
  const QORListValQORISpecObject_var& impactedFeatures;
  const QORINamingContext_var& replacedContext;
  QORBrpGraph* graph;
  bool& faceCutting;
};

/// The basic selectors of the selector in the context of impacted feature j, each with its role, and the
/// bridge's own when it applies; `bridgeAdded` tells whether the bridge gave any.
void BasicSelectorsOfImpacted(const SelectorToCut& cut, const CuttingContext& context, int j, bool addBridge,
                              BasicTable& table, Selectors& found, QORListValQORUnicodeString& roles,
                              bool& bridgeAdded) {
  BasicSelectorsIn(context.impactedFeatures[j], cut.selector, context.graph, context.faceCutting, cut.flag, cut.facts,
                   context.replacedContext, found);
  for (int index = 1; index <= found.Size(); ++index) roles.Append(cut.labelOnly ? kLabel : cut.role);
  if (cut.role == kBridge) table.bridgeGiven = true;
  if (!addBridge && table.bridgeGiven) return;
  const int before = found.Size();
  AddBridgeBasics(cut.facts, context.impactedFeatures[j], cut.labelOnly, found, roles);
  bridgeAdded = bridgeAdded || found.Size() > before;
}

/// The first cutting: per impacted feature, the selector is its own basic selector when it is the only one
/// found (which ends the search), else what was found is merged.
void CutFirst(const SelectorToCut& cut, const CuttingContext& context, BasicTable& table) {
  for (int j = 1; j <= context.impactedFeatures.Size(); ++j) {
    Selectors found;
    QORListValQORUnicodeString roles;
    bool bridgeAdded = false;
    BasicSelectorsOfImpacted(cut, context, j, false, table, found, roles, bridgeAdded);
    if (found.Size() == 1 && cut.selector->IsEqual(found[1].Get()) != 0) {
      RemoveSourceFromGroups(cut.position, table.groupValues, table.groupStarts);
      table.Append(found[1], roles[1], j, cut.position);
      return;
    }
    MergeBasicSelectors(cut.position, j, found, roles, table);
  }
}

/// The second cutting: the basic selectors of every impacted feature are gathered, then only the selector
/// and its neighbours are kept, or the selector alone, or all of them.
void CutSecond(const SelectorToCut& cut, const CuttingContext& context, BasicTable& table) {
  Selectors gathered;
  QORListValQORUnicodeString gatheredRoles;
  QORRawCollint gatheredImpacted;
  bool bridgeAdded = false;
  for (int j = 1; j <= context.impactedFeatures.Size(); ++j) {
    Selectors found;
    QORListValQORUnicodeString roles;
    BasicSelectorsOfImpacted(cut, context, j, true, table, found, roles, bridgeAdded);
    for (int index = 1; index <= found.Size(); ++index) {
      gathered.Append(found[index]);
      gatheredRoles.Append(roles[index]);
      gatheredImpacted.Append(j);
    }
  }
  const int n = gathered.Size();
  int q = 0;
  for (int index = 1; index <= n && !q; ++index)
    if (gathered[index]->IsEqual(cut.selector) != 0) q = index;
  const auto mergeRange = [&](int first, int last) {
    for (int index = first; index <= last; ++index)
      MergeBasicSelectors(cut.position, gatheredImpacted[index], Selectors{gathered[index]},
                          QORListValQORUnicodeString{gatheredRoles[index]}, table);
  };
  if (q && !bridgeAdded && n > 2) {
    mergeRange(std::max(q - 1, 1), std::min(q + 1, n));
  } else if (q && !bridgeAdded && n == 2 && cut.flag == 1) {
    RemoveSourceFromGroups(cut.position, table.groupValues, table.groupStarts);
    table.Append(gathered[q], gatheredRoles[q], gatheredImpacted[q], cut.position);
  } else if (q && !bridgeAdded && n == 2) {
    kLimits.Leave(cut.position);
    mergeRange(1, n);
  } else {
    mergeRange(1, n);
  }
}

/// The basic selectors of every selector of the table, by either cutting.
HRESULT CutIntoBasicSelectors(Cutting cutting, int labelAndSupport, const QORISpecObject_var& replaced,
                              const QORListValQORISpecObject_var& impactedFeatures,
                              const QORListPtrQORReportSelect& selectors, const QORListValQORBaseUnknown_var& owners,
                              const QORRawCollint& ownerSelectorIndex, BasicTable& table,
                              const QORRawCollint& labelOnlyFlags) {
  const QORTrail& trail = cutting == Cutting::First ? kCutting1 : kCutting2;
  if (impactedFeatures.IsEmpty() || selectors.IsEmpty() || owners.IsEmpty() || !replaced) return E_FAIL;
  const QORIContainer_var container = replaced->GetFeatContainer();
  if (!container) return trail.Fail(9402);
  const auto replacedContext = As<QORINamingContext>(container);
  if (!replacedContext) return trail.Fail(9403);
  QORBrpGraph* graph = QORMfGNServices::GetGraph(replaced);
  if (!graph) return trail.Fail(9404);
  bool faceCutting = FaceCuttingOf(replaced);
  const CuttingContext context{impactedFeatures, replacedContext, graph, faceCutting};
  for (int k = 1; k <= selectors.Size(); ++k) {
    QORReportSelect* selector = selectors[k].Get();
    if (!selector) continue;
    const int owner = ownerSelectorIndex.Locate(k);
    if (!owner || !As<QORISpecObject>(owners[owner])) continue;
    const OwnerFacts facts = FactsOf(owners[owner], faceCutting);
    const bool labelOnly = owner <= labelOnlyFlags.Size() && labelOnlyFlags[owner] == 1;
    const SelectorToCut cut{selector,
                            k,
                            facts,
                            labelOnly,
                            RoleOf(labelAndSupport, faceCutting, facts, labelOnly),
                            cutting == Cutting::First ? 1 : SecondCuttingFlag(facts, replaced)};
    if (cutting == Cutting::First)
      CutFirst(cut, context, table);
    else
      CutSecond(cut, context, table);
  }
  if (table.selectors.Size() != table.roles.Size()) trail.Leave(9405);
  return S_OK;
}

/// The values of a group, in order.
QORRawCollint GroupOf(const QORRawCollint& values, const QORRawCollint& starts, int group) {
  QORRawCollint out;
  for (int k = 1; k <= QORMfRerouteAggregate::GroupSize(values, starts, group); ++k)
    out.Append(QORMfRerouteAggregate::GroupValue(values, starts, group, k));
  return out;
}

/// Replaces every basic selector that the others name wholly: by duplicates of them under its own role when
/// their roles differ, else by them, which then stand for what it stood for.
void ExpandReroutableSelectors(BasicTable& table) {
  for (int i = table.selectors.Size(); i >= 1; --i) {
    const QORReportSelect_var s = table.selectors[i];
    QORRawCollint positions;
    if (!s || !s->IsReroutableByaList(table.selectors, i, positions)) continue;
    bool otherRole = false;
    for (int p : positions) otherRole = otherRole || !(table.roles[p] == table.roles[i]);
    const QORRawCollint sources = GroupOf(table.groupValues, table.groupStarts, i);
    for (int p : positions) {
      if (!otherRole) {
        for (int value : sources) QORMfRerouteAggregate::GroupInsert(table.groupValues, table.groupStarts, p, value);
        continue;
      }
      table.selectors.Append(table.selectors[p]->Duplicate());
      table.roles.Append(table.roles[i]);
      table.impactedIndex.Append(table.impactedIndex[i]);
      table.groupStarts.Append(table.groupValues.Size() + 1);
      table.groupValues.Append(sources);
    }
    QORMfRerouteAggregate::GroupRemove(table.groupValues, table.groupStarts, i);
    table.selectors.RemovePosition(i);
    table.roles.RemovePosition(i);
    table.impactedIndex.RemovePosition(i);
  }
}

/// The scope in which basic selector m is resolved.
QORBrpScope* ResolutionScopeOf(QORBrpScope* common, const QORListValQORISpecObject_var& impactedFeatures,
                               int impacted) {
  if (common) return common;
  if (impacted < 1 || impacted > impactedFeatures.Size() || !impactedFeatures[impacted]) return nullptr;
  const QORISpecObject_var& feature = impactedFeatures[impacted];
  if (const auto element = As<QORIGeometricalElement>(feature)) return element->GetScope();
  if (const auto priv = As<QORIMfBRepPriv>(feature)) return priv->GetValidInternalScope(nullptr, 0);
  return nullptr;
}

/// The replaced feature's scope, unless it is a shape feature without a synchronise clone: each basic
/// selector is then resolved in its impacted feature's own scope.
QORBrpScope* CommonScopeOf(const QORISpecObject_var& replaced, QORBrpScope* replacedScope) {
  if (!replacedScope) return nullptr;
  if (replaced->IsSubTypeOf("MechanicalShapeFeature") && !QORMfRerouteSyncSourceOf(replaced)) return nullptr;
  return replacedScope;
}

/// The working lists of one analysis: the selector table of the pointing elements and the basic selectors
/// cut from it, with their roles, impacted positions and origin groups (the caller's lists).
struct BasicAnalysis {
  QORRawCollint& ownerSelectorIndex;
  QORRawCollint& groupValues;
  QORRawCollint& groupStarts;
  QORListValQORBaseUnknown_var owners{};
  QORListPtrQORReportSelect selectors{};
  Selectors basics{};
  QORListValQORUnicodeString roles{};
  QORRawCollint impactedIndex{};
};

/// The selector table of the pointing elements, then of the specific elements when asked; 0 or the breadcrumb.
/// `result` receives the result of each step that ran.
int BuildSelectorTable(const QORListValQORBaseUnknown_var& pointingElements, int withSpecificElements,
                       const QORISpecObject_var& replacedFeature, const QORListValQORISpecObject_var& impactedFeatures,
                       BasicAnalysis& analysis, HRESULT& result) {
  if (!pointingElements.IsEmpty()) {
    result = QORMfRerouteAggregate::GetSelectorsImpactedByFeatureBReps(pointingElements, analysis.owners,
                                                                       analysis.selectors, analysis.ownerSelectorIndex);
    if (FAILED(result)) return 9305;
  }
  if (withSpecificElements) {
    result = QORMfRerouteAggregate::SpecificElementListAnalysis(replacedFeature, impactedFeatures, analysis.owners,
                                                                analysis.selectors, analysis.ownerSelectorIndex);
    if (FAILED(result)) return 9306;
  }
  return 0;
}

/// The basic selectors of the table, by the cutting the switch chooses; 0 or the breadcrumb.
int CutBasicSelectors(int labelAndSupport, const QORISpecObject_var& replacedFeature,
                      const QORListValQORISpecObject_var& impactedFeatures, const QORRawCollint& labelOnlyFlags,
                      BasicAnalysis& analysis) {
  const auto cut = QORMfBRepFLAGS::QORMFBREP_REROUTE_BASIC_SELECTOR_CUTTING()
                       ? QORMfRerouteAggregate::NewFindBasicSelectors2
                       : QORMfRerouteAggregate::NewFindBasicSelectors1;
  cut(labelAndSupport, replacedFeature, impactedFeatures, analysis.selectors, analysis.owners,
      analysis.ownerSelectorIndex, analysis.basics, analysis.roles, analysis.groupValues, analysis.groupStarts,
      analysis.impactedIndex, labelOnlyFlags);
  return analysis.basics.Size() != analysis.roles.Size() ? 9307 : 0;
}

/// The basic selectors that others name wholly replaced by those; 0 or the breadcrumb.
int ExpandBasicSelectors(BasicAnalysis& analysis) {
  BasicTable table{analysis.basics, analysis.roles, analysis.impactedIndex, analysis.groupValues, analysis.groupStarts};
  ExpandReroutableSelectors(table);
  analysis.basics = table.selectors;
  analysis.roles = table.roles;
  analysis.impactedIndex = table.impactedIndex;
  return analysis.basics.Size() != analysis.roles.Size() ? 9308 : 0;
}

/// One access (possibly null) and one role appended per basic selector; nothing without the replaced
/// feature's scope.
void ResolveBasicSelectors(const QORISpecObject_var& replacedFeature, QORBrpScope* replacedScope,
                           const QORListValQORISpecObject_var& impactedFeatures, const BasicAnalysis& analysis,
                           QORListValQORBaseUnknown_var& accesses, QORListValQORUnicodeString& roles) {
  if (!replacedScope) return;
  QORBrpScope* common = CommonScopeOf(replacedFeature, replacedScope);
  for (int m = 1; m <= analysis.basics.Size(); ++m) {
    const int impacted = m <= analysis.impactedIndex.Size() ? analysis.impactedIndex[m] : 0;
    QORIBRepAccess_var access;
    QORMfRerouteAggregate::ResolveBasicSelector(replacedFeature, ResolutionScopeOf(common, impactedFeatures, impacted),
                                                analysis.basics[m].Get(), access);
    accesses.Append(access);
    roles.Append(analysis.roles[m]);
  }
}

}  // namespace

HRESULT QORMfRerouteAggregate::GetSelectorsImpactedByFeatureBReps(const QORListValQORBaseUnknown_var& pointing,
                                                                  QORListValQORBaseUnknown_var& owners,
                                                                  QORListPtrQORReportSelect& selectors,
                                                                  QORRawCollint& ownerSelectorIndex) {
  int code = 0;
  if (pointing.IsEmpty()) {
    code = 9301;
  } else {
    try {
      for (const QORBaseUnknown_var& element : pointing) {
        const auto feature = element ? As<QORISpecObject>(element) : QORISpecObject_var();
        if (feature && As<QORIMfBRep>(element) && As<QORIMfBRepPriv>(element)) {
          if (QORReportSelect_var selector = SelectorOfBRep(feature))
            AddBRepSelector(element, std::move(selector), owners, selectors, ownerSelectorIndex);
        } else if (feature) {
          if (FAILED(AddBridgeSelector(element, owners, selectors, ownerSelectorIndex)))
            AddConnectorSelector(element, owners, selectors, ownerSelectorIndex);
        } else {
          AddConnectorSelector(element, owners, selectors, ownerSelectorIndex);
        }
      }
      if (selectors.IsEmpty()) code = 9303;
    } catch (const QORThrown& thrown) {
      thrown.Flush();
      code = 9302;
    }
  }
  if (!code) return S_OK;
  kTable.Leave(code);
  GiveBackSelectors(owners, selectors, ownerSelectorIndex);
  ownerSelectorIndex.RemoveAll();
  return E_FAIL;
}

namespace {

/// Either cutting, its basic selectors, roles and impacted positions handed back through the caller's lists.
HRESULT CutIntoCallerLists(Cutting cutting, int labelAndSupport, const QORISpecObject_var& replacedFeature,
                           const QORListValQORISpecObject_var& impactedFeatures,
                           const QORListPtrQORReportSelect& selectors, const QORListValQORBaseUnknown_var& owners,
                           const QORRawCollint& ownerSelectorIndex, QORList<QORReportSelect_var>& basics,
                           QORListValQORUnicodeString& roles, QORRawCollint& groupValues, QORRawCollint& groupStarts,
                           QORRawCollint& impactedIndex, const QORRawCollint& labelOnlyFlags) {
  BasicTable table{basics, roles, impactedIndex, groupValues, groupStarts};
  const HRESULT result = CutIntoBasicSelectors(cutting, labelAndSupport, replacedFeature, impactedFeatures, selectors,
                                               owners, ownerSelectorIndex, table, labelOnlyFlags);
  basics = table.selectors;
  roles = table.roles;
  impactedIndex = table.impactedIndex;
  return result;
}

}  // namespace

HRESULT QORMfRerouteAggregate::NewFindBasicSelectors1(
    int labelAndSupport, const QORISpecObject_var& replacedFeature,
    const QORListValQORISpecObject_var& impactedFeatures, const QORListPtrQORReportSelect& selectors,
    const QORListValQORBaseUnknown_var& owners, const QORRawCollint& ownerSelectorIndex,
    QORList<QORReportSelect_var>& basics, QORListValQORUnicodeString& roles, QORRawCollint& groupValues,
    QORRawCollint& groupStarts, QORRawCollint& impactedIndex, const QORRawCollint& labelOnlyFlags) {
  return CutIntoCallerLists(Cutting::First, labelAndSupport, replacedFeature, impactedFeatures, selectors, owners,
                            ownerSelectorIndex, basics, roles, groupValues, groupStarts, impactedIndex, labelOnlyFlags);
}

HRESULT QORMfRerouteAggregate::NewFindBasicSelectors2(
    int labelAndSupport, const QORISpecObject_var& replacedFeature,
    const QORListValQORISpecObject_var& impactedFeatures, const QORListPtrQORReportSelect& selectors,
    const QORListValQORBaseUnknown_var& owners, const QORRawCollint& ownerSelectorIndex,
    QORList<QORReportSelect_var>& basics, QORListValQORUnicodeString& roles, QORRawCollint& groupValues,
    QORRawCollint& groupStarts, QORRawCollint& impactedIndex, const QORRawCollint& labelOnlyFlags) {
  return CutIntoCallerLists(Cutting::Second, labelAndSupport, replacedFeature, impactedFeatures, selectors, owners,
                            ownerSelectorIndex, basics, roles, groupValues, groupStarts, impactedIndex, labelOnlyFlags);
}

HRESULT QORMfRerouteAggregate::FindBasicBRepAccess(
    int labelAndSupport, int withSpecificElements, const QORISpecObject_var& replacedFeature,
    const QORListValQORISpecObject_var& impactedFeatures, QORListValQORBaseUnknown_var& pointingElements,
    QORListValQORBaseUnknown_var& accesses, QORListValQORUnicodeString& roles, QORRawCollint& ownerSelectorIndex,
    QORRawCollint& groupValues, QORRawCollint& groupStarts, QORRawCollint& labelOnlyFlags) {
  if (impactedFeatures.IsEmpty() || !replacedFeature) return kFind.Fail(9301);
  const auto element = As<QORIGeometricalElement>(replacedFeature);
  if (!element) return kFind.Fail(9302);
  const QORIContainer_var container = replacedFeature->GetFeatContainer();
  if (!container) return kFind.Fail(9303);
  if (!As<QORINamingContext>(container)) return kFind.Fail(9304);

  // The result is that of the last selector-table step that ran, even when later steps left breadcrumbs.
  HRESULT result = E_FAIL;
  BasicAnalysis analysis{ownerSelectorIndex, groupValues, groupStarts};
  int failure = 0;
  try {
    failure =
        BuildSelectorTable(pointingElements, withSpecificElements, replacedFeature, impactedFeatures, analysis, result);
    if (!failure)
      failure = CutBasicSelectors(labelAndSupport, replacedFeature, impactedFeatures, labelOnlyFlags, analysis);
    if (!failure) failure = ExpandBasicSelectors(analysis);
    if (!failure)
      ResolveBasicSelectors(replacedFeature, element->GetScope(), impactedFeatures, analysis, accesses, roles);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    failure = 9309;
  }
  if (failure) {
    kFind.Leave(failure);
    GiveBackSelectors(analysis.owners, analysis.selectors, ownerSelectorIndex);
    return result;
  }
  pointingElements = analysis.owners;
  QORListValQORBaseUnknown_var ownersToGiveBack = analysis.owners;
  GiveBackSelectors(ownersToGiveBack, analysis.selectors, ownerSelectorIndex);
  while (!analysis.basics.IsEmpty()) analysis.basics.RemovePosition(analysis.basics.Size());
  if (accesses.Size() != roles.Size()) kFind.Leave(9310);
  return result;
}
