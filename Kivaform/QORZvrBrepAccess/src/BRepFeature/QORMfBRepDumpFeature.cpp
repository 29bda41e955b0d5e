// The dump of a B-rep feature on the modeler's trace stream: its kind and state, its father, its attributes,
// its internal scope, body and cells, its implementation value and where its selection resolves, or the
// short form of a few lines.

#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepAccess/QORIOrientation.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Naming/QORBrpBridge.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrBrepConfigTools.h"
#include "Kivaform/QORZvrBrepAccess/src/QORMfFeatureDumpForms.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

using namespace QORMfTraceManip;

using QORMfFeatureDumpForms::IsFullLevel;
using QORMfFeatureDumpForms::IsShortLevel;
using QORMfFeatureDumpForms::TagOf;
using QORMfFeatureDumpForms::WriteTags;

// Compared with GetBRepBuildType(): a feature whose build type equals this prints as having a
// permanent body, and every other build type prints as temporary.
constexpr int kPermanentBody = 1;
// The value of GetBRepSupportType() for which a missing support is no anomaly in itself;
// DumpSupport then looks at the feature's properties to say which case it is.
constexpr int kNoSupportKind = 4;
// With the value below, one of the two resolve modes for which DumpLocation prints the
// orientations; under any other mode the resolution still runs but its orientations stay out of
// the trace.
constexpr int kResolveModeDefault = 1;
constexpr int kResolveModeMonoFond = 2;

using QORMfFamilyErrors::IsFamilyError;

// Every branch returns a string literal, so DumpState can keep the bare pointer for the whole
// dump. An unlisted type gives a warning text instead of failing, because a dump has to work on a
// damaged feature too.
const char* KindText(int brepType) {
  switch (brepType) {
    case MfFunctionalBRepType:
      return "Functional";
    case MfRelimitedBRepType:
      return "Relimited";
    case MfBorderBRepType:
      return "Border";
    case MfWireBRepType:
      return "Wire";
    default:
      return "*** WARNING *** type BRep inconnu";
  }
}

// One property is enough. DumpInternalData uses the answer to turn its expectations round, since a
// scope or body is normal for other features and an error for these.
bool IsColourOrAttributeFeature(QORMfBRep& feature) {
  return HasProperty(&feature, "FeatureForColor") || HasProperty(&feature, "FeatureForAttributes");
}

}  // namespace

/// The values that the dump reads once.
struct QORMfBRep::DumpState {
  // Dump builds one of these on its stack, ReadDumpValues fills it, and the full or short form
  // then prints from it. It keeps a reference to the feature, so it must not outlive the call.
  explicit DumpState(QORMfBRep& feature) : self(feature) {}
  DumpState(const DumpState&) = delete;
  DumpState& operator=(const DumpState&) = delete;

  QORMfBRep& self;
  QORISpecObject_var spec;
  QORISpecAttrAccess_var access;
  // The text fields, this one and `state`, `error` and `body`, point at string literals and own
  // nothing. A text built at run time would need a string member, as `version` has.
  const char* kind = "";
  QORUnicodeString version;
  QORSoftwareConfiguration_var configuration;
  // Filled by GetConfiguration as an output argument; nonzero adds the <ConfigToStore> mark, which
  // is printed only when a configuration exists.
  int storeFlag = 0;
  bool reroute = false;
  const char* state = "";
  const char* error = "";
  const char* body = "";
  bool super = false;
  QORISpecObject_var father;
  QORISpecObject_var support;
  QORISpecObject_var label;
};

// A level that is neither full nor short returns before anything is read or written. The full test
// comes first, so a level that passed both would take the full form.
void QORMfBRep::Dump(int level) {
  if (!IsFullLevel(level) && !IsShortLevel(level)) return;
  try {
    // The values are read before either form prints its first line, so an error raised while
    // reading leaves no half-written heading behind.
    DumpState values(*this);
    ReadDumpValues(values);
    if (IsFullLevel(level))
      DumpFull(values);
    else
      DumpShort(values);
  } catch (const QORThrown& thrown) {
    // Only errors of the family get this closing line in the trace; any other error passes through
    // without one. Both kinds are thrown again below.
    if (IsFamilyError(thrown)) Out() << red << leave << comError << "Dump Feature Brep  (Catchee)" << endl << endl;
    // The error goes on to the caller whole: it is the caller's to flush.
    throw;
  }
}

void QORMfBRep::ReadDumpValues(DumpState& values) {
  Out().Margin(0);
  values.kind = KindText(GetBRepType());
  QORZvrBrepConfigTools::GetNameFromBRepVersion(GetBRepVersion(), QORUnicodeString(), values.version);
  values.configuration = GetConfiguration(values.storeFlag);
  values.reroute = IsAllowGeomReroute();
  values.spec = As<QORISpecObject>(this);
  // The handle is dereferenced without a test below and in the attribute steps, so RequireAccess
  // has to deliver a usable one or raise.
  values.access = RequireAccess(QORRaiseSite::General);
  // A feature that yields no QORISpecObject counts as not updated, and a few lines below it also
  // gets an empty father. The `spec` test has to stay in front of both calls.
  values.state = values.spec && values.spec->IsUpToDate(QORBaseUnknown_var()) ? "Updated" : "** Not Updated **";
  values.error = GetBRepBuildError() == 0 ? "WithBuildError" : "WithoutBuildError";
  values.body = GetBRepBuildType() == kPermanentBody ? "WithPermanentBody" : "WithTemporaryBody";
  values.super = IsSuperBRepMode(MfSuperBRep);
  values.father = values.spec ? values.spec->GetFather() : QORISpecObject_var();
  values.support = GetSupport();
  // The label is read only when the key exists and the attribute holds a value. Otherwise it stays
  // empty, which DumpAttributes reports as a warning and not as an error.
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalSubElementLabel(values.access);
  if (key && values.access->TestAttributeValue(key)) values.label = values.access->GetSpecObject(key);
}

void QORMfBRep::DumpFull(DumpState& values) {
  // The heading has to come first, because it opens the trace level that the last line of this
  // method closes.
  DumpHeading(values);
  DumpFather(values);
  Out() << comment << red << "--- Attributs -----------------------------------";
  DumpAttributes(values);
  Out() << comment << red << "--- Gestion Interne -----------------------------";
  DumpInternalData();
  Out() << comment << red << "--- Implementation value ------------------------";
  DumpImplementationValue();
  Out() << comment << red << "--- Location ------------------------------------";
  DumpLocation();
  // This `leave` pairs with the `enter` in DumpHeading. An error that escapes one of the sections
  // skips it, which is why the handler in Dump writes a `leave` of its own.
  Out() << red << leave << red << "--- Dump Feature Brep ----------------- " << endl;
}

void QORMfBRep::DumpShort(DumpState& values) {
  // The short form uses the same values as the full one but opens no trace level, and it leaves
  // out the internal data, the implementation value and the resolution.
  Out() << comment << "Feature BRep : ";
  QORZvrBrepDump::DumpFTR(values.spec, 0);
  Out() << " <" << values.state << "> ";
  if (values.reroute) Out() << comment << "GeomReroute is Allowed for next Build";
  Out() << "  father ";
  QORZvrBrepDump::DumpFTR(values.father, 0);
  DumpBRepinfo();
  DumpSupportAttribute(values);
  DumpLabel();
}

void QORMfBRep::DumpHeading(DumpState& values) {
  Out() << endl << red << enter << red << "--- Dump Feature Brep -----------------";
  Out() << comment;
  QORZvrBrepDump::DumpFTR(values.spec, 0);
  Out() << " >" << values.kind << "< [" << values.state << "] " << red << " {" << GetMetaObject()->GetName() << ","
        << static_cast<const void*>(Identity()) << "}";
  if (values.reroute) Out() << comment << "GeomReroute is Allowed for next Build";
  // The sick body is asked for only when the feature has an update error. The handle lives in this
  // block alone, and an empty one prints nothing.
  if (HasUpdateError()) {
    QORBody_var sick;
    CreateSickBody(sick);
    if (sick) Out() << comment << comWarning << " Unresolve *** associated sick Body :" << TagOf(sick);
  }
  Out() << comment << red << (values.super ? "--> Super Feature <-- " : "--> Basic BRep <-- ") << values.version << " ["
        << values.body << "," << values.error << "]";
}

void QORMfBRep::DumpFather(DumpState& values) {
  if (!values.father) {
    Out() << comment << red << "*** WARNING ***    father : NULL  ";
    return;
  }
  const QORISpecObject_var shape = GetFatherShapeFeature();
  Out() << comment << "father : ";
  // The shape feature is printed only when it differs from the direct father. With father F inside
  // shape S the line reads "father : S , father feature : F"; when F is itself the shape, it reads
  // "father : F".
  if (shape && shape != values.father) {
    QORZvrBrepDump::DumpFTR(shape, 0);
    Out() << " , father feature : ";
  }
  QORZvrBrepDump::DumpFTR(values.father, 0);
  const QORISpecObject_var grandfather = values.father->GetFather();
  // A grandfather already printed as the shape is left out. For F inside S, where S is also F's
  // father, nothing is added; if F is the shape and its father is G, G follows as the grandfather.
  if (grandfather && grandfather != shape) {
    Out() << " --> Granfather : ";
    QORZvrBrepDump::DumpFTR(grandfather, 0);
  }
  Out() << endl << comment << "aggregation : ";
  QORZvrBrepDump::DumpFTR(values.spec, 1);
  Out() << endl;
}

void QORMfBRep::DumpAttributes(DumpState& values) {
  if (values.configuration) {
    Out() << comment << " Config <" << static_cast<const void*>(values.configuration.Get()) << "> : ("
          << QORZvrBrepDump::DumpSoftwareModificationLevel(values.configuration.Get(), 1);
    if (values.storeFlag) Out() << ",<ConfigToStore>";
    Out() << ") ";
  }
  DumpBRepinfo();
  DumpSupport(values);
  if (values.label) {
    Out() << comment << "label    : ";
    QORZvrBrepDump::DumpFTR(values.label, 0);
  } else {
    Out() << comment << red << "*** WARNING ***  label    : NULL ";
  }
  // The rest concerns super features only; a basic one ends here.
  if (!values.super) return;
  QORBaseUnknown_var superBRep;
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalSubElementSuperBRep(values.access);
  if (key && values.access->TestAttributeValue(key)) superBRep = values.access->GetSpecObject(key);
  // A super B-rep feature that is absent and one that does not offer QORIDump both end up as an
  // empty handle, so the warning below covers the two cases alike.
  const auto dump = superBRep ? As<QORIDump>(superBRep) : QORIDump_var();
  if (!dump) {
    Out() << comment << red << "*** WARNING ***  SuperBRepFeature : NULL ";
    return;
  }
  dump->Dump(0);
}

void QORMfBRep::DumpSupport(DumpState& values) {
  if (values.support) {
    Out() << comment << "support  : ";
    QORZvrBrepDump::DumpFTR(values.support, 0);
    // The master support is filled in as an output argument. Its absence is only a warning, and
    // the support attribute is still dumped afterwards.
    QORISpecObject_var master;
    GetMasterSupport(master);
    if (master) {
      Out() << " {master Support : ";
      QORZvrBrepDump::DumpFTR(master, 0);
      Out() << "}" << (master->IsUpToDate(QORBaseUnknown_var()) ? " Updated}" : " NotUpdated}");
    } else {
      Out() << red << " (*** WARNING ***  father Support : NULL)  ";
    }
    DumpSupportAttribute(values);
    return;
  }
  // Without a support, the support type decides: any type but kNoSupportKind should have had one
  // and gets the warning, while kNoSupportKind goes on to the properties.
  if (GetBRepSupportType() != kNoSupportKind) {
    Out() << comment << red << "*** WARNING ***  support  : NULL ";
    return;
  }
  // The first property that matches wins. A feature carrying both FeatureForAttributes and
  // FeatureForColor is therefore reported as one for attributes.
  const auto properties = As<QORIProperty>(this);
  if (!properties)
    Out() << comment << "*** WARNING ***  BRep feature without Support and without properties";
  else if (properties->HasProperty("FeatureForAttributes"))
    Out() << comment << "BRep feature without Support (BRep ftr for Attributes)";
  else if (properties->HasProperty("FeatureForColor"))
    Out() << comment << "BRep feature without Support (BRep ftr for Color)";
  else
    Out() << comment << "BRep feature without Support (BRep ftr with unknown properties)";
}

void QORMfBRep::DumpSupportAttribute(DumpState& values) {
  // Called by both the full and the short form. A missing key gives an empty handle without asking
  // for the attribute, and nothing is printed then, not even a warning.
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalSubElementSupport(values.access);
  if (const QORISpecAttribute_var attribute = key ? values.access->GetAttribute(key) : QORISpecAttribute_var())
    QORZvrBrepDump::DumpAttr(attribute);
}

void QORMfBRep::DumpInternalData() {
  const QORBaseUnknown_var self(Identity());
  // This branch stands outside the try block below, so an error raised here goes up to Dump and
  // ends the whole dump.
  if (IsColourOrAttributeFeature(*this)) {
    // A colour or attribute feature keeps no scope nor body of its own: having one is the error.
    DumpColorProperties();
    QORZvrBrepDump::DumpDelegatedGeometry(self, QORBaseUnknown_var());
    Out() << comment
          << (GetInternalScope() ? "*** ERROR *** scope interne  associe "
                                 : "*** WARNING *** pas de scope interne  associe ");
    Out() << comment
          << (GetInternalBody(0) ? "*** ERROR *** body interne  associe " : "*** WARNING *** pas de body associe ");
    return;
  }
  QORZvrBrepDump::DumpDelegatedGeometry(self, QORBaseUnknown_var());
  if (As<QORIOrientation>(this)) QORZvrBrepDump::DumpQORIOrientation(self);
  // A family error in the scope, cells or body is traced and flushed here, so the implementation
  // value and location sections still follow. Other errors go up to Dump.
  try {
    DumpInternalScopeAndBody();
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) throw;
    Out() << red << leave << comError << "Dump donnee interne (Catchee)" << endl << endl;
    thrown.Flush();
  }
}

void QORMfBRep::DumpInternalScopeAndBody() {
  const bool permanent = GetBRepBuildType() == kPermanentBody;
  // The scope with its key, node count and bridge appears in full mode only, whereas the cells and
  // the body below are printed in every mode.
  if (QORZvrBrepDump::FullMode()) {
    if (QORBrpScope* scope = GetInternalScope()) {
      Out() << comment << "scope interne : *" << scope->GetKey() << (permanent ? " <Suivi> " : " <Stockage> ")
            << "  nbnodes : " << scope->GetNbNodes();
      const QORBaseUnknown_var self(Identity());
      QORBrpGraph* graph = scope->GetGraph();
      // HasBridge is asked before GetBridge, and the graph is tested first. A missing graph and a
      // missing bridge both give a null pointer and so the same error text.
      QORBrpBridge* bridge = graph && QORMfBRepUtils::HasBridge(self, 0) ? graph->GetBridge(scope, 1) : nullptr;
      if (bridge)
        Out() << "  (scope with Assoc Bridge *" << bridge->GetNumber() << ")";
      else
        Out() << "  (*** ERROR *** no Assoc Bridge found)";
    } else {
      Out() << comment << "*** WARNING *** pas de scope interne  associe ";
    }
  }
  QORListValQORBaseUnknown_var cells;
  GetInternalCells(cells, 0, -2, 1);
  Out() << comment << "cell internes (" << cells.Size() << ") : [";
  WriteTags(cells);
  Out() << "]";
  if (const QORBody_var body = GetInternalBody(0)) {
    Out() << comment << "body interne : " << TagOf(body);
    if (permanent) Out() << "  <Permanent> ";
  } else {
    Out() << comment << "*** WARNING *** pas de body associe ";
  }
}

void QORMfBRep::DumpImplementationValue() {
  // Only a connexity error is absorbed, so that the delegated geometry and the dimensions below
  // still get printed. The test names that one class and is not the family test used by the other
  // sections.
  try {
    const auto value = GetImplementationValue("QORTopology");
    if (value) {
      Out() << comment << "implementation value (" << value->Size() << ") : [";
      WriteTags(*value);
      Out() << "]";
    } else {
      Out() << comment << red << "*** WARNING *** " << red << " pas de result ascocie";
    }
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORReportConnexityError")) throw;
    Out() << comment << comWarning << red << " Connexity Error GenericNaming ";
    thrown.Flush();
  }
  const QORBaseUnknown_var self(Identity());
  // DumpInternalData has already made this same call. Here it runs after GetImplementationValue,
  // so the trace shows the delegated geometry on both sides of that computation.
  QORZvrBrepDump::DumpDelegatedGeometry(self, QORBaseUnknown_var());
  int lowDimension = 0;
  int monoFond = 0;
  QORMfBRepServices::GetCorrectedDimension(self, lowDimension, monoFond);
  Out() << comment << "Low Dimension : " << lowDimension << " MonoFond : " << monoFond;
}

void QORMfBRep::DumpLocation() {
  DumpLabel();
  // Without a resolution scope the section consists of the label alone.
  QORBrpScope* scope = GetResolutionScope(QORBaseUnknown_var());
  if (!scope) return;
  // Declared outside the try block so that the handler can still reach it and give the selector
  // back.
  QORZvrHandedSelector selector;
  try {
    // Read before the mode is tested, since both forms of the line print the body's tag.
    const int bodyTag = TagOf(QORMfGNServices::GetBody(scope));
    if (QORZvrBrepDump::FullMode())
      Out() << comment << "ResolveScope : *" << scope->GetKey() << " (body " << bodyTag << ")";
    else
      Out() << comment << "ResolveBody : " << bodyTag;
    selector.Hold(*this, GetSelector(scope));
    QORListValQORBaseUnknown_var cells;
    QORListPtrQORBrpObject nodes;
    QORRawCollint cards;
    QORRawCollint orientations;
    QORListValQORBaseUnknown_var domains;
    const std::uint32_t mode = GetBRepResolveMode();
    // Resolve fills the five collections. With an empty selector it is skipped and they stay
    // empty, so neither of the two detail blocks below prints.
    if (selector) QORMfBRepResolve::Resolve(selector, scope, mode, cells, nodes, cards, orientations, domains);
    // The selector goes back before anything is printed. The nodes are bare pointers read after
    // this point, so they must not depend on the selector being held.
    selector.GiveBack();
    // DumpOrientations walks the three lists by the cells' count, so they must have equal sizes.
    // With 3 cells, 3 domains and only 2 orientations, for example, nothing is printed.
    if ((mode == kResolveModeDefault || mode == kResolveModeMonoFond) && cells.Size() > 0 &&
        cells.Size() == orientations.Size() && cells.Size() == domains.Size())
      DumpOrientations(cells, orientations, domains);
    if (QORZvrBrepDump::FullMode() && !nodes.IsEmpty()) DumpNodesAndCards(nodes, cards);
  } catch (const QORThrown& thrown) {
    // Giving back comes before the family test so that a rethrown error does not leave the
    // selector held. An error raised while printing arrives here after the first GiveBack, so a
    // second call has to be harmless.
    selector.GiveBack();
    if (!IsFamilyError(thrown)) throw;
    thrown.Flush();
  }
}

void QORMfBRep::DumpOrientations(const QORListValQORBaseUnknown_var& cells, const QORRawCollint& orientations,
                                 const QORListValQORBaseUnknown_var& domains) {
  Out() << comment << red << "--- Orientations GN ---------------------";
  Out() << "topos + orient (" << cells.Size() << ") : [ ";
  // The collections count from 1, hence the start at 1 and the inclusive end.
  for (int index = 1; index <= cells.Size(); ++index) {
    if (index > 1) Out() << ",";
    Out() << QORMfTopoServices::GetTag(cells[index]);
    // A zero orientation means none was found, and the domain's tag is then not asked for. Two
    // cells A and B with orientations 1 and 0 print A with its orientation and domain, and B with
    // the "orientGN NULL" mark.
    if (orientations[index] != 0)
      Out() << " (OrientGN :" << orientations[index] << "-DomainGN :" << QORMfTopoServices::GetTag(domains[index])
            << ")";
    else
      Out() << " (" << comError << "orientGN NULL)";
  }
  Out() << "]";
}

void QORMfBRep::DumpNodesAndCards(const QORListPtrQORBrpObject& nodes, const QORRawCollint& cards) {
  Out() << comment << red << "--- Appuis + CardList -------------------";
  // Nodes and cards are listed in two separate loops, each under its own count, so their sizes
  // need not agree. Null nodes are tolerated and marked.
  Out() << "nodes (" << nodes.Size() << ") : [ ";
  for (QORBrpObject* node : nodes) {
    if (node)
      Out() << "*" << node->GetKey();
    else
      Out() << "*** NULL Pointer ***)";
  }
  Out() << "]";
  Out() << "CardList (" << cards.Size() << ") : [ ";
  // Two cards of 1 and 3 come out as "CardList (2) : [ 1,3]".
  for (int index = 1; index <= cards.Size(); ++index) {
    if (index > 1) Out() << ",";
    Out() << cards[index];
  }
  Out() << "]";
}
