// The copy and paste of mechanical features and mechanical elements.

#include "Kivaform/MF0CCP/QORMfCCP.h"

#include "Host/Features/QORFormat.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/TreeEditing/QORZviDestination.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0CCP/QORMfCCPFunctions.h"
#include "Kivaform/QORZvrServices/QORZvrAggregationServices.h"
#include "Kivaform/QORZvrServices/QORZvrDestinationManager.h"

QOR_REGISTER(QORMfCCP)
    .Kind(2)
    .Component("Kivaform")
    .Base("ObjectCCP_SPEC")
    .Extends("MechanicalFeature")
    .Answers<QORICutAndPastable>();
QOR_REGISTER(QORMfMechanicalElementCCP)
    .Kind(2)
    .Component("Kivaform")
    .Base("ObjectCCP_SPEC")
    .Extends("MechanicalElement", "MechanicalSet")
    .Answers<QORICutAndPastable>();

namespace {

constexpr const char* kSource = "Kivaform/MF0CCP/src/QORMfCCPAggregate";
/// The copy-paste context of a paste onto a designated target.
constexpr std::int32_t kPasteOntoTarget = 2;

std::int32_t ContextOf(const QORIContainer_var& container) {
  std::int32_t context = 0;
  if (const auto identify = container ? As<QORIIdentifyContext>(container) : QORIIdentifyContext_var())
    identify->GetFirstValue(context);
  return context;
}

bool IsClipboard(const QORIContainer_var& container) { return QORSpecIsClipSource(container.Get()) == 1; }

/// Refuses the paste with the message of `key` and its parameters at the caller's line.
[[noreturn]] void RaiseCCP(const char* key, const QORUnicodeString* parameters, int count,
                           std::source_location where = std::source_location::current()) {
  QORMfRaiseCCP(kSource, QORMsgCatalog::BuildMessage("KivoError", key, parameters, count, {}), where);
}

}  // namespace

QORIPrtContCCPManagement_var QORMfCCP::PartManagement() const {
  const QORISpecObject_var feature = GetFeature();
  const QORIContainer_var container = feature ? feature->GetFeatContainer() : QORIContainer_var();
  if (!container || IsClipboard(container)) return {};
  return As<QORIPrtContCCPManagement>(container);
}

int QORMfCCP::Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
                     const QORListValQORBaseUnknown_var& targets) {
  const QORIPrtContCCPManagement_var management = PartManagement();
  if (management) management->AddFeatureToDestroyAfterAccident(GetFeature());
  const int result = ObjectCCP_SPEC::Update(associations, format, targets);
  if (management) management->AddFeatureToCleanAfterPaste(GetFeature());
  return result;
}

int QORMfCCPAggregate::Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
                              const QORListValQORBaseUnknown_var& targets) {
  const QORISpecObject_var copy = GetFeature();
  if (!copy || !format) return 0;
  const QORIContainer_var container = copy->GetFeatContainer();
  const int context = ContextOf(container);
  if (IsClipboard(container) || copy->GetFather() || !format->IsNamed("QORPrtCont")) return 0;
  const int result = QORMfCCP::Update(associations, format, targets);
  if (result == 0 || targets.Size() == 0) return result;
  const auto path = As<QORPathElement>(targets[1]);
  QORISpecObject_var target = path ? As<QORISpecObject>(path->Search(QORISpecObject::IID())) : QORISpecObject_var();
  if (!target) return result;
  // A paste onto a target starts from the insertion point that the paste target gave, even when none is kept.
  if (const auto management = As<QORIPrtContCCPManagement>(container); management && context == kPasteOntoTarget)
    target = management->GetCurrentForInsertion();
  AggregateAt(copy, target);
  return result;
}

void QORMfCCPAggregate::AggregateAt(const QORISpecObject_var& copy, const QORISpecObject_var& target) const {
  QORZviDestination destination(target, QORZviNoPositioning);
  QORZvrDestinationManager manager;
  if (manager.FindDestination({copy}, destination) != S_OK) RaiseCCP("MfErrInvalidDestination", nullptr, 0);
  if (FAILED(QORZvrAggregationServices::Aggregate(copy, destination))) {
    const auto alias = target ? As<QORIAlias>(target) : QORIAlias_var();
    const QORUnicodeString parameters[] = {alias ? alias->GetAlias() : QORUnicodeString(),
                                           QORUnicodeString("object to copy")};
    RaiseCCP("MfErrAggregation", parameters, 2);
  }
}

int QORMfMechanicalElementCCP::Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                      const QORListValQORBaseUnknown_var& targets) {
  return QORMfCCPAggregate::Update(associations, format, targets);
}
