// The container, part and tool dumps: a walk over what a document container, a part or a body holds, one
// line per feature through the check form of the feature dump, with the features whose check found something
// gathered for the caller; the statistics of a container by class; the B-rep access container; the short
// bracketed identity of a container; and the dump of a list of features.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORIDocumentInternalLinkCompareValues.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/Naming/QORIMfBrepContainer.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORImplementationClass.h"
#include "Host/Visualization/QORIVisuBodyContainer.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORMfAnalyse/QORMfPubliAnalyse.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrDbgTools/src/QORZvrDumpSupport.h"

using namespace QORMfTraceManip;

namespace {

// DumpTool alone can answer kNotATool. DumpContainer and DumpPart answer kNothingFound on every
// path, even after an error, so what the checks found has to be read from the lists of features
// and codes.
constexpr auto kNothingFound = static_cast<QORMfCheckCode>(0);
constexpr auto kNotATool = static_cast<QORMfCheckCode>(1);

/// The walk modes of the container dump.
enum WalkMode : int {
  // The values run without a gap from 1 to 6 because DumpsFeatures tests them as a range. A mode
  // added after the last one writes no members until that range is widened.
  FilterOnInterface = 1,
  FilterOnKeyword = 2,
  TypeStatistics = 3,
  NodeStatistics = 4,
  FilterOnInterfaceWithConfiguration = 5,
  FilterOnKeywordWithConfiguration = 6,
};

/// The layouts of the part dump.
enum PartLayout : int { PartContents = 1, PartTools = 2 };

enum class ContainerKind { Feature, BRep, Topology, Product, SeeBody, BRepMode, Other };

/// What the container dump knows of the container before it walks it.
struct ContainerView {
  ContainerKind kind = ContainerKind::Other;
  std::string name;
  QORBrpGraph* graph = nullptr;
};

ContainerView ViewOf(const QORIContainer_var& container) {
  QORIContainer_var specification, brep, topology;
  QORBrpGraph* graph = nullptr;
  const QORBaseUnknown_var object = container;
  // One call gives the naming graph and the three associated containers. The kind is then found by
  // comparing the container with each of them, and only after that by the class of its
  // implementation.
  QORMfBRepUtils::GetAssociatedContainers(object, specification, graph, brep, topology);
  ContainerView view;
  view.graph = graph;
  QORBaseUnknown* implementation = container->GetImpl(0);
  if (SameObject(object, specification)) {
    view = {ContainerKind::Feature, "Feature", graph};
  } else if (SameObject(object, brep)) {
    view = {ContainerKind::BRep, "BRep", graph};
  } else if (SameObject(object, topology)) {
    view = {ContainerKind::Topology, "Topology", graph};
  } else if (implementation && implementation->IsAKindOf("QORProdCont")) {
    // A product container gets no graph, even if the call above found one, so its features are
    // dumped with a null graph.
    view = {ContainerKind::Product, "Product", nullptr};
  } else if (implementation && implementation->IsAKindOf("QORSeeBodyCont")) {
    view = {ContainerKind::SeeBody, "SeeBody", graph};
  } else if (implementation && implementation->IsAKindOf("QORBRepModeCont")) {
    view = {ContainerKind::BRepMode, "BRepMode", graph};
  } else {
    // The class name stands in for a kind, or an empty text when there is no implementation.
    // DumpContainer then writes "Not Yet Implemented" between the banners.
    view = {ContainerKind::Other, std::string(implementation ? implementation->IsA() : "") + " ", nullptr};
  }
  return view;
}

/// 1 writes the opening banner, 0 the closing one; any check-only value but 0 and 1 writes none.
void WriteContainerBanner(const std::string& kind, int checkOnly, bool opening) {
  // The opening and closing calls must be given the same check-only value, or one banner of the
  // pair would be missing or worded differently.
  if (checkOnly != 0 && checkOnly != 1) return;
  Out() << (opening ? enter : leave) << "---  Dump " << kind.c_str();
  if (checkOnly == 0)
    Out() << (opening ? " Container" : "Container") << " ---------------------------------------" << endl;
  else
    Out() << "Container -----<Error/Warning only>----------------------" << endl;
}

bool FiltersOnInterface(int mode) { return mode == FilterOnInterface || mode == FilterOnInterfaceWithConfiguration; }
bool FiltersOnKeyword(int mode) { return mode == FilterOnKeyword || mode == FilterOnKeywordWithConfiguration; }
// TypeStatistics lies inside this range, so the member loops have to test for it first. Otherwise
// a counting walk would dump each feature instead. Mode 0 is outside, and gives banners without
// members.
bool DumpsFeatures(int mode) { return mode >= FilterOnInterface && mode <= FilterOnKeywordWithConfiguration; }

void WriteWalkHeader(int mode, const QORUnicodeString& filter) {
  // An empty filter lets every non-null member through, so no filter line is announced for it. The
  // two statistics modes announce themselves whether there is a filter or not.
  const bool filtered = !filter.IsEmpty();
  if (FiltersOnInterface(mode) && filtered)
    Out() << comment << "--> Filtrage sur interface : " << filter << endl;
  else if (FiltersOnKeyword(mode) && filtered)
    Out() << comment << "--> Filtrage sur mot cle : " << filter << endl;
  else if (mode == TypeStatistics)
    Out() << comment << "--> Stats sur le container  : nb de features / types" << endl;
  else if (mode == NodeStatistics)
    Out() << comment << "--> Stats sur le container  : nb nodes /scopes + nb Cells / Body" << endl;
}

/// Whether the object answers the interface or is of the class of that name: the geometry of a topology
/// container is asked by its class ("QORFace"), having no interface of its own.
bool AnswersByName(const QORBaseUnknown_var& object, const QORUnicodeString& interfaceName) {
  const std::string name = interfaceName.ConvertToChar();
  // The answerer is built only to be tested, and name outlives it within the statement, so the
  // characters it is given stay valid.
  return static_cast<bool>(QORQueryAnswerer(object.Get(), name.c_str()));
}

/// Whether `text` holds `part` anywhere in it.
bool ContainsText(const QORUnicodeString& text, const QORUnicodeString& part) {
  // A plain search by characters, so upper and lower case differ: "pad" is not found in "Pad.1".
  // An empty part is found in any text, but FeaturePasses settles empty filters before coming
  // here.
  return std::string(text.ConvertToChar()).find(part.ConvertToChar()) != std::string::npos;
}

bool FeaturePasses(const QORISpecObject_var& feature, int mode, const QORUnicodeString& filter) {
  if (!feature) return false;
  if (filter.IsEmpty()) return true;
  // The keyword may sit in either name: "Hole" lets through a feature whose display name is
  // "Hole.3", whatever its internal name.
  if (FiltersOnKeyword(mode))
    return ContainsText(feature->GetName(), filter) || ContainsText(feature->GetDisplayName(), filter);
  if (FiltersOnInterface(mode)) {
    const std::string name = filter.ConvertToChar();
    QORBaseUnknown* implementation = feature->GetImpl(0);
    // Three tests are joined, so that one filter word may name an interface, a class that the
    // implementation derives from, or the exact type of the feature. The type has to match in
    // full, unlike a keyword.
    return AnswersByName(feature, filter) || (implementation && implementation->IsAKindOf(name.c_str())) ||
           feature->GetType().Str() == name;
  }
  return true;
}

bool GeometryPasses(const QORBaseUnknown_var& geometry, int mode, const QORUnicodeString& filter) {
  if (!geometry) return false;
  if (filter.IsEmpty()) return true;
  // With a keyword filter no geometry passes, so modes 2 and 6 on a topology container write only
  // the header and the banners, and no geometry lines.
  if (FiltersOnKeyword(mode)) return false;
  if (FiltersOnInterface(mode)) return AnswersByName(geometry, filter);
  return true;
}

/// The members counted by their implementation's class, in order of first appearance.
class TypeCounts {
 public:
  void Count(QORBaseUnknown* member) {
    const std::string name(ImplementationClass(member));
    // A linear search through the pairs keeps the classes in order of first appearance, which a
    // sorted map would lose. The cost grows with the number of distinct classes, not only with
    // that of members.
    auto found = std::find_if(counts_.begin(), counts_.end(), [&](const auto& entry) { return entry.first == name; });
    if (found == counts_.end())
      counts_.emplace_back(name, 1);
    else
      ++found->second;
  }

  /// The percentages are taken of every member, whether it passed the filter or not.
  void Write(int members) const {
    // Leaving here also protects the division below: a count exists only if there was at least one
    // member. The warning appears as well when members exist but the filter let none through.
    if (counts_.empty()) {
      Out() << comWarning << "Empty Container" << endl;
      return;
    }
    // With 12 members of which a filter lets 3 pass, all of one class, the line gives 3 features
    // and 25.000%, and the total still reads 12. Under a filter the percentages therefore need not
    // add up to 100.
    for (const auto& [name, count] : counts_)
      Out() << comment << count << " features " << name.c_str() << " ("
            << QORZvrDump::Format("%8.3f", 100.0 * count / members).c_str() << "%)" << endl;
    Out() << static_cast<int>(counts_.size()) << " Total type of features " << endl;
    Out() << members << " Total of features " << endl;
  }

 private:
  std::vector<std::pair<std::string, int>> counts_;
};

/// The internal-import check of the container's document: the internal imports that no longer map onto the
/// topology of their base, as the document's own comparison finds them.
void WriteInternalImportCheck(const QORIContainer_var& container) {
  // The heading is written before the document is looked for, so it stands alone when the
  // container gives no document or the document lacks the comparison interface.
  Out() << endl << endl;
  Out() << " ++++++++++++ Rajout du Dump de la nouvelle interface de Check des Imports Internes. ++++++++++++ " << endl
        << endl;
  const auto linkable = As<QORILinkableObject>(container);
  const QORHandle<QORDocument> document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  if (!document) return;
  const auto check = As<QORIDocumentInternalLinkCompareValues>(document);
  if (!check) return;
  QORListValQORUnicodeString names;
  const HRESULT compared = check->CompareInternalLinkValues(names);
  Out() << "Execution du test de comparaison topologique sur les Imports Internes de la MechanicalPart" << endl;
  // The names are listed below even after a failed comparison. The KO line is what tells the
  // reader that the list comes from such a run.
  Out() << (FAILED(compared) ? "Exec KO !" : "Exec OK !") << endl;
  for (const auto& name : names)
    Out() << " InternalImport " << name << " is not topologically mappable with its base" << endl;
}

void DumpFeatureMembers(const QORIContainer_var& container, QORBrpGraph* graph, int mode, int checkOnly,
                        const QORUnicodeString& filter, QORListValQORISpecObject_var& features, QORRawCollint& codes) {
  const QORListValQORBaseUnknown_var members = container->ListMembers("QORISpecObject");
  TypeCounts counts;
  int index = 0;
  for (const auto& member : members) {
    // The rank is taken before the filter, so the number passed on is the member's place in the
    // container, counted from 0. If only the third member passes, it is dumped with 2, and the
    // same feature keeps its number under any filter.
    const int position = index++;
    const QORISpecObject_var feature = As<QORISpecObject>(member);
    if (!FeaturePasses(feature, mode, filter)) continue;
    // Counting takes the place of dumping. In this mode the features and codes lists receive
    // nothing from the walk.
    if (mode == TypeStatistics)
      counts.Count(feature.Get());
    else if (DumpsFeatures(mode))
      QORZvrBrepDump::DumpFeature(feature, graph, position,
                                  mode == FilterOnKeywordWithConfiguration ? FilterOnInterfaceWithConfiguration : mode,
                                  checkOnly, features, codes);
  }
  if (mode == TypeStatistics) counts.Write(members.Size());
}

void DumpTopologyMembers(const QORIContainer_var& container, QORBrpGraph* graph, int mode,
                         const QORUnicodeString& filter) {
  // Geometry goes through the same steps as features, with GeometryPasses as the filter and ranks
  // from 0. It takes no check-only value and fills no lists, so a check-only run changes just the
  // banners here.
  const QORListValQORBaseUnknown_var members = container->ListMembers("QORGeometry");
  TypeCounts counts;
  int index = 0;
  for (const auto& member : members) {
    const int position = index++;
    if (!GeometryPasses(member, mode, filter)) continue;
    if (mode == TypeStatistics)
      counts.Count(member.Get());
    else if (DumpsFeatures(mode))
      QORZvrBrepDump::DumpGeometry(graph, member, position, 0, 0);
  }
  if (mode == TypeStatistics) counts.Write(members.Size());
}

void DumpSeeBodies(const QORIContainer_var& container, QORBrpGraph* graph) {
  // The tags come from the container, but the objects behind them have to be looked up in its
  // geometry factory, so both are needed. If either is missing, nothing is written between the
  // banners.
  const QORBaseUnknown_var geometry = QORMfBRepUtils::GetGeoContainer(container);
  const QORHandle<QORGeoFactory> factory = As<QORGeoFactory>(geometry);
  if (!factory) return;
  const QORIVisuBodyContainer_var bodies = As<QORIVisuBodyContainer>(container);
  QORRawCollQORULONG32 tags;
  if (!bodies || bodies->GetTags(tags, 0) != S_OK) return;
  // The tag list is read from rank 1 to Size() inclusive. A tag of 0 or one that the factory
  // cannot resolve is skipped, yet the position still counts it: for tags 0, 41, 0, 57 with both
  // objects found, the bodies are numbered 2 and 4.
  for (int position = 1; position <= tags.Size(); ++position) {
    if (tags[position] == 0) continue;
    const QORHandle<QORGeometry> body = factory->FindObjectFromTag(static_cast<std::int32_t>(tags[position]));
    if (body) QORZvrBrepDump::DumpGeometry(graph, body, position, 0, 0);
  }
}

void DumpAccessTables(const QORBaseUnknown_var& container) {
  if (const QORIBRepAccessFactoryPriv_var factory = As<QORIBRepAccessFactoryPriv>(container))
    factory->DumpBRepAccessManager();
}

const char* UpdateStatus(const QORISpecObject_var& feature) {
  if (!feature) return " <***ERROR***> ";
  // The handle is tested first, so callers may pass an empty feature and get the error mark in the
  // text instead.
  return feature->IsUpToDate(QORBaseUnknown_var()) ? " <Updated> " : " <NotUpdated> ";
}

void WritePartBanner(int checkOnly, bool opening) {
  // Follows the rule of WriteContainerBanner: a check-only value other than 0 and 1 writes no
  // banner, though the contents of the part are still dumped.
  if (checkOnly != 0 && checkOnly != 1) return;
  Out() << (opening ? enter : leave) << "---  Dump Part "
        << (checkOnly == 0 ? "---------------------------------------" : "-----<Check only>----------------------")
        << endl;
}

/// The bodies and sets of the part, in the order of its tree.
QORListValQORISpecObject_var ToolsOf(const QORISpecObject_var& part) {
  const QORHandle<QORIDescendants> descendants = As<QORIDescendants>(part);
  // Gathers tools at any depth, sets within sets included, whereas LeavesOf looks only at direct
  // children. The ranks in this list are the tool numbers that DumpPart writes.
  return descendants ? descendants->GetAllChildren("QORIBasicTool") : QORListValQORISpecObject_var();
}

/// The features directly under the part that are neither bodies nor sets.
QORListValQORISpecObject_var LeavesOf(const QORISpecObject_var& part) {
  QORListValQORISpecObject_var leaves;
  const QORHandle<QORIDescendants> descendants = As<QORIDescendants>(part);
  if (!descendants) return leaves;
  // The reference planes are not sorted out here. DumpPartLeaves does that, because it has the
  // part interface needed to list them.
  for (const auto& child : descendants->GetDirectChildren("QORISpecObject"))
    if (child && !As<QORIBasicTool>(child)) leaves.Append(child);
  return leaves;
}

void WritePublications(QORIPrtPart_var part) {
  QORListValQORUnicodeString names;
  QORListValQORBaseUnknown_var elements, owners;
  QORMfPubliAnalyse::ListPublications(part, names, elements, owners, 1, 0);
  // The three lists are read at the same rank from 1, so elements and owners must be at least as
  // long as names. The objects are written as addresses, which allows matching them with other
  // dumps of the same session.
  for (int index = 1; index <= names.Size(); ++index)
    Out() << "Publication: " << names[index] << " of element: " << static_cast<void*>(elements[index].Get())
          << " from feature " << static_cast<void*>(owners[index].Get()) << endl;
}

/// The reference planes, imported bodies and external-reference body of the part.
void DumpPartContents(const QORIPrtPart_var& part, QORBrpGraph* graph, int checkOnly,
                      QORListValQORISpecObject_var& features, QORRawCollint& codes) {
  const QORListValQORISpecObject_var planes = part->GetReferencePlanes();
  if (planes.Size() > 0) Out() << comment << "--- RefPlanes -------------------" << endl;
  // Each plane and each imported body is given index 0, so those lines carry no rank of their own;
  // 1 is the plain feature mode.
  for (const auto& plane : planes) QORZvrBrepDump::DumpFeature(plane, graph, 0, 1, checkOnly, features, codes);
  const QORListValQORISpecObject_var imports = part->GetImports();
  if (imports.Size() > 0) Out() << comment << "--- ImportedBodys ---------------" << endl;
  for (const auto& body : imports) QORZvrBrepDump::DumpFeature(body, graph, 0, 1, checkOnly, features, codes);
  // This body goes through the short feature dump and not through DumpFeature, so it adds nothing
  // to features or codes.
  if (const QORISpecObject_var external = part->GetBodyForExternalReferences()) {
    Out() << comment << "ExternalReference Body : ";
    QORZvrBrepDump::DumpFTR(external, 0);
    Out() << endl;
  }
}

void DumpPartLeaves(const QORIPrtPart_var& part, const QORISpecObject_var& partFeature, QORBrpGraph* graph,
                    int checkOnly, QORListValQORISpecObject_var& features, QORRawCollint& codes) {
  const QORListValQORISpecObject_var planes = part->GetReferencePlanes();
  int written = 0;
  for (const auto& leaf : LeavesOf(partFeature)) {
    // Planes may also be direct children of the part. They are passed over because
    // DumpPartContents has already written them, and a second DumpFeature would repeat their line
    // and any finding.
    if (Holds(planes, leaf)) continue;
    // The heading waits for the first leaf that is really written, so a part whose only leaves are
    // planes shows none. The count rises just before each dump, so leaves are numbered from 1
    // without gaps.
    if (written == 0) Out() << comment << "--- Leaf Features ---------------" << endl;
    QORZvrBrepDump::DumpFeature(leaf, graph, ++written, 1, checkOnly, features, codes);
  }
}

}  // namespace

QORMfCheckCode QORZvrBrepDump::DumpContainer(const QORIContainer_var& container, int mode, int checkOnly,
                                             const QORUnicodeString& filter) {
  // The lists are local, so this form suits a caller who wants the text alone: what the checks
  // gather is dropped on return.
  QORListValQORISpecObject_var features;
  QORRawCollint codes;
  return DumpContainer(container, mode, checkOnly, filter, features, codes);
}

QORMfCheckCode QORZvrBrepDump::DumpContainer(const QORIContainer_var& container, int mode, int checkOnly,
                                             const QORUnicodeString& filter, QORListValQORISpecObject_var& features,
                                             QORRawCollint& codes) {
  QORZvrDump::Guard(
      [&] {
        // Leaves the guarded function only; the method still returns its code, with nothing
        // written. The test must precede ViewOf, which calls the container without testing it.
        if (!container) return;
        const ContainerView view = ViewOf(container);
        Out() << endl;
        WriteContainerBanner(view.name, checkOnly, true);
        switch (view.kind) {
          case ContainerKind::Feature:
          case ContainerKind::Product:
            WriteWalkHeader(mode, filter);
            DumpFeatureMembers(container, view.graph, mode, checkOnly, filter, features, codes);
            // Runs for feature and product containers in each mode, statistics and check-only runs
            // included, so the comparison of internal imports is part of the cost of any such
            // dump.
            WriteInternalImportCheck(container);
            break;
          case ContainerKind::BRep:
            // Mode, filter and check-only value play no part for this kind: the access factory
            // writes its tables in its own form, or nothing comes between the banners if the
            // container has no such factory.
            DumpAccessTables(container);
            break;
          case ContainerKind::Topology:
            WriteWalkHeader(mode, filter);
            DumpTopologyMembers(container, view.graph, mode, filter);
            break;
          case ContainerKind::SeeBody:
            DumpSeeBodies(container, view.graph);
            break;
          case ContainerKind::BRepMode:
            break;
          case ContainerKind::Other:
            Out() << "Not Yet Implemented " << endl;
            break;
        }
        WriteContainerBanner(view.name, checkOnly, false);
        Out() << endl;
      },
      [](QORError* error) {
        DumpERR("Dump Container", error);
        Out() << endl;
      });
  return kNothingFound;
}

QORMfCheckCode QORZvrBrepDump::DumpPart(const QORIContainer_var& container, int mode, int checkOnly,
                                        QORListValQORISpecObject_var& features, QORRawCollint& codes) {
  QORZvrDump::Guard(
      [&] {
        Out() << endl;
        WritePartBanner(checkOnly, true);
        // Each early exit writes the closing banner itself before returning, because the common
        // one stands at the end of the function. A new exit has to do the same to keep the pair
        // complete.
        if (!container) {
          Out() << comWarning << " not a QORIPrtContainer" << endl;
          WritePartBanner(checkOnly, false);
          return;
        }
        const QORIPrtContainer_var partContainer = As<QORIPrtContainer>(container);
        // A container that does not answer QORIPrtContainer gives an empty part feature instead of
        // a call through an empty handle.
        const QORISpecObject_var partFeature = partContainer ? partContainer->GetPart() : QORISpecObject_var();
        QORIPrtPart_var part = As<QORIPrtPart>(partFeature);
        if (!part) {
          Out() << comWarning << " part Not Found" << endl;
          WritePartBanner(checkOnly, false);
          return;
        }
        const QORIContainer_var brep = partContainer->GetBRepContainer();
        const QORIMfBrepContainer_var naming = As<QORIMfBrepContainer>(brep);
        // The graph may be null when the B-rep container offers no naming. It is passed on as it
        // is, and the line below leaves the graph text out.
        QORBrpGraph* graph = naming ? naming->GetNamingGraph() : nullptr;

        Out() << comment << "part : ";
        DumpFTR0(partFeature);
        Out() << UpdateStatus(partFeature);
        const QORIProduct_var product = QORZvrGetProductsFromPart(part);
        if (product && !SameObject(product, partFeature)) {
          Out() << "  product : ";
          // The host's products are no features: they are named by their object identity.
          if (const QORISpecObject_var feature = As<QORISpecObject>(product))
            DumpFTR0(feature);
          else
            Out() << GetObjectInfo(product);
        }
        if (graph) Out() << "  (Graph GN : *" << graph->GetNumber() << ", address " << static_cast<void*>(graph) << ")";
        Out() << endl;

        if (mode == PartContents) DumpPartContents(part, graph, checkOnly, features, codes);
        // Both layouts walk the tools: contents writes one short line for each, tools makes a full
        // DumpTool of each. With any other mode only the part line and the publications are
        // written.
        if (mode == PartContents || mode == PartTools) {
          const QORISpecObject_var mainTool = As<QORISpecObject>(part->GetMainTool());
          if (mainTool && mode == PartContents) {
            Out() << comment << "--- Tools ----------------------------" << endl;
            Out() << comment << "MainTool : ";
            DumpFTR0(mainTool);
            Out() << UpdateStatus(mainTool) << endl;
          } else if (mainTool) {
            // Index 0 marks the main tool, and DumpTool then leaves the number out of the heading.
            // It is dumped before the loop so that it comes first wherever it stands in the tree.
            DumpTool(mainTool, graph, 0, PartTools, checkOnly, features, codes);
          }
          const QORIMechanicalTool_var main = As<QORIMechanicalTool>(mainTool);
          int position = 0;
          for (const auto& tool : ToolsOf(partFeature)) {
            // The position rises before the main tool is passed over, so the numbers are ranks in
            // the whole list. With the main tool first of three, the others are written as 2 and
            // 3. If there is no main tool, none is skipped.
            ++position;
            if (main && As<QORIMechanicalTool>(tool) == main) continue;
            if (mode == PartContents) {
              Out() << comment << "Tool " << position << ":";
              DumpFTR0(tool);
              Out() << endl;
            } else {
              DumpTool(tool, graph, position, PartTools, checkOnly, features, codes);
            }
          }
        }
        if (mode == PartContents) DumpPartLeaves(part, partFeature, graph, checkOnly, features, codes);
        WritePublications(part);
        WritePartBanner(checkOnly, false);
      },
      [](QORError* error) {
        DumpERR("Dump Part", error);
        Out() << endl;
      });
  return kNothingFound;
}

QORMfCheckCode QORZvrBrepDump::DumpTool(const QORISpecObject_var& tool, QORBrpGraph* graph, int index, int mode,
                                        int checkOnly, QORListValQORISpecObject_var& features, QORRawCollint& codes) {
  // Declared outside the guarded function, which sets it by reference, so that the value is still
  // there to return. An empty tool gives kNothingFound and no text; only an object that is no
  // mechanical tool gives kNotATool.
  QORMfCheckCode code = kNothingFound;
  QORZvrDump::Guard(
      [&] {
        if (!tool) return;
        Out() << comment << "--- Tool (";
        DumpFTR0(tool);
        Out() << "," << UpdateStatus(tool);
        if (index != 0)
          Out() << ") n " << index << " ----------";
        else
          Out() << ") -------------";
        Out() << endl;
        const QORIMechanicalTool_var body = As<QORIMechanicalTool>(tool);
        if (!body) {
          Out() << comment << "   Tool is NULL " << endl;
          code = kNotATool;
          return;
        }
        const QORHandle<QORIDescendants> descendants = As<QORIDescendants>(tool);
        int position = 0;
        // Only direct children are walked; a nested set gets its own feature line, and its
        // contents are not opened here. Without QORIDescendants the loop has nothing to do, and
        // the closing information on the tool is still written.
        for (const auto& child :
             descendants ? descendants->GetDirectChildren("QORISpecObject") : QORListValQORISpecObject_var()) {
          DumpFeature(child, graph, ++position, mode, checkOnly, features, codes);
          const QORHandle<QORIShapeInOutAccess> access = As<QORIShapeInOutAccess>(child);
          // Children without shape access have had their feature line and skip just the
          // attributes. For the others the input attributes come before the output ones.
          if (!access) continue;
          QORListValQORISpecAttribute_var ins, outs;
          access->GetAttributesInOnCurrentContext(ins);
          access->GetAttributesOutOnCurrentContext(outs);
          for (const auto& attribute : ins) DumpAttr(attribute);
          for (const auto& attribute : outs) DumpAttr(attribute);
        }
        Out() << comment << " ------- Infos -----------" << endl;
        Out() << comment << "firstShapeFeature :";
        DumpFTR0(body->GetFirstShapeFeature());
        Out() << " , lastShapeFeature  :";
        DumpFTR0(body->GetLastShapeFeature());
        Out() << " , lastShapeFeatureSuccessfullyUpdated :";
        DumpFTR0(body->GetLastUpdatedSolid());
        Out() << endl;
        Out() << comment << "lastSolid Attribute :";
        DumpAttr(body->GetResultOUT());
        Out() << endl;
        const QORHandle<QORIMechanicalVisu> visu = As<QORIMechanicalVisu>(tool);
        // A tool without QORIMechanicalVisu is written with status 0, so a 0 in the dump can also
        // mean that the interface is missing.
        Out() << comment << "visuStatus :" << (visu ? visu->GetVisuStatus() : 0);
        if (const QORISpecObject_var operation = body->GetBooleanOperation()) {
          Out() << " ' BooleanOperation :";
          DumpFTR0(operation);
        }
        Out() << endl;
      },
      [](QORError* error) {
        DumpERR("Dump Tools", error);
        Out() << endl;
      });
  return code;
}

QORMfCheckCode QORZvrBrepDump::DumpBRepCont(const QORBaseUnknown_var& object, int, int) {
  QORZvrDump::Guard(
      [&] {
        Out() << endl;
        Out() << enter << "---  Dump BRepContainer ---------------------------------------" << endl;
        // The object may be any one from which the B-rep container can be reached, not only the
        // container itself. An empty object and a container that is not found get separate
        // warnings, and both still reach the closing banner.
        if (!object) {
          Out() << comWarning << " ** NULL Pointer ***" << endl;
        } else if (const QORIBRepAccessFactoryPriv_var factory =
                       As<QORIBRepAccessFactoryPriv>(QORMfBRepUtils::GetBRepContainer(object))) {
          factory->DumpBRepAccessManager();
        } else {
          Out() << comWarning << " BRepContainer Not Found" << endl;
        }
        Out() << leave << "---  Dump BRepContainer ---------------------------------------" << endl;
      },
      [](QORError* error) {
        DumpERR("Dump BRepContainer", error);
        Out() << endl;
      });
  return kNothingFound;
}

void QORZvrBrepDump::DumpCONTAINER(const QORIContainer_var& container, int withDocument) {
  QORZvrDump::Guard(
      [&] {
        if (!container) {
          Out() << "  [Cont *** NULL Pointer *** ] ";
          return;
        }
        QORBaseUnknown* implementation = container->GetImpl(0);
        if (!implementation) {
          Out() << "  [Cont impl *** NULL Pointer *** ] ";
          return;
        }
        // The first interface that answers names the kind, so the order matters for a container
        // that answers several: one with both the part and B-rep interfaces is written as PRTCont.
        // The class name from the meta object comes last, and without one the kind is empty.
        const char* kind = As<QORIPrtContainer>(container)      ? "PRTCont"
                           : As<QORIMfBrepContainer>(container) ? "BrpCont"
                           : As<QORGeoFactory>(container)       ? "GeoCont"
                           : implementation->GetMetaObject()    ? implementation->GetMetaObject()->GetName()
                                                                : "";
        // The address is that of the implementation and not of the handle passed in, so dumps made
        // through different interfaces of one container can be matched.
        Out() << "  [" << kind << " <" << static_cast<void*>(implementation) << ">";
        if (withDocument != 0) {
          const QORHandle<QORILinkableObject> linkable = As<QORILinkableObject>(container);
          const QORHandle<QORDocument> document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
          if (document)
            Out() << " Of Document " << document->StorageName();
          else
            Out() << "*** NULL Pointer ***";
        }
        Out() << "] ";
      },
      [](QORError*) { Out() << comError << "DumpCONTAINER " << endl; });
}

void QORZvrBrepDump::DumpFTRS(const char* title, const QORListValQORISpecObject_var& features) {
  // The address of a reference is never null, so the null-pointer text of DumpFTRSP can appear
  // only for callers that go to it directly.
  DumpFTRSP(title, &features);
}

namespace {

/// Whether the non-null features lie in more than one container; a missing container differs too.
bool InSeveralContainers(const QORListValQORISpecObject_var& features) {
  // The first container found becomes the reference, and the others are compared with it alone.
  // That is enough to detect a difference, and the loop stops at the first one.
  QORIContainer_var reference;
  bool first = true;
  for (const auto& feature : features) {
    if (!feature) continue;
    const QORIContainer_var container = feature->GetFeatContainer();
    if (first && container) {
      reference = container;
      first = false;
    } else if (!first && !SameObject(container, reference)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void QORZvrBrepDump::DumpFTRSP(const char* title, const QORListValQORISpecObject_var* features) {
  QORZvrDump::Guard(
      [&] {
        if (!features) {
          Out() << comment << title << " : *** Pointeur NULL ***" << endl;
          return;
        }
        if (features->Size() == 0) {
          Out() << comment << title << " : *** Empty ***" << endl;
          return;
        }
        // Worked out once before the loop, because the answer depends on the whole list. The
        // container is added to each line only when it helps to tell the features apart, so a list
        // from a single container stays short.
        const bool several = InSeveralContainers(*features);
        Out() << comment << title << " : ( nb Elem : " << features->Size() << ")" << endl;
        for (int index = 1; index <= features->Size(); ++index) {
          const QORISpecObject_var& feature = (*features)[index];
          Out() << comment << "   elem " << index << " : ";
          // An empty entry keeps its line and its number, so the lines written match the count in
          // the title and the ranks in the caller's list.
          if (!feature) {
            Out() << "*** Null Pointer *** ";
          } else {
            DumpFTR0(feature);
            if (several)
              if (const QORIContainer_var container = feature->GetFeatContainer()) DumpOBJ(container, 0);
          }
          Out() << endl;
        }
      },
      [](QORError*) { Out() << comment << comError << "DumpFTRS " << endl; });
}
