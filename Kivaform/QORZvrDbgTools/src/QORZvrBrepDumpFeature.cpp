// The feature dump: the one-line identity of a feature that every dump writes (its names, and in full mode
// its number and tag), its complete path, the identity texts of the cards, early features, and the check
// form that writes one line per feature while a part is walked and says what it found.

#include <algorithm>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIEarlySpec.h"
#include "Host/Features/QORIJournalingSpec.h"
#include "Host/Features/QORIOmbLinkSynchroStamp.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/Delegation/QORZvrSpecLevel.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/MF0GEOM/QORMfFeatureServices.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrDbgTools/src/QORZvrDumpSupport.h"

using namespace QORMfTraceManip;

namespace {

constexpr auto kNothingFound = static_cast<QORMfCheckCode>(0);
constexpr auto kNullFeature = static_cast<QORMfCheckCode>(1);
constexpr auto kScopeMissing = static_cast<QORMfCheckCode>(8);

/// The scope rules of a feature that the check form tells apart.
enum ScopeRule : int {
  MustHaveScope = 1,
  ShouldHaveScope = 2,
  MissingIsInformation = 3,
  InactiveFeature = 10,
  UpdateErrorFeature = 11,
  NotUpToDateFeature = 12,
  StartUpFeature = 13,
  CatalogFeature = 14,
};

/// The feature's persistent tag in full mode; 0 in light mode.
int Tag(const QORISpecObject_var& feature) {
  return feature && QORZvrBrepDump::FullMode() ? feature->GetUniqueIdentifier() : 0;
}

QORUnicodeString JournalingName(const QORISpecObject_var& feature) {
  QORUnicodeString name;
  QORZvrDump::Guard(
      [&] {
        if (const QORHandle<QORIJournalingSpec> journaling = As<QORIJournalingSpec>(feature))
          name = journaling->GetJournalingName();
      },
      [](QORError*) {});
  return name;
}

/// The names of a feature in their order of collection, each text once.
QORListValQORUnicodeString CollectNames(const QORISpecObject_var& feature) {
  QORListValQORUnicodeString names;
  const auto collect = [&](const QORUnicodeString& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.Append(name);
  };
  collect(feature->GetName());
  if (As<QORIJournalingSpec>(feature)) collect(JournalingName(feature));
  collect(feature->GetDisplayName());
  if (const QORHandle<QORIAlias> alias = As<QORIAlias>(feature)) collect(alias->GetAlias());
  return names;
}

void WriteIdentity(const QORISpecObject_var& feature) {
  if (!feature) {
    Out() << "*** Null Pointer *** ";
    return;
  }
  const QORListValQORUnicodeString names = CollectNames(feature);
  const int count = names.Size();
  for (int position = 1; position <= count; ++position) {
    if (position == 2) Out() << " (";
    if (position > 2) Out() << ",";
    Out() << names[count - position + 1];
  }
  bool opened = count > 1;
  if (QORZvrBrepDump::FullMode()) {
    Out() << (opened ? "," : " (");
    opened = true;
    QORZvrBrepDump::DumpFTRInfo(feature);
  }
  if (opened) Out() << ")";
}

/// The kind, tag and number of a scope, as the check form writes them.
struct ScopeFacts {
  const char* kind = "Geometry";
  int tag = 0;
  std::uint32_t number = 0;
};

ScopeFacts FactsOf(QORBrpScope* scope, bool tagOfBodyOnly) {
  ScopeFacts facts;
  facts.number = scope->GetKey();
  const QORBaseUnknown_var first = scope->GetNbAssociatedObjects() > 0 ? scope->GetAssociatedObject(1) : nullptr;
  if (!first) return facts;
  const QORBody_var body = As<QORBody>(first);
  if (body) facts.kind = "Body";
  facts.tag = QORMfTopoServices::GetTag(tagOfBodyOnly ? body : first);
  return facts;
}

/// What the check form gathers of a feature before it writes.
struct FeatureFacts {
  int number = 0;
  bool inactive = false;
  bool upToDate = false;
  bool geometrical = false;
  QORISpecObject_var father;
  QORBrpScope* internal = nullptr;
  QORBrpScope* associated = nullptr;
};

FeatureFacts GatherFacts(const QORISpecObject_var& feature, QORBrpGraph* graph) {
  FeatureFacts facts;
  facts.number = static_cast<int>(QORMfBRepServices::GetDiezele(feature));
  if (const QORHandle<QORIMechanicalProperties> properties = As<QORIMechanicalProperties>(feature))
    facts.inactive = properties->IsInactive() != 0;
  facts.upToDate = feature->IsUpToDate(QORBaseUnknown_var()) != 0;
  facts.father = feature->GetFather();
  if (const QORHandle<QORIGeometricalElement> element = As<QORIGeometricalElement>(feature)) {
    facts.geometrical = true;
    facts.internal = element->GetScope();
  }
  if (graph) facts.associated = graph->FindScope(static_cast<std::uint32_t>(facts.number));
  return facts;
}

int ScopeRuleOf(const QORISpecObject_var& feature) { return QORMfBRepUtils::IsElemWithScope(feature, 0); }

void WriteNodeStatistics(const QORISpecObject_var& feature, const FeatureFacts& facts) {
  if (!facts.geometrical) return;
  const std::string number = QORZvrDump::Format("%5i", facts.number);
  if (facts.associated) {
    Out() << "#" << number.c_str() << " -> " << QORZvrDump::Format("%5i", facts.associated->GetNbNodes(0)).c_str()
          << " nodes cell " << QORZvrDump::Format("%5i", facts.associated->GetNbNodes(1)).c_str() << " nodes domain "
          << endl;
    return;
  }
  Out() << "#" << number.c_str();
  switch (ScopeRuleOf(feature)) {
    case MustHaveScope:
      Out() << comError;
      break;
    case ShouldHaveScope:
      Out() << comWarning;
      break;
    case MissingIsInformation:
    case InactiveFeature:
    case UpdateErrorFeature:
    case NotUpToDateFeature:
    case StartUpFeature:
    case CatalogFeature:
      Out() << "--- INFO ---";
      break;
    default:
      break;
  }
  Out() << " scope not found " << endl;
}

void WriteStates(const QORISpecObject_var& feature, const FeatureFacts& facts) {
  if (facts.inactive) Out() << " <Inactived> ";
  Out() << (facts.upToDate ? " <Updated> " : " <NotUpdated> ");
  if (const QORHandle<QORIUpdateError> error = As<QORIUpdateError>(feature); error && error->TestExistingUpdateError())
    Out() << " <UpdateERROR> ";
  if (const QORIMechanicalImportInternal_var import = As<QORIMechanicalImportInternal>(feature)) {
    Out() << (import->IsImported() ? " <Imported, " : " <NotImported, ");
    Out() << (import->IsResultSynchronized() ? "Synchronized> " : "NotSynchronized> ");
  }
}

void WriteScope(const char* fullHead, const char* lightHead, const ScopeFacts& scope, bool full) {
  if (full)
    Out() << fullHead << scope.number << "," << scope.kind << " :" << scope.tag << ")";
  else
    Out() << lightHead << scope.kind << " :" << scope.tag << ")";
}

/// The missing-scope text of the full line, by scope rule; the code becomes 8 for a scope that must be.
void WriteMissingScope(int rule, bool full, QORMfCheckCode& code) {
  switch (rule) {
    case MustHaveScope:
      Out() << " " << comError << (full ? " Scope not Found" : " Body not Found");
      code = kScopeMissing;
      break;
    case ShouldHaveScope:
      Out() << " " << comWarning << (full ? " Scope not Found " : " Body  not Found ");
      break;
    case MissingIsInformation:
      Out() << (full ? " --- INFO ---  Scope not Found" : " --- INFO ---  Body not Found");
      break;
    case InactiveFeature:
      Out() << (full ? " --- INFO ---  Inactive Feature : Scope not Found" : " --- INFO ---  Body not Found");
      break;
    case UpdateErrorFeature:
      Out() << (full ? " --- INFO ---  UpdateError : Scope not Found" : " --- INFO ---  UpdateError : Body not Found");
      break;
    case NotUpToDateFeature:
      Out() << (full ? " --- INFO ---  Not UpToDate : Scope not Found"
                     : " --- INFO ---  Not UpToDate : Body not Found");
      break;
    case StartUpFeature:
      Out() << " <### Startup ###>  Feature Reference ";
      break;
    case CatalogFeature:
      Out() << " <### Feature Reference In Catalogue ###>  Feature Reference";
      break;
    default:
      break;
  }
}

void WriteScopes(const QORISpecObject_var& feature, const FeatureFacts& facts, QORMfCheckCode& code) {
  const bool full = QORZvrBrepDump::FullMode();
  QORBrpScope* internal = facts.internal;
  QORBrpScope* associated = facts.associated;
  if (internal && associated == internal) {
    WriteScope(" (scope : *", " (", FactsOf(internal, false), full);
  } else if (!internal && associated) {
    WriteScope(" (internal scope: *", " (internal ", FactsOf(associated, true), full);
  } else if (internal && !associated) {
    WriteScope(" (associated scope  : *", " (associated ", FactsOf(internal, false), full);
  } else if (internal && associated) {
    WriteScope(" [(internal scope : *", " [(internal ", FactsOf(internal, false), full);
    Out() << ",";
    WriteScope("(associated scope : *", "(associated ", FactsOf(associated, true), full);
    Out() << "]";
  } else if (facts.geometrical) {
    WriteMissingScope(ScopeRuleOf(feature), full, code);
  }
  Out() << endl;
}

void WriteLineHead(const QORISpecObject_var& feature, int index) {
  Out() << comment;
  if (index != 0) Out() << index << "  ";
  WriteIdentity(feature);
}

void WriteFullLine(const QORISpecObject_var& feature, const FeatureFacts& facts, int index, QORMfCheckCode& code) {
  WriteLineHead(feature, index);
  if (facts.father) {
    Out() << "  [father : ";
    WriteIdentity(facts.father);
    Out() << "] ";
  }
  WriteStates(feature, facts);
  WriteScopes(feature, facts, code);
}

void WriteCheckLine(const QORISpecObject_var& feature, const FeatureFacts& facts, int index, QORMfCheckCode& code) {
  if (!facts.geometrical || facts.inactive || facts.internal || facts.associated) return;
  const int rule = ScopeRuleOf(feature);
  if (rule != MustHaveScope && rule != ShouldHaveScope) return;
  const bool full = QORZvrBrepDump::FullMode();
  WriteLineHead(feature, index);
  if (facts.father) {
    Out() << " [father : ";
    WriteIdentity(facts.father);
    Out() << "] ";
  }
  if (rule == MustHaveScope) {
    Out() << " " << comError << (full ? " Scope not found" : " Body not found");
    code = kScopeMissing;
  } else {
    Out() << " " << comWarning << (full ? " scope not found" : " Body not found");
  }
  Out() << endl;
}

/// The feature whose creation made an early feature, when the feature has the attribute that names it.
void WriteCreatingSpec(const QORISpecObject_var& feature) {
  const QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(feature);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, "_Creating_Spec");
  if (!key) return;
  const QORISpecObject_var creating = access->GetSpecObject(key, 0);
  Out() << "CreatingSpec #" << QORMfBRepServices::GetDiezele(creating) << " $" << Tag(creating);
}

void WriteComponents(const QORIEarlySpec_var& early) {
  const int count = early->GetNumberOfComponents();
  if (count == 0) Out() << "    ";
  for (int position = 1; position <= count; ++position) {
    const QORISpecObject_var component = early->GetComponent(position);
    Out() << " Comp [#" << QORMfBRepServices::GetDiezele(component) << " $" << Tag(component) << "]";
  }
}

/// An early feature: what made it, its components and its document, on the current line.
void WriteEarlyFeature(const QORISpecObject_var& feature) {
  if (feature) WriteCreatingSpec(feature);
  const QORIEarlySpec_var early = feature ? As<QORIEarlySpec>(feature) : QORIEarlySpec_var();
  if (!early) {
    Out() << " of: ";
    return;
  }
  WriteComponents(early);
  const auto linkable = As<QORILinkableObject>(feature);
  if (const QORHandle<QORDocument> document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>())
    Out() << " Ref Document : " << document->StorageName();
  Out() << " of: ";
}

QORMfCheckCode CheckFeature(const QORISpecObject_var& feature, QORBrpGraph* graph, int index, int mode, int checkOnly) {
  QORMfCheckCode code = kNothingFound;
  QORZvrDump::Guard(
      [&] {
        if (!feature) {
          Out() << comment << "   feature is NULL " << endl;
          code = kNullFeature;
          return;
        }
        if (As<QORIEarlySpec>(feature)) WriteEarlyFeature(feature);
        const FeatureFacts facts = GatherFacts(feature, graph);
        const bool full = QORZvrBrepDump::FullMode();
        if (full && mode == 4) {
          WriteNodeStatistics(feature, facts);
        } else if (full && mode == 5) {
          QORZvrBrepDump::DumpFeatureConfig(feature, 0);
        } else if (checkOnly == 0) {
          WriteFullLine(feature, facts, index, code);
        } else {
          WriteCheckLine(feature, facts, index, code);
        }
      },
      [](QORError* error) {
        QORZvrBrepDump::DumpERR("Dump Feature", error);
        Out() << endl;
      });
  return code;
}

int CountOf(const QORUnicodeString& text, wchar_t character) {
  return static_cast<int>(std::count(text.Str().begin(), text.Str().end(), character));
}

}  // namespace

void QORZvrBrepDump::DumpFTR0(const QORISpecObject_var& feature) {
  QORZvrDump::Guard([&] { WriteIdentity(feature); }, [](QORError*) { Out() << comError << "DumpFTR0 " << endl; });
}

void QORZvrBrepDump::DumpFTRInfo(const QORISpecObject_var& feature) {
  if (!FullMode()) return;
  Out() << "#" << QORMfBRepServices::GetDiezele(feature) << ","
        << "$" << Tag(feature);
}

void QORZvrBrepDump::DumpCompletePathFTR(const QORISpecObject_var& feature) {
  if (!feature) return;
  const QORUnicodeString path = QORMfFeatureServices::GetFeatureFullName(feature);
  if (!path.IsEmpty()) Out() << " --------> " << path << " <---";
}

void QORZvrBrepDump::DumpFTR(const QORISpecObject_var& feature, int completePath) {
  if (!feature) {
    Out() << "*** Null Pointer *** ";
    return;
  }
  DumpFTR0(feature);
  if (completePath != 0) DumpCompletePathFTR(feature);
}

void QORZvrBrepDump::DumpFTR(const char* title, const QORBaseUnknown_var& object, int completePath) {
  QORZvrDump::Guard(
      [&] {
        Out() << comment << title << " : ";
        DumpFTR(As<QORISpecObject>(object), completePath);
        Out() << endl;
      },
      [](QORError* error) { DumpERR("DumpFTR", error); });
}

QORMfCheckCode QORZvrBrepDump::DumpFeature(const QORISpecObject_var& feature, QORBrpGraph* graph, int index, int mode,
                                           int checkOnly) {
  return CheckFeature(feature, graph, index, mode, checkOnly);
}

QORMfCheckCode QORZvrBrepDump::DumpFeature(const QORISpecObject_var& feature, QORBrpGraph* graph, int index, int mode,
                                           int checkOnly, QORListValQORISpecObject_var& features,
                                           QORRawCollint& codes) {
  const QORMfCheckCode code = DumpFeature(feature, graph, index, mode, checkOnly);
  if (feature && code != kNothingFound) {
    features.Append(feature);
    codes.Append(static_cast<int>(code));
  }
  return code;
}

void QORZvrBrepDump::DumpEarlyFeature(const QORISpecObject_var& feature) { WriteEarlyFeature(feature); }

QORUnicodeString QORZvrBrepDump::GetDiezeleString(const QORISpecObject_var& feature) {
  if (LightMode()) return {};
  return QORZvrDump::Text(QORZvrDump::Format("%5u", QORMfBRepServices::GetDiezele(feature)));
}

int QORZvrBrepDump::GetSpecTag(const QORISpecObject_var& feature) { return Tag(feature); }

QORUnicodeString QORZvrBrepDump::GetUuidFeature(const QORISpecObject_var& feature) {
  QORUuid uuid;
  if (FAILED(QORZvrSpecLevel(feature).GetUuid(uuid))) return {};
  return uuid.UUID_to_chaine();
}

QORUnicodeString QORZvrBrepDump::GetUuidSyncStampFeature(const QORISpecObject_var& feature) {
  const auto stamped = As<QORIOmbLinkSynchroStamp>(QORBaseUnknown_var(feature.operator->()));
  if (!stamped) return {};
  const QOROmxAny key(static_cast<unsigned char>(0));
  QOROmxAny stamp;
  QORUuid uuid;
  if (FAILED(stamped->GetLinkSynchroStamp(key, stamp)) || FAILED(stamp.GetUuid(uuid))) return {};
  return uuid.UUID_to_chaine();
}

HRESULT QORZvrBrepDump::ReformatUuidString(const QORUnicodeString& input, QORUnicodeString& output) {
  const std::wstring& text = input.Str();
  const size_t first = text.find_first_not_of(L' ');
  const size_t last = text.find_last_not_of(L' ');
  output = first == std::wstring::npos ? QORUnicodeString() : QORUnicodeString(text.substr(first, last - first + 1));
  for (const wchar_t separator : {L'_', L' ', L'-'}) {
    if (CountOf(output, separator) != 3) continue;
    std::wstring reformatted = output.Str();
    std::replace(reformatted.begin(), reformatted.end(), separator, L'_');
    output = QORUnicodeString(std::move(reformatted));
    return S_OK;
  }
  return E_FAIL;
}
