// The name of a pasted instance: its start alias, or a "Copy" or "Result" name built around it when it
// clashes, with the copy history kept on the instance.

#include <memory>
#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecObjServices.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIZviRenamingCheckServices.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/MF0CCP/MfCcpTrace.h"
#include "Kivaform/MF0CCP/QORMfCCPFunctions.h"
#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/MF0STARTUP/QORZvrRenamingServices.h"

namespace {

MfCcpTrace ZVccp("ZVccp");

constexpr const char* kCatalog = "KivoNLS";
constexpr const char* kNoNameChecking = "KivaNoNameCheckingForCCP";
constexpr const char* kCopyAlias = "_ZVCopyAlias";
constexpr const char* kCopyHistory = "_ZVListOfInt";
constexpr const char* kNamedByPaste = "By_FindAppropriateNameForNewInstance";
constexpr const char* kContainerFormat = "QORPrtCont";
constexpr const char* kCopyKey = "Copy";
constexpr const char* kResultKey = "Result";
/// The editor's flag of a paste that repeats on several targets.
constexpr std::int32_t kRepeatedPaste = 2;

/// The number of the last name candidate built.
unsigned int copyIndex = 0;

using FeatureList = std::unique_ptr<QORListValQORISpecObject_var>;

/// The part's renaming-check level, or -1 when the checking is switched off or cannot be read.
int ReadCheckingLevel(const QORIContainer_var& container) {
  if (QORGetEnvValue(kNoNameChecking, nullptr) == 0) return -1;
  const auto linkable = As<QORILinkableObject>(container);
  const auto document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  const auto prtContainer = As<QORIPrtContainer>(container);
  const auto part = prtContainer ? prtContainer->GetPart() : QORISpecObject_var();
  if (!document || !part) return -1;
  const auto checks = As<QORIZviRenamingCheckServices>(part);
  if (!checks) return -1;
  return checks->GetRenamingLevel();
}

/// The siblings of the new instance that bear the start alias; null without father or children.
FeatureList SiblingsNamed(const QORISpecObject_var& instance, const QORUnicodeString& alias) {
  const auto father = instance ? instance->GetFather() : QORISpecObject_var();
  const auto descendants = As<QORIDescendants>(father);
  if (!descendants) return nullptr;
  auto siblings = std::make_unique<QORListValQORISpecObject_var>();
  for (const auto& child : descendants->GetDirectChildren("QORISpecObject")) {
    if (!child || child == instance) continue;
    const auto named = As<QORIAlias>(child);
    if (named && !(named->GetAlias() == alias)) continue;
    siblings->Append(child);
  }
  return siblings;
}

/// Drops the features that are not shown on their own.
void DropHidden(QORListValQORISpecObject_var& clashes) {
  QORListValQORISpecObject_var shown;
  for (const auto& feature : clashes) {
    const auto visible = As<QORISpecVisible>(feature);
    int hidden = 1;
    if (visible && SUCCEEDED(visible->GetVisibleStatus(nullptr, hidden)) && hidden == 1) continue;
    shown.Append(feature);
  }
  clashes = shown;
}

bool IsResultFormat(const QORFormat* format) {
  if (!format) return false;
  for (const char* name : {"QORPrtResult", "QORPrtResultWithOutLink", "QORPrtResultFlat"})
    if (format->IsNamed(name)) return true;
  if (!QORUILevelManager::IRD_CCP_ALLVIEWS_MODE()) return false;
  return format->IsNamed("QORPrtResultAllViews") || format->IsNamed("QORPrtResultWithLinkAllViews");
}

/// The number of clashes that count: one less while the frame repeats a paste on several targets.
int CountClashes(const QORListValQORISpecObject_var& clashes) {
  int count = clashes.Size();
  const auto editor = QORMfCCPServices::GetCCPEditorManagement();
  if (editor && (editor->GetFlags() & kRepeatedPaste)) --count;
  return count;
}

/// Keeps on the new instance the name its first source carried and one (mode, index) pair per copy.
void RecordCopyAlias(const QORISpecObject_var& instance, const QORUnicodeString& alias,
                     const QORISpecObject_var& source, const char* mode) {
  if (!instance || !source) return;
  const std::string modeText = mode ? mode : "";
  const int modeCode = modeText == kCopyKey ? 0 : modeText == kResultKey ? 1 : -1;
  QORUnicodeString firstAlias = alias;
  QORRawCollint history;
  if (const auto sourceAccess = As<QORISpecAttrAccess>(source)) {
    const auto aliasKey = sourceAccess->GetAttrKey(kCopyAlias);
    if (aliasKey && sourceAccess->TestAttributeValue(aliasKey)) firstAlias = sourceAccess->GetString(aliasKey);
    const auto historyKey = sourceAccess->GetAttrKey(kCopyHistory);
    if (historyKey && sourceAccess->TestAttributeValue(historyKey))
      history = sourceAccess->GetListOfIntegers(historyKey);
  }
  history.Append(modeCode);
  history.Append(static_cast<int>(copyIndex));
  const auto access = As<QORISpecAttrAccess>(instance);
  if (!access) return;
  if (const auto aliasKey = access->GetAttrKey(kCopyAlias)) access->SetString(aliasKey, firstAlias);
  if (const auto historyKey = access->GetAttrKey(kCopyHistory)) access->SetListOfIntegers(historyKey, history);
}

/// Builds the decorated name and its history for a clashing paste in the container's or a result format.
void BuildClashName(const QORIContainer_var& container, const QORFormat* format, const QORUnicodeString& alias,
                    QORUnicodeString& name, const QORISpecObject_var& instance, const QORISpecObject_var& firstClash) {
  if (format && format->IsNamed(kContainerFormat)) {
    BuildModifiedName(alias, QORString(kCopyKey), container, name, 1);
    RecordCopyAlias(instance, alias, firstClash, kCopyKey);
  } else if (IsResultFormat(format)) {
    BuildModifiedName(alias, QORString(kResultKey), container, name, 1);
    RecordCopyAlias(instance, alias, firstClash, kResultKey);
  }
  if (const auto properties = As<QORIProperty>(instance)) properties->SetProperty(kNamedByPaste, std::int64_t{1});
}

/// The part's renaming rules have the last word on a new name.
void ApplyRenamingRules(const QORISpecObject_var& instance, QORUnicodeString& name) {
  QORUnicodeString proposal;
  if (QORZvrRenamingServices::CheckNameProposalForFeature(instance, name, proposal) != S_FALSE || proposal.IsEmpty())
    return;
  name = proposal;
  const auto properties = As<QORIProperty>(instance);
  if (properties && properties->HasProperty(kNamedByPaste)) properties->RemoveProperty(kNamedByPaste);
}

}  // namespace

void BuildModifiedName(const QORUnicodeString& baseName, const QORString& key, QORIContainer_var container,
                       QORUnicodeString& name, std::uint32_t index) {
  copyIndex = index;
  const QORUnicodeString previous = name;
  if (index == 1) {
    name = QORMsgCatalog::BuildMessage(kCatalog, key.CastToCharPtr(), &baseName, 1, QORUnicodeString());
  } else {
    const QORUnicodeString number = QORUnicodeString::BuildFromNum(static_cast<std::int64_t>(index));
    const QORUnicodeString parameters[2] = {number.IsEmpty() ? QORUnicodeString("x") : number, baseName};
    const std::string incremented = std::string(key.CastToCharPtr()) + "Incremented";
    name = QORMsgCatalog::BuildMessage(kCatalog, incremented.c_str(), parameters, 2, QORUnicodeString());
    if (number.IsEmpty()) return;
  }
  if (name == previous) return;
  const auto clashes = InstanceByAlias(container, name);
  if (clashes && clashes->Size() > 0) BuildModifiedName(baseName, key, container, name, index + 1);
}

void FindAppropriateNameForNewInstance(QORIContainer_var container, const QORFormat* format,
                                       const QORUnicodeString& startAlias, QORUnicodeString& name,
                                       const QORISpecObject_var& instance) {
  copyIndex = 0;
  const int level = ReadCheckingLevel(container);
  if (level == 0) {
    name = startAlias;
    return;
  }
  FeatureList clashes = level == 1 ? SiblingsNamed(instance, startAlias) : InstanceByAlias(container, startAlias);
  const bool siblingClash = level == 1 && clashes && clashes->Size() > 0;
  bool newNameNeeded = false;
  QORISpecObject_var firstClash;
  if (clashes) {
    DropHidden(*clashes);
    if (clashes->Size() > 0) firstClash = (*clashes)[1];
    newNameNeeded = IsResultFormat(format);
    const int count = CountClashes(*clashes);
    if (count > 1 || (count == 1 && instance && !(instance == firstClash))) newNameNeeded = true;
  }
  if (level == 1 && !siblingClash) {
    name = startAlias;
  } else if (!newNameNeeded) {
    if (const auto named = As<QORIAlias>(instance))
      name = named->GetAlias();
    else
      name = name + startAlias;
  } else {
    BuildClashName(container, format, startAlias, name, instance, firstClash);
  }
  if (newNameNeeded) ApplyRenamingRules(instance, name);
}
