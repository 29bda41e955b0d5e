// What the data-administration tools ask of a part container in batch migration: the running version, the
// conversion of the part into results with links, and the synchronization of its external links.

#include "Kivaform/QORPartArchi/QORMfPartDownwardCompatibility.h"

#include "Host/Documents/QORDataAdminReport.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORInit.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Import/QORISynchronize.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Naming/QORBrpAttribute.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Visualization/QORIPathAccess.h"

QOR_REGISTER(QORMfPartDownwardCompatibility).Kind(2).Extends("QORPrtCont").Answers<QORIDownwardCompatibility>();

namespace {

/// The failure kind of a link's synchronization in the part's failure report.
constexpr int kLinkFailure = 1;
/// A link already in step with its target.
constexpr int kSynchronized = 1;

void Report(const QORUnicodeString& line) { DataAdminReport::AddComment(line); }

}  // namespace

QORString QORMfPartDownwardCompatibility::GetCurrentVersion() { return VersionManagement::GetCurrentVersion(); }

QORISpecObject_var QORMfPartDownwardCompatibility::TargetPart(QORDocument* target,
                                                              QORBaseUnknown_var& targetContainer) {
  const auto init = target ? As<QORInit>(QORBaseUnknown_var(target)) : QORInit_var();
  const QORBaseUnknown_var root = init ? init->GetRootContainer("QORIPrtContainer") : QORBaseUnknown_var();
  targetContainer = root ? As<QORIContainer>(root) : QORBaseUnknown_var();
  return PartOfContainer(targetContainer);
}

HRESULT QORMfPartDownwardCompatibility::Convert(QORDocument* target, int& converted) {
  HRESULT status = S_OK;
  const QORISpecObject_var part = PartOfContainer(QORBaseUnknown_var(Identity()));
  const auto prtPart = part ? As<QORIPrtPart>(part) : QORIPrtPart_var();
  const QORISpecObject_var mainTool = prtPart ? As<QORISpecObject>(prtPart->GetMainTool()) : QORISpecObject_var();
  const QORISpecObject_var elected = prtPart ? prtPart->GetElectedFeature() : QORISpecObject_var();
  QORBaseUnknown_var targetContainer;
  const QORISpecObject_var targetPart = TargetPart(target, targetContainer);
  {
    const QORPathElement_var mainToolPath = PathOf(mainTool);
    const QORPathElement_var electedPath = PathOf(elected);
    const QORPathElement_var targetPath = PathOf(targetPart);
    if (elected && targetContainer && targetPart &&
        FAILED(ConvertExternalView(elected, targetContainer, electedPath.Get(), targetPath.Get())))
      status = E_FAIL;
    if (mainTool && targetPart && FAILED(ConvertPartBody(mainTool, mainToolPath.Get(), targetPath.Get())))
      status = E_FAIL;
  }
  if (part && targetPart) CopyDefaultColours(part, targetPart);
  if (targetPart)
    targetPart->Update(QORBaseUnknown_var());
  else
    status = E_FAIL;  // nothing was converted into a document that has no part
  converted = SUCCEEDED(status) ? 1 : 0;
  return status;
}

HRESULT QORMfPartDownwardCompatibility::ConvertExternalView(const QORISpecObject_var& elected,
                                                            const QORBaseUnknown_var& targetContainer,
                                                            const QORPathElement* electedPath,
                                                            const QORPathElement* targetPath) {
  const auto factory = As<QORIMechanicalImportFactory>(targetContainer);
  if (!factory) return S_OK;
  const QORISpecObject_var import = factory->CreateImport(electedPath, "QORIGeometricalElement", targetPath, nullptr);
  QORUnicodeString line = QORUnicodeString("   External view : ");
  line += AliasOf(elected);
  line += QORUnicodeString(import ? " was successfully converted (as result with link)." : " : import failed");
  Report(line);
  return import ? S_OK : E_FAIL;
}

HRESULT QORMfPartDownwardCompatibility::ConvertPartBody(const QORISpecObject_var& mainTool,
                                                        const QORPathElement* mainToolPath,
                                                        const QORPathElement* targetPath) {
  int exported = 0;
  if (const auto exports = As<QORIMechanicalExport>(mainTool)) {
    QORListValQORBaseUnknown_var elements;
    exports->ListExportedElements(elements);
    exported = elements.Size();
    if (!exported) Report(QORUnicodeString("   WARNING : PartBody is empty (no solid), no conversion"));
  }
  if (!mainTool->IsUpToDate(QORBaseUnknown_var())) Report(QORUnicodeString("   WARNING : PartBody is not up to date"));
  const auto import = As<QORISpecImport>(mainTool);
  if (!import || exported < 1) return S_OK;
  QORUnicodeString message;
  const QORBaseUnknown_var imported = import->Import(mainToolPath, targetPath, "QORIBasicTool", 1, message, nullptr);
  if (!imported) {
    Report(message);
    return E_FAIL;
  }
  Report(QORUnicodeString("   PartBody was converted (as result with link)"));
  return S_OK;
}

void QORMfPartDownwardCompatibility::CopyDefaultColours(const QORISpecObject_var& source,
                                                        const QORISpecObject_var& target) {
  QORBrpGraph* from = QORZvlGNServices::GetGraph(source);
  QORBrpGraph* to = QORZvlGNServices::GetGraph(target);
  if (!from || !to || from == to) return;
  _SEQUENCE_octet colours;
  if (from->GetData(QORBrpAttribute::DefaultColorAndOpacity, colours) == S_OK)
    to->PutData(QORBrpAttribute::DefaultColorAndOpacity, colours);
}

HRESULT QORMfPartDownwardCompatibility::Synchronize(QORBaseUnknown*, int& synchronized) {
  const auto container = As<QORIContainer>(Identity());
  // Listing the features loads them, and with them their links.
  if (container) container->ListMembers(QORISpecObject::InterfaceName());
  const auto links = As<QORIExternalLinks>(Identity());
  if (!links) return S_OK;
  QORListValQORBaseUnknown_var listed;
  links->ListExternalLinks(listed);
  HRESULT status = S_OK;
  for (const auto& link : listed) {
    LoadLinkTargets(link);
    if (FAILED(SynchronizeLink(link, synchronized))) status = E_FAIL;
  }
  return status;
}

void QORMfPartDownwardCompatibility::LoadLinkTargets(const QORBaseUnknown_var& link) {
  const auto external = link ? As<QORIExternalLink>(link) : QORIExternalLink_var();
  if (!external) return;
  QORBaseUnknown_var target;
  external->GetLinkTarget(target, 1);
  QORIExternalLink_var inner;
  if (SUCCEEDED(external->GetTargetExternalLink(inner)) && inner) {
    QORBaseUnknown_var innerTarget;
    inner->GetLinkTarget(innerTarget, 1);
  }
}

HRESULT QORMfPartDownwardCompatibility::SynchronizeLink(const QORBaseUnknown_var& link, int& synchronized) {
  const auto synchronize = link ? As<QORISynchronize>(link) : QORISynchronize_var();
  if (!synchronize) return S_OK;
  const QORUnicodeString name = AliasOf(link);
  int status = 0;
  synchronize->GetSynchronizationStatus(status);
  if (status == kSynchronized) {
    Report(QORUnicodeString("   Synchronization not needed for ") += name);
    return S_OK;
  }
  QORUnicodeString line = QORUnicodeString("   Synchronization of ");
  line += name;
  if (SUCCEEDED(synchronize->SynchronizeLink())) {
    Report(line += QORUnicodeString(" succeeded. "));
    synchronized = 1;
    return S_OK;
  }
  line += QORUnicodeString(" failed ; ");
  const QORISpecObject_var part = PartOfContainer(QORBaseUnknown_var(Identity()));
  const auto failures = part ? As<QORIMfSynchroFailureReport>(part) : QORIMfSynchroFailureReport_var();
  QORISpecObject_var failed;
  QORUnicodeString message;
  int entry = kLinkFailure;
  if (failures && failures->GetFailure(entry, failed, message) == S_OK && failed && failed == link) {
    line += message;
    if (const auto manager = As<QORIMfSynchroFailureReportMng>(part)) manager->RemoveFailure(failed);
  }
  Report(line);
  return E_FAIL;
}
