// The public services on the mechanical sets of a part: the list of its mechanical sets.

#include "Kivaform/PublicAdapters/QOREZviMechanicalSetServices.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Bodies/QORIZviMechanicalSet.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

namespace {
constexpr const char* kServicesObject = "MechanicalSetServices";
}  // namespace

QOR_REGISTER_SERVICE(QOREZviMechanicalSetServicesCreateInstance, QOREZviMechanicalSetServices,
                     QORIZviMechanicalSetServices, kServicesObject);

HRESULT QOREZviMechanicalSetServices::GetMechanicalSets(const QORIZviMechanicalFeature_var& part,
                                                        QORListValQORIZviMechanicalFeature_var& sets) {
  // An object that is not a part is the caller's mistake and gives E_INVALIDARG; a part whose
  // children cannot be listed gives E_FAIL below.
  if (!As<QORIPrtPart>(part)) return E_INVALIDARG;
  const auto descendants = As<QORIDescendants>(As<QORISpecObject>(part));
  if (!descendants) return E_FAIL;
  // Only direct children are asked for, so a set placed under another set is not requested. A part
  // without sets still returns S_OK.
  QORZvrZNDConversionsServices::ConvertListForZND(descendants->GetDirectChildren(QORIZviMechanicalSet::InterfaceName()),
                                                  sets, 1);
  return S_OK;
}
